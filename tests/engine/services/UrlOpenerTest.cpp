/*
 * Follows a link from the free function openUrl to its trace event and to the installed opener,
 * then tests the desktop opener on its own. The desktop tests start with the bare decision for a
 * link and a window flag, go on to what gets logged, and end with what a real child process
 * receives or reports. For the process tests, small shell scripts in a temporary folder take the
 * browser's place. A started launcher runs apart from the caller, so those tests poll for a file
 * or a log line.
 */
#include "engine/services/UrlOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/services/DesktopUrlOpener.h"
#include "support/RecordingTraceSink.h"
#include "support/RecordingUrlOpener.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

using Decision = DesktopUrlOpener::Decision;

TEST(UrlOpenerTest, EachLinkIsTracedThenHandedToTheInstalledOpener) {
  // Declared outside the inner block so that it also records the link sent after the opener is
  // gone.
  RecordingTraceSink trace;
  {
    RecordingUrlOpener opener;
    openUrl("market://search?q=pub:Vexmorrow");
    openUrl("https://example.com/privacy");
    EXPECT_EQ(opener.urls, (std::vector<std::string>{"market://search?q=pub:Vexmorrow",
                                                     "https://example.com/privacy"}));
  }
  // Leaving the block must be enough to uninstall the opener, or this would still point at a
  // destroyed object.
  EXPECT_EQ(urlOpener(), nullptr);
  // With no opener installed the link is only traced.
  openUrl("market://details?id=com.example.game");

  const auto events = trace.ofKind("url");
  // Stops the test on a wrong count, since the indexing below would read past the end.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].field("url"), TraceValue("market://search?q=pub:Vexmorrow"));
  EXPECT_EQ(events[1].field("url"), TraceValue("https://example.com/privacy"));
  EXPECT_EQ(events[2].field("url"), TraceValue("market://details?id=com.example.game"));
}

TEST(UrlOpenerTest, TheDesktopOpenerSendsOnlyWebLinksToTheBrowserAndOnlyInAWindow) {
  // Refuse wins over the window flag: the last row has no window and is still Refuse, not LogOnly.
  // It is expected for text that does not begin with a scheme starting with a letter, and for
  // control characters anywhere. LogOnly is for links with a scheme that are not http or https
  // with a host, and for web links without a window.
  const struct {
    std::string url;
    bool windowed;
    Decision expected;
  } cases[] = {
      {"https://example.com/privacy", true, Decision::OpenInBrowser},
      {"HTTP://example.com", true, Decision::OpenInBrowser},
      // The browser gets the link as one argument, so shell syntax in it is harmless.
      {"https://example.com/?q=$(id)&r=`id`;id 'x\"", true, Decision::OpenInBrowser},
      {"https://example.com/privacy", false, Decision::LogOnly},
      {"market://details?id=com.example.game", true, Decision::LogOnly},
      {"file:///etc/passwd", true, Decision::LogOnly},
      {"javascript:alert(1)", true, Decision::LogOnly},
      {"https:///no-host", true, Decision::LogOnly},
      {"https:example.com", true, Decision::LogOnly},
      {"", true, Decision::Refuse},
      {"example.com/page", true, Decision::Refuse},
      {"--help", true, Decision::Refuse},
      {"1http://example.com", true, Decision::Refuse},
      {"://example.com", true, Decision::Refuse},
      {"https://example.com/\nrm -rf /", true, Decision::Refuse},
      {"https://exa\tmple.com", true, Decision::Refuse},
      {"https://example.com/\x7f", false, Decision::Refuse},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DesktopUrlOpener::decide(c.url, c.windowed), c.expected)
        << c.url << (c.windowed ? " (windowed)" : " (headless)");
  }
}

TEST(UrlOpenerTest, LinksTheDesktopOpenerDoesNotOpenAreLoggedOnce) {
  const struct {
    bool windowed;
    std::string url;
    std::string logged;
  } cases[] = {
      {false, "https://example.com/privacy", "not opening https://example.com/privacy (no window)"},
      {true, "market://details?id=com.example.game",
       "not opening market://details?id=com.example.game (no browser for this kind of link)"},
      // Control characters are escaped so that a link cannot forge log lines.
      {true, "https://example.com/\nE/app: forged",
       "refusing \"https://example.com/\\x0aE/app: forged\""},
  };
  for (const auto& c : cases) {
    // A new recorder for each case, made before the call, so the count of one covers this link
    // alone.
    LogRecorder log;
    DesktopUrlOpener(c.windowed).openUrl(c.url);
    ASSERT_EQ(log.lines().size(), 1u) << c.url;
    EXPECT_EQ(log.lines()[0].tag, "url");
    EXPECT_TRUE(log.contains(c.logged)) << log.lines()[0].text;
  }
}

TEST(UrlOpenerTest, TheBrowserGetsTheLinkAsItsOneArgumentWithNoShellBetween) {
  TemporaryDirectory folder;
  const std::string output = folder.path() + "arguments";
  // The script writes its argument count and first argument to a side file and then renames it.
  // The poll below waits for the final name, so it cannot read a half-written file.
  const std::string launcher =
      folder.write("launcher", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " + output +
                                   ".part && mv " + output + ".part " + output + "\n");
  // The script is started as a program, which needs the execute bit.
  std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
  const std::string pwned = folder.path() + "pwned";
  // If a shell parsed this link, its substitutions would run touch and create the file that the
  // last check looks for.
  const std::string url = "https://example.com/?q=$(touch " + pwned + ")&r=`touch " + pwned +
                          "`;touch " + pwned + " 'x\" y";

  DesktopUrlOpener opener(true);
  opener.setLauncher(launcher);
  LogRecorder log;
  opener.openUrl(url);
  EXPECT_TRUE(log.lines().empty());
  // The launcher runs on its own; a loaded machine may take its time to start it. The bound
  // is a safety net, not a timing check.
  for (int attempt = 0; attempt < 3000 && !std::filesystem::exists(output); ++attempt)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(output);
  std::stringstream arguments;
  arguments << in.rdbuf();
  // The count of 1 shows that the space and the quotes did not split the link, and the second line
  // that it arrived unchanged.
  EXPECT_EQ(arguments.str(), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(pwned));
}

TEST(UrlOpenerTest, AFailingLauncherIsOneLineOfOurLogAndNoneOfItsOwnOutput) {
  // The ending is the script's last command and decides how the process ends. Status 3 is logged
  // with a reason and status 1 with its number alone. In the last row the shell sends SIGTERM,
  // which is signal 15, to itself.
  const struct {
    std::string ending;
    std::string logged;
  } cases[] = {
      // What xdg-open does when no browser is installed.
      {"exit 3", "xdg-open ended with exit status 3: no browser found"},
      {"exit 1", "xdg-open ended with exit status 1"},
      {"kill -TERM $$", "xdg-open was stopped by signal 15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    TemporaryDirectory folder;
    const std::string launcher = folder.write(
        "xdg-open",
        "#!/bin/sh\necho 'xdg-open: no method available' >&2\necho noise\n" + c.ending + "\n");
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    DesktopUrlOpener opener(true);
    opener.setLauncher(launcher);
    LogRecorder log;
    // Capturing starts before the launch, so a child that inherited these streams would print into
    // the capture. The script prints before it ends, so by the time its end is logged its output
    // has already been written.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    opener.openUrl("https://example.com/privacy");
    // The launcher runs on its own; give it a few seconds at most to fail.
    for (int attempt = 0; attempt < 500 && log.lines().empty(); ++attempt)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Both captures end before the ASSERT, which can leave the function early and would leave the
    // streams redirected for later tests.
    const std::string printed = testing::internal::GetCapturedStdout();
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].priority, LogPriority::Warn);
    // The expected ending begins with the script's file name, so joining it to the folder gives
    // the launcher's full path.
    EXPECT_EQ(log.lines()[0].text,
              "could not open https://example.com/privacy: " + folder.path() + c.logged);
    EXPECT_EQ(printed.find("noise"), std::string::npos) << printed;
    EXPECT_EQ(errors.find("no method"), std::string::npos) << errors;
  }
}

TEST(UrlOpenerTest, AMissingBrowserIsLogged) {
  TemporaryDirectory folder;
  DesktopUrlOpener opener(true);
  opener.setLauncher(folder.path() + "no-such-program");
  LogRecorder log;
  opener.openUrl("https://example.com/privacy");
  // There is no polling here: a launcher that cannot be started must be logged before openUrl
  // returns. It counts as an Error, while one that started and then failed is a Warn.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("cannot start " + folder.path() + "no-such-program"));
  EXPECT_EQ(log.lines()[0].priority, LogPriority::Error);
}

}  // namespace
}  // namespace engine
