#pragma once

#include <string>

namespace runner {

// A new empty folder under the system's temporary folder, removed with everything in it when
// this goes; a run's writable folder that leaves the player's own untouched.
class FreshFolder {
 public:
  // prefix starts the folder's name.
  explicit FreshFolder(const std::string& prefix);
  ~FreshFolder();
  FreshFolder(const FreshFolder&) = delete;
  FreshFolder& operator=(const FreshFolder&) = delete;

  // Empty when no folder could be made.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace runner
