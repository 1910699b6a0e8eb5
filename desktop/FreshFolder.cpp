/*
 * Makes the folder with mkdtemp(), which replaces the six X's by a unique ending; on failure path_
 * stays empty and the destructor removes nothing.
 */
#include "desktop/FreshFolder.h"

#include <stdlib.h>

#include <filesystem>

namespace runner {

FreshFolder::FreshFolder(const std::string& prefix) {
  std::error_code error;
  std::string pattern =
      (std::filesystem::temp_directory_path(error) / (prefix + "-XXXXXX")).string();
  if (!error && mkdtemp(pattern.data())) path_ = pattern;
}

FreshFolder::~FreshFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace runner
