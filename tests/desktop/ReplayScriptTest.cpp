/*
 * Pins down the replay script language: what each line becomes, which lines are refused and how
 * the error names them. Texts go straight to parse, while the tests of load and include write
 * files into a temporary folder to check paths and nesting. Errors are compared as whole messages,
 * so a change of wording in the parser has to be made here too.
 */
#include "desktop/ReplayScript.h"

#include <gtest/gtest.h>

#include "support/TemporaryDirectory.h"

namespace runner {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ReplayScriptTest, ReadsEveryCommandWithItsLineAndSkipsCommentsAndBlankLines) {
  ReplayScript script;
  std::string error;
  ASSERT_TRUE(
      script.parse("# start\n\nwait 1.5\ntap 320 480  # centre\n  down -5 6\nmove 7 8\n"
                   "up 9 10\ndrag 1 2 3 4\ndrag 1 2 3 4 0\nkey back\nshot a/b.png\n"
                   "store\nquit\n",
                   error))
      << error;
  const std::vector<ScriptCommand>& commands = script.commands();
  ASSERT_EQ(commands.size(), 11u);
  EXPECT_EQ(commands[0].kind, Kind::Wait);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_DOUBLE_EQ(commands[0].seconds, 1.5);
  EXPECT_EQ(commands[1].kind, Kind::Tap);
  EXPECT_EQ(commands[1].point, engine::Vec2(320, 480));
  EXPECT_EQ(commands[2].kind, Kind::Down);
  // Coordinates may be negative, unlike the seconds of wait and drag.
  EXPECT_EQ(commands[2].point, engine::Vec2(-5, 6));
  EXPECT_EQ(commands[3].kind, Kind::Move);
  EXPECT_EQ(commands[4].kind, Kind::Up);
  EXPECT_EQ(commands[5].kind, Kind::Drag);
  EXPECT_EQ(commands[5].point, engine::Vec2(1, 2));
  EXPECT_EQ(commands[5].end, engine::Vec2(3, 4));
  // The seconds of a drag are optional. Left out, they take the default; an explicit 0, as in the
  // next command, stays 0.
  EXPECT_DOUBLE_EQ(commands[5].seconds, ReplayScript::kDefaultDragSeconds);
  EXPECT_DOUBLE_EQ(commands[6].seconds, 0);
  EXPECT_EQ(commands[7].kind, Kind::KeyBack);
  EXPECT_EQ(commands[8].kind, Kind::Shot);
  EXPECT_EQ(commands[8].path, "a/b.png");
  EXPECT_EQ(commands[9].kind, Kind::Store);
  EXPECT_EQ(commands[10].kind, Kind::Quit);
  EXPECT_EQ(commands[10].line, 13);
}

TEST(ReplayScriptTest, APlatformLineKeepsTheRestOfTheLineAsTheMessage) {
  ReplayScript script;
  std::string error;
  ASSERT_TRUE(script.parse(
      "  platform   {\"calling_method_name\":\"a#b\", \"x\": 1}  \nplatform {# not JSON\n", error))
      << error;
  ASSERT_EQ(script.commands().size(), 2u);
  EXPECT_EQ(script.commands()[0].kind, Kind::Platform);
  // The spaces before the message are dropped, but the two after it stay, and a # belongs to the
  // text where on other lines it starts a comment.
  EXPECT_EQ(script.commands()[0].path, "{\"calling_method_name\":\"a#b\", \"x\": 1}  ");
  // The message is not checked as JSON here; this one is kept as it stands.
  EXPECT_EQ(script.commands()[1].path, "{# not JSON");
}

TEST(ReplayScriptTest, ABadLineIsNamedByItsNumber) {
  // Covers missing and surplus operands, words for numbers, negative durations and nan, which
  // strtod would accept as a number. The path a/../../x.png goes down one folder and up two, so it
  // ends outside although it does not begin with two dots.
  const std::pair<const char*, const char*> cases[] = {
      {"tapp 1 2", "line 2: unknown command 'tapp'"},
      {"tap 1", "line 2: expected 'tap X Y'"},
      {"tap 1 2 3", "line 2: expected 'tap X Y'"},
      {"tap one 2", "line 2: expected 'tap X Y'"},
      {"move 1 nan", "line 2: expected 'move X Y'"},
      {"wait -1", "line 2: expected 'wait S'"},
      {"wait", "line 2: expected 'wait S'"},
      {"drag 1 2 3", "line 2: expected 'drag X1 Y1 X2 Y2 [S]'"},
      {"drag 1 2 3 4 -0.5", "line 2: expected 'drag X1 Y1 X2 Y2 [S]'"},
      {"key home", "line 2: expected 'key back'"},
      {"shot", "line 2: expected 'shot FILE.png'"},
      {"shot ../x.png", "line 2: shot ../x.png leaves the writable folder"},
      {"shot a/../../x.png", "line 2: shot a/../../x.png leaves the writable folder"},
      {"store now", "line 2: expected 'store'"},
      {"quit 1", "line 2: expected 'quit'"},
      {"platform", "line 2: expected 'platform JSON'"},
  };
  for (const auto& [line, expected] : cases) {
    ReplayScript script;
    std::string error;
    EXPECT_FALSE(script.parse(std::string("wait 1\n") + line + "\nwait 1\n", error)) << line;
    EXPECT_EQ(error, expected) << line;
  }
}

TEST(ReplayScriptTest, LoadNamesTheFileInItsErrors) {
  engine::TemporaryDirectory folder;
  const std::string path = folder.write("bad.txt", "wait 1\nwait x\n");
  ReplayScript script;
  std::string error;
  EXPECT_FALSE(script.load(path, error));
  EXPECT_EQ(error, path + ": line 2: expected 'wait S'");
  // A script that cannot be read has no line to blame, so the message holds just the path and the
  // reason.
  EXPECT_FALSE(script.load(folder.path() + "missing.txt", error));
  EXPECT_EQ(error, folder.path() + "missing.txt: cannot read the script");
  // A folder exists but is no script; it gets the same message as a missing file.
  EXPECT_FALSE(script.load(folder.path(), error));
  EXPECT_EQ(error, folder.path() + ": cannot read the script");
  // An empty file is a valid script without commands, not a failed read.
  EXPECT_TRUE(script.load(folder.write("empty.txt", ""), error));
  EXPECT_TRUE(script.commands().empty());
}

TEST(ReplayScriptTest, AnIncludeReadsTheFileInItsPlaceRelativeToTheScriptsFolder) {
  engine::TemporaryDirectory folder;
  folder.write("steps/inner.txt", "tap 1 2\n");
  folder.write("steps/step.txt", "wait 1\ninclude inner.txt # the touch\n");
  // whole.txt includes step.txt, which includes inner.txt. Both names resolve inside steps/, and
  // the order wait, tap, store shows that an include is expanded where it stands.
  const std::string path = folder.write("steps/whole.txt", "include step.txt\nstore\n");
  ReplayScript script;
  std::string error;
  ASSERT_TRUE(script.load(path, error)) << error;
  ASSERT_EQ(script.commands().size(), 3u);
  EXPECT_EQ(script.commands()[0].kind, Kind::Wait);
  EXPECT_EQ(script.commands()[1].kind, Kind::Tap);
  EXPECT_EQ(script.commands()[2].kind, Kind::Store);
  // A text's includes are relative to the folder given for it.
  ASSERT_TRUE(script.parse("include steps/inner.txt\n", error, folder.path())) << error;
  // One command, not four: parse replaces the three left by the load above.
  ASSERT_EQ(script.commands().size(), 1u);
}

TEST(ReplayScriptTest, AnIncludeThatLeavesTheFolderLoopsOrFailsIsABadLine) {
  engine::TemporaryDirectory folder;
  // This file exists and is valid, so includes of it are refused for where it lies and not for
  // being missing.
  folder.write("outside.txt", "wait 1\n");
  folder.write("in/bad.txt", "wait 1\ntapp 1 2\n");
  folder.write("in/self.txt", "include self.txt\n");
  folder.write("in/ring-a.txt", "include ring-b.txt\n");
  // The way back is spelled with a leading ./, so comparing the names as written would not reveal
  // the loop.
  folder.write("in/ring-b.txt", "include ./ring-a.txt\n");
  const std::string in = folder.path() + "in/";
  // Errors nest, with a file and line added at each level: in the ring, the message from
  // ring-b.txt sits inside that of ring-a.txt, which sits inside that of top.txt. An absolute path
  // out of the folder is refused like a relative one.
  const std::pair<std::string, std::string> cases[] = {
      {"include ../outside.txt", "line 1: include ../outside.txt leaves the script's folder"},
      {"include a/../../outside.txt",
       "line 1: include a/../../outside.txt leaves the script's folder"},
      {"include " + folder.path() + "outside.txt",
       "line 1: include " + folder.path() + "outside.txt leaves the script's folder"},
      {"include", "line 1: expected 'include FILE'"},
      {"include a.txt b.txt", "line 1: expected 'include FILE'"},
      {"include missing.txt", "line 1: " + in + "missing.txt: cannot read the script"},
      {"include bad.txt", "line 1: " + in + "bad.txt: line 2: unknown command 'tapp'"},
      {"include self.txt",
       "line 1: " + in +
           "self.txt: line 1: include self.txt comes back to a file that includes it"},
      {"include ring-a.txt", "line 1: " + in + "ring-a.txt: line 1: " + in +
                                 "ring-b.txt: line 1: include ./ring-a.txt comes back to a file "
                                 "that includes it"},
  };
  for (const auto& [line, expected] : cases) {
    // Each case overwrites the same top.txt in in/, which makes in/ the script's folder and puts
    // outside.txt one level above it.
    const std::string path = folder.write("in/top.txt", line + "\n");
    ReplayScript script;
    std::string error;
    EXPECT_FALSE(script.load(path, error)) << line;
    EXPECT_EQ(error, path + ": " + expected) << line;
  }
}

}  // namespace
}  // namespace runner
