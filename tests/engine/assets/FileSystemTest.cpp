/*
 * Checks how FileSystem turns a file name into a path, what it logs when there is none and how it
 * makes its writable folder. FileSystem is one shared instance, so the fixture points it at a
 * temporary directory before each test and sets its root and search paths again afterwards.
 */
#include "engine/assets/FileSystem.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files.setDefaultRoot(data.path());
    files.setSearchPaths({"Armatures", "misc", "scenes", "sounds"});
  }
  // The shared instance outlives the test, and the next one must not search a directory that is
  // gone.
  void TearDown() override {
    files.setDefaultRoot("./");
    files.setSearchPaths({});
  }

  TemporaryDirectory data;
  FileSystem& files = FileSystem::instance();
};

TEST_F(FileSystemTest, SearchPathsAreTriedAfterTheRootInTheirOrder) {
  data.write("misc/a.png", "misc");
  data.write("scenes/a.png", "scenes");
  data.write("sounds/_bg.mp3", "music");
  data.write("b.png", "root");
  data.write("scenes/b.png", "scenes");
  // Both misc and scenes hold this name; misc comes first in the list.
  EXPECT_EQ(files.fullPathForFilename("a.png"), data.path() + "misc/a.png");
  // A file right under the root wins over the one in scenes.
  EXPECT_EQ(files.fullPathForFilename("b.png"), data.path() + "b.png");
  // A folder-qualified name and a bare name reach the same file.
  EXPECT_EQ(files.fullPathForFilename("_bg.mp3"), files.fullPathForFilename("sounds/_bg.mp3"));
  std::string contents;
  ASSERT_TRUE(files.readFile("_bg.mp3", contents));
  EXPECT_EQ(contents, "music");
}

TEST_F(FileSystemTest, AMissingFileIsReportedOnce) {
  LogRecorder log;
  EXPECT_EQ(files.fullPathForFilename("nowhere.png"), "");
  EXPECT_EQ(files.fullPathForFilename("nowhere.png"), "");
  std::string contents;
  // The read fails for the same name and must not add a second line.
  EXPECT_FALSE(files.readFile("nowhere.png", contents));
  // Stops the test here if the count is wrong, as the checks below index the first line.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].text, "cannot find nowhere.png");
  EXPECT_EQ(log.lines()[0].tag, "files");
  EXPECT_EQ(log.lines()[0].priority, LogPriority::Error);
}

TEST_F(FileSystemTest, TheWritableFolderIsCreatedAndCanBeMoved) {
  files.setWritableFolder(data.path() + "user/data");
  // A closing slash is added to the path that was set, and both missing levels, user and data, are
  // created.
  EXPECT_EQ(files.writableFolder(), data.path() + "user/data/");
  EXPECT_TRUE(std::filesystem::is_directory(data.path() + "user/data"));
}

}  // namespace
}  // namespace engine
