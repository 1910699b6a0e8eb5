#pragma once

#include <string>
#include <vector>

#include "engine/services/UrlOpener.h"

namespace engine {

// Installs itself as the URL opener for its lifetime and keeps every link it was handed.
class RecordingUrlOpener : public UrlOpener {
 public:
  RecordingUrlOpener() : previous_(urlOpener()) { setUrlOpener(this); }
  ~RecordingUrlOpener() override { setUrlOpener(previous_); }
  RecordingUrlOpener(const RecordingUrlOpener&) = delete;
  RecordingUrlOpener& operator=(const RecordingUrlOpener&) = delete;

  void openUrl(const std::string& url) override { urls.push_back(url); }

  std::vector<std::string> urls;

 private:
  UrlOpener* previous_;
};

}  // namespace engine
