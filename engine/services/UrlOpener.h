#pragma once

#include <string>

namespace engine {

// Hands a link (a store page, the privacy page) to whatever can show it: the desktop's
// browser, the platform side on Android, a recorder in tests.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void openUrl(const std::string& url) = 0;
};

// Installs the opener for the whole process (not owned); null leaves links only traced.
void setUrlOpener(UrlOpener* opener);
UrlOpener* urlOpener();

// What the game calls: reports a "url" trace event, then hands the link to the installed
// opener.
void openUrl(const std::string& url);

}  // namespace engine
