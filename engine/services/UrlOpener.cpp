/*
 * Traces each opened link, then passes it to the installed opener; the trace is made even without
 * an opener.
 */
#include "engine/services/UrlOpener.h"

#include "engine/services/ServiceTrace.h"

namespace engine {

namespace {
UrlOpener* installedOpener = nullptr;
}  // namespace

void setUrlOpener(UrlOpener* opener) {
  installedOpener = opener;
}

UrlOpener* urlOpener() {
  return installedOpener;
}

void openUrl(const std::string& url) {
  traceEvent("url", {{"url", url}});
  if (installedOpener) installedOpener->openUrl(url);
}

}  // namespace engine
