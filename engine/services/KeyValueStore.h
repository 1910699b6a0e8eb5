#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/services/KeyValueDatabase.h"
#include "engine/services/StoredValue.h"

namespace engine {

// The game's persistent settings: typed values under text keys. A value reads back at once
// and is on disk when the frame that wrote it has ended: the writes of one frame (or of the
// launch before the first) go to disk together in one synced transaction, so a crash keeps
// all of them or none, and a burst of writes costs one sync rather than one each. Closing
// the store, stopping the frame loop and its end write what is left at once. The file opens
// on first use, in the writable folder unless a path is set; a damaged file is moved aside
// and a fresh store started, and where no file can be written the values last for this run
// only. The game uses instance(); tests may make their own. Game-loop thread only.
class KeyValueStore {
 public:
  static constexpr const char* kFileName = "settings.sqlite";

  static KeyValueStore& instance();

  KeyValueStore();
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The fallback when the key was never written; a value written as another type converts as
  // StoredValue describes (and gives the fallback when it does not hold a number).
  bool boolForKey(const std::string& key, bool fallback = false);
  int intForKey(const std::string& key, int fallback = 0);
  float floatForKey(const std::string& key, float fallback = 0);
  double doubleForKey(const std::string& key, double fallback = 0);
  std::string stringForKey(const std::string& key, const std::string& fallback = "");

  // Each write replaces the key's value and type and reports a "store" trace event.
  void setBoolForKey(const std::string& key, bool value);
  void setIntForKey(const std::string& key, int value);
  void setFloatForKey(const std::string& key, float value);
  void setDoubleForKey(const std::string& key, double value);
  void setStringForKey(const std::string& key, const std::string& value);

  // Every stored entry, in key order.
  std::vector<StoredValue> allValues();

  // Empty (the default) means kFileName in the writable folder. Closes the store; the next
  // use opens it at the new place.
  void setFilePath(const std::string& path);
  std::string filePath() const;
  // Writes what is not on disk yet, then forgets what was read; the next use opens the file
  // again.
  void close();
  // Transactions committed to the file in this run (a measure of the disk work).
  uint64_t commitCount() const { return database_.commitCount(); }
  // True when the values live only in memory because no store file could be used.
  bool isInMemory();

 private:
  void ensureOpen();
  const StoredValue* find(const std::string& key);
  void write(StoredValue value);
  // Puts the values written since the last commit on disk, in one transaction.
  void commitUnsaved();
  // Moves the damaged file aside and saves what this run knows into a fresh one; when that
  // fails too the values stay in memory.
  void startFresh(const std::string& damage);

  std::string filePath_;
  std::string openedPath_;
  bool opened_ = false;
  KeyValueDatabase database_;
  std::map<std::string, StoredValue> values_;
  std::set<std::string> unsaved_;
  bool commitAsked_ = false;
  // Expires with the store, so a commit asked for at the frame's end never reaches one gone.
  std::shared_ptr<KeyValueStore*> lifetime_;
};

}  // namespace engine
