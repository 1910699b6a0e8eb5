/*
 * Checks that output lands below the data folder, with missing subfolders made on the way, and
 * that a refused write or a missing source raises the error count without stopping the run. A
 * single output object serves the whole test. Its counts therefore build up from step to step.
 */
#include "kit/AssetOutput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TemporaryDirectory.h"

namespace {
// A file that cannot be opened reads as an empty string, so the comparison with the expected text
// fails.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AssetOutputTest, WritesIntoNewFoldersAndCountsWhatItCouldNotMake) {
  engine::TemporaryDirectory folder;
  folder.write("sources/licence.txt", "free");
  AssetOutput output(folder.path() + "data", folder.path() + "art", folder.path() + "sources",
                     folder.path());
  output.writeData("misc/coins/a.txt", "one");
  output.copySource("licence.txt", "misc/fonts/licence.txt");
  EXPECT_EQ(readFile(folder.path() + "data/misc/coins/a.txt"), "one");
  EXPECT_EQ(readFile(folder.path() + "data/misc/fonts/licence.txt"), "free");
  EXPECT_EQ(output.errorCount(), 0);

  output.writeData("misc/coins/a.txt", "two");
  EXPECT_EQ(output.errorCount(), 1) << "two modules must not write the same file";
  EXPECT_EQ(readFile(folder.path() + "data/misc/coins/a.txt"), "one");
  output.copySource("no-such-file", "x.txt");
  EXPECT_EQ(output.errorCount(), 2);
  EXPECT_EQ(output.writtenCount(), 2);
}

}  // namespace
