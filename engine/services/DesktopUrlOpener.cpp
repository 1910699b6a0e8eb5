#include "engine/services/DesktopUrlOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {

namespace {

bool isControl(unsigned char c) {
  return c < 0x20 || c == 0x7f;
}

bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The scheme in lower case ("https"), or empty when the link does not start with one.
std::string schemeOf(const std::string& url) {
  if (url.empty() || !isAsciiLetter(url[0])) return {};
  std::string scheme;
  for (const char c : url) {
    if (c == ':') return scheme;
    if (!isAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') break;
    scheme += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return {};
}

// The link as it may appear in a log line: control characters written as \xNN, so that a
// link cannot forge lines of its own.
std::string printable(const std::string& url) {
  std::string text;
  for (const char c : url) {
    if (isControl(static_cast<unsigned char>(c))) {
      char escaped[8];
      std::snprintf(escaped, sizeof(escaped), "\\x%02x", static_cast<unsigned char>(c));
      text += escaped;
    } else {
      text += c;
    }
  }
  return text;
}

// Why the launcher failed, in the words of xdg-open's exit statuses.
std::string launchFailure(int status) {
  if (WIFSIGNALED(status)) return "was stopped by signal " + std::to_string(WTERMSIG(status));
  const int code = WEXITSTATUS(status);
  const std::string text = "ended with exit status " + std::to_string(code);
  if (code == 3) return text + ": no browser found";
  if (code == 4) return text + ": the browser failed";
  return text;
}

// What the launcher and the browser print is theirs, not the game's: all of it goes to
// /dev/null, and a failure becomes one line of our log.
void silenceStandardStreams(posix_spawn_file_actions_t& actions) {
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
}

}  // namespace

DesktopUrlOpener::Decision DesktopUrlOpener::decide(const std::string& url, bool windowed) {
  for (const char c : url)
    if (isControl(static_cast<unsigned char>(c))) return Decision::Refuse;
  const std::string scheme = schemeOf(url);
  if (scheme.empty()) return Decision::Refuse;
  if (!windowed || (scheme != "http" && scheme != "https")) return Decision::LogOnly;
  // A web link names a host: "https://host...".
  const std::string rest = url.substr(scheme.size() + 1);
  if (rest.size() < 3 || rest.compare(0, 2, "//") != 0 || rest[2] == '/') return Decision::LogOnly;
  return Decision::OpenInBrowser;
}

void DesktopUrlOpener::openUrl(const std::string& url) {
  switch (decide(url, windowed_)) {
    case Decision::OpenInBrowser:
      launch(url);
      return;
    case Decision::LogOnly:
      logMessage(LogPriority::Info, "url", "not opening %s %s", printable(url).c_str(),
                 windowed_ ? "(no browser for this kind of link)" : "(no window)");
      return;
    case Decision::Refuse:
      logMessage(LogPriority::Warn, "url", "refusing \"%s\": not a link", printable(url).c_str());
      return;
  }
}

void DesktopUrlOpener::launch(const std::string& url) {
  std::string program = launcher_;
  std::string link = url;
  char* arguments[] = {program.data(), link.data(), nullptr};
  // The browser gets a session of its own, so that a Ctrl-C meant for the game spares it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t noSignals;
  sigemptyset(&noSignals);
  posix_spawnattr_setsigmask(&attributes, &noSignals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  silenceStandardStreams(actions);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, program.c_str(), &actions, &attributes, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) {
    logMessage(LogPriority::Error, "url", "cannot start %s for %s: %s", program.c_str(),
               url.c_str(), std::strerror(error));
    return;
  }
  // Reaped on a thread of its own: no zombie stays and the frame does not wait for it.
  std::thread([child, program, url] {
    int status = 0;
    if (waitpid(child, &status, 0) != child || status == 0) return;
    logMessage(LogPriority::Warn, "url", "could not open %s: %s %s", url.c_str(), program.c_str(),
               launchFailure(status).c_str());
  }).detach();
}

}  // namespace engine
