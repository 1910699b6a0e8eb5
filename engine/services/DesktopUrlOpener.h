#pragma once

#include <string>

#include "engine/services/UrlOpener.h"

namespace engine {

// The desktop's opener: in a window, http and https links go to the browser through
// xdg-open, started with an argument vector (no shell sees the link) and not waited for.
// What xdg-open and the browser print is dropped; when xdg-open fails (no browser
// installed) that is one warning of our log, written from the thread that waits for it.
// Other links (store pages) and every link of a headless run are only logged. A link with a
// control character or without a scheme is refused with a log line.
class DesktopUrlOpener : public UrlOpener {
 public:
  enum class Decision { OpenInBrowser, LogOnly, Refuse };

  explicit DesktopUrlOpener(bool windowed) : windowed_(windowed) {}

  void openUrl(const std::string& url) override;
  // What openUrl does with a link.
  static Decision decide(const std::string& url, bool windowed);
  // The program that gets the link as its one argument; "xdg-open" unless set.
  void setLauncher(const std::string& program) { launcher_ = program; }

 private:
  void launch(const std::string& url);

  bool windowed_;
  std::string launcher_ = "xdg-open";
};

}  // namespace engine
