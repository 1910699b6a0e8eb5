#pragma once

#include <string>

// A key of the persistent store with its type and the default a read gets when the key
// was never written. Reads and writes go straight to the engine's store.
struct BoolKey {
  const char* name;
  bool fallback;

  bool read() const;
  void write(bool value) const;
};

struct IntKey {
  const char* name;
  int fallback;

  int read() const { return read(fallback); }
  // A few readers expect another default than the key's usual one.
  int read(int otherFallback) const;
  void write(int value) const;
};

struct TextKey {
  const char* name;
  const char* fallback;

  std::string read() const { return read(fallback); }
  std::string read(const char* otherFallback) const;
  void write(const std::string& value) const;
};
