/*
 * Exercises KeyValueStore on real SQLite files in temporary folders. Writes are visible to the
 * store at once but reach the disk in one commit when the frame ends, when the store closes or
 * when the loop stops. To tell these apart, the tests read the file through a second store or a
 * separate SQLite connection. The rest covers type conversion, killed processes, damaged files and
 * places that cannot be written, where the store must go on working and log what happened once.
 */
#include "engine/services/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <sstream>

#include "engine/assets/FileSystem.h"
#include "engine/base/GameThreadQueue.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"
#include "support/RecordingTraceSink.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

// Binary mode, so that damaged files compare byte for byte. A missing file reads as empty.
std::string fileContents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

// Equal, or both NaN.
template <typename Number>
bool sameNumber(Number a, Number b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { store.setFilePath(path); }

  // Another instance on the same file, as the next run of the game would see it.
  std::unique_ptr<KeyValueStore> nextRun() {
    // Closing writes out whatever is still pending; without it the new store could miss writes
    // made since the last frame ended.
    store.close();
    auto next = std::make_unique<KeyValueStore>();
    next->setFilePath(path);
    return next;
  }

  TemporaryDirectory folder;
  // The order of these members matters: the path is built from the folder, and the store is
  // destroyed first, before the folder it writes to. The folder's path already ends in a
  // separator.
  const std::string path = folder.path() + KeyValueStore::kFileName;
  KeyValueStore store;
};

TEST_F(KeyValueStoreTest, AbsentKeysGiveTheDefaultOfTheRead) {
  EXPECT_TRUE(store.boolForKey("KSound", true));
  EXPECT_FALSE(store.boolForKey("KSound"));
  EXPECT_EQ(store.intForKey("totalCoins", 20), 20);
  EXPECT_EQ(store.intForKey("totalCoins"), 0);
  EXPECT_EQ(store.floatForKey("scale", 1.5f), 1.5f);
  EXPECT_EQ(store.doubleForKey("volume", -2.25), -2.25);
  EXPECT_EQ(store.stringForKey("rulesMetaResponce", "NULL"), "NULL");
  EXPECT_EQ(store.stringForKey("rulesMetaResponce"), "");
  // Reading with a default must not store that default.
  EXPECT_TRUE(store.allValues().empty());
  EXPECT_FALSE(store.isInMemory());
}

// Each text is used once as a value and once inside a key, so quoting, control bytes, invalid
// UTF-8 and sheer length are tried in both columns.
TEST_F(KeyValueStoreTest, AwkwardTextRoundTripsAsValueAndAsKey) {
  const std::string texts[] = {
      "",
      "it's \"quoted\"",
      "line one\nline two\r\n",
      "tab\tand \\ backslash %s %n",
      "'); DROP TABLE entries; --",
      "Grüße, 日本語, 🎂",
      "\x01\x02\x7f\xff\xfe not UTF-8",
      std::string(100000, 'x'),
  };
  for (size_t i = 0; i < std::size(texts); ++i) {
    store.setStringForKey("value" + std::to_string(i), texts[i]);
    store.setIntForKey("key:" + texts[i], static_cast<int>(i));
  }
  const auto next = nextRun();
  for (size_t i = 0; i < std::size(texts); ++i) {
    // The fallback "absent" tells a stored empty string from a missing entry.
    EXPECT_EQ(next->stringForKey("value" + std::to_string(i), "absent"), texts[i]) << i;
    EXPECT_EQ(next->intForKey("key:" + texts[i], -1), static_cast<int>(i)) << i;
  }
  // Eight texts give 16 entries, so no two of the keys were merged into one.
  EXPECT_EQ(next->allValues().size(), 2 * std::size(texts));
}

// Compares bit patterns, because == would accept 0.0 for -0.0 and reject a NaN compared with
// itself. Two of the NaNs carry payload bits of their own, which a detour through text would lose.
TEST_F(KeyValueStoreTest, FloatsAndDoublesRoundTripBitExactly) {
  const float floats[] = {0.0f,
                          -0.0f,
                          0.1f,
                          1.0f / 3.0f,
                          FLT_MIN,
                          std::numeric_limits<float>::denorm_min(),
                          FLT_MAX,
                          -FLT_MAX,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(),
                          std::bit_cast<float>(0xffc12345u)};
  const double doubles[] = {0.0,
                            -0.0,
                            0.1,
                            1.0 / 3.0,
                            DBL_MIN,
                            std::numeric_limits<double>::denorm_min(),
                            DBL_MAX,
                            -DBL_MAX,
                            9007199254740993.0,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(),
                            std::bit_cast<double>(0xfff0123456789abcull)};
  for (size_t i = 0; i < std::size(floats); ++i)
    store.setFloatForKey("float" + std::to_string(i), floats[i]);
  for (size_t i = 0; i < std::size(doubles); ++i)
    store.setDoubleForKey("double" + std::to_string(i), doubles[i]);
  const auto next = nextRun();
  for (size_t i = 0; i < std::size(floats); ++i) {
    // The fallback 7.0 is not among the written values, so an entry that was lost cannot pass.
    EXPECT_EQ(std::bit_cast<uint32_t>(next->floatForKey("float" + std::to_string(i), 7.0f)),
              std::bit_cast<uint32_t>(floats[i]))
        << floats[i];
  }
  for (size_t i = 0; i < std::size(doubles); ++i) {
    EXPECT_EQ(std::bit_cast<uint64_t>(next->doubleForKey("double" + std::to_string(i), 7.0)),
              std::bit_cast<uint64_t>(doubles[i]))
        << doubles[i];
  }
}

// The table fixes the rules: a fraction is cut towards zero, so -2.9 reads as -2; 1e300 is clamped
// to INT_MAX; NaN has no int value and gives the fallback -7. Text counts as a number only as a
// whole, with blanks around it allowed, so "12abc" gives the fallbacks. "TRUE" reads as a bool and
// as the int 1, but not as a double.
TEST_F(KeyValueStoreTest, ReadingAsAnotherTypeConverts) {
  using Data = StoredValue::Data;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // What the value reads as through bool (fallback true), int (fallback -7), double
  // (fallback -7.5) and string.
  const struct {
    Data written;
    bool asBool;
    int asInt;
    double asDouble;
    std::string asString;
  } cases[] = {
      {Data(true), true, 1, 1.0, "true"},
      {Data(false), false, 0, 0.0, "false"},
      {Data(0), false, 0, 0.0, "0"},
      {Data(-42), true, -42, -42.0, "-42"},
      {Data(0.1f), true, 0, static_cast<double>(0.1f), "0.1"},
      {Data(-2.9), true, -2, -2.9, "-2.9"},
      {Data(1e300), true, INT_MAX, 1e300, "1e+300"},
      {Data(-1e300), true, INT_MIN, -1e300, "-1e+300"},
      {Data(nan), true, -7, nan, "nan"},
      {Data(std::string("42")), true, 42, 42.0, "42"},
      {Data(std::string(" +3.75\n")), true, 3, 3.75, " +3.75\n"},
      {Data(std::string("0")), false, 0, 0.0, "0"},
      {Data(std::string("TRUE")), true, 1, -7.5, "TRUE"},
      {Data(std::string("false")), false, 0, -7.5, "false"},
      {Data(std::string("12abc")), true, -7, -7.5, "12abc"},
      {Data(std::string("")), true, -7, -7.5, ""},
  };
  for (const auto& c : cases) {
    const StoredValue value("key", c.written);
    SCOPED_TRACE(std::string(value.typeName()) + " " + value.toString());
    // The fallbacks -7 and -7.5 appear nowhere as written values, so getting them back means that
    // the conversion was refused. For bool the fallback is true, so false is the result that
    // proves a real conversion.
    EXPECT_EQ(value.toBool(true), c.asBool);
    EXPECT_EQ(value.toInt(-7), c.asInt);
    EXPECT_TRUE(sameNumber(value.toDouble(-7.5), c.asDouble)) << value.toDouble(-7.5);
    EXPECT_TRUE(sameNumber(value.toFloat(-7.5f), static_cast<float>(c.asDouble)))
        << value.toFloat(-7.5f);
    EXPECT_EQ(value.toString(), c.asString);
  }
  // The store reads through the same conversions.
  store.setIntForKey("KSound", 1);
  store.setStringForKey("load", "5");
  EXPECT_TRUE(store.boolForKey("KSound", false));
  EXPECT_EQ(store.intForKey("load", 0), 5);
}

TEST_F(KeyValueStoreTest, AWriteReplacesTypeAndValueAndIsTraced) {
  RecordingTraceSink trace;
  store.setIntForKey("useCase", 2);
  store.setStringForKey("useCase", "3");
  store.setBoolForKey("KSound", true);
  store.setFloatForKey("scale", 0.5f);
  store.setDoubleForKey("ratio", 0.25);

  const auto events = trace.ofKind("store");
  ASSERT_EQ(events.size(), 5u);
  // The trace carries the value with the type it was written as, with ints widened to 64 bits and
  // floats to double. 0.5 and 0.25 are exact in both float and double, so plain equality works.
  const TraceValue expected[] = {TraceValue(int64_t{2}), TraceValue("3"), TraceValue(true),
                                 TraceValue(0.5), TraceValue(0.25)};
  const char* const keys[] = {"useCase", "useCase", "KSound", "scale", "ratio"};
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].field("key"), TraceValue(keys[i]));
    EXPECT_EQ(events[i].field("value"), expected[i]) << keys[i];
  }

  const auto values = nextRun()->allValues();
  // Five writes but four entries, because the second write to "useCase" replaced the first along
  // with its type.
  ASSERT_EQ(values.size(), 4u);
  // Sorted by byte value, which puts the capital K before the lower-case letters.
  const char* const sortedKeys[] = {"KSound", "ratio", "scale", "useCase"};
  const char* const types[] = {"bool", "double", "float", "string"};
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(values[i].key(), sortedKeys[i]);
    EXPECT_STREQ(values[i].typeName(), types[i]);
  }
  EXPECT_EQ(values[3].data(), StoredValue::Data(std::string("3")));
}

// The keys a reader of the file finds there, as another process would.
std::set<std::string> keysOnDisk(const std::string& path) {
  std::set<std::string> keys;
  sqlite3* database = nullptr;
  // Opening read-only does not create the file, so a store that has not written yet gives an empty
  // set instead of leaving a new database behind.
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    if (sqlite3_prepare_v2(database, "SELECT key FROM entries", -1, &query, nullptr) == SQLITE_OK) {
      while (sqlite3_step(query) == SQLITE_ROW)
        keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    }
    sqlite3_finalize(query);
  }
  // SQLite hands out a connection even when opening fails, so it is closed on both paths.
  sqlite3_close(database);
  return keys;
}

TEST_F(KeyValueStoreTest, TheWritesOfAFrameReachTheDiskTogetherWhenItEnds) {
  SceneManager& manager = SceneManager::instance();
  // The scene manager is shared by the whole process, so its state is reset before frames are
  // counted on.
  manager.reset();
  // Between frames, as at launch: they wait for the end of the first frame.
  store.setIntForKey("totalCoins", 20);
  store.setBoolForKey("KSound", true);
  EXPECT_TRUE(keysOnDisk(path).empty());
  // The store already answers with the pending value while the file still lacks it.
  EXPECT_EQ(store.intForKey("totalCoins"), 20);
  manager.stepFrame(1.0 / 30);
  EXPECT_EQ(keysOnDisk(path), (std::set<std::string>{"KSound", "totalCoins"}));
  const uint64_t commitsBefore = store.commitCount();

  std::set<std::string> seenDuringTheFrame;
  // Posted work runs inside the next stepFrame, which makes these writes part of a frame and lets
  // the disk be looked at before that frame ends.
  GameThreadQueue::instance().post([&] {
    store.setStringForKey("Ktray", "2");
    store.setStringForKey("KCandle", "4");
    store.setIntForKey("totalCoins", 30);
    seenDuringTheFrame = keysOnDisk(path);
  });
  manager.stepFrame(1.0 / 30);
  EXPECT_EQ(seenDuringTheFrame, (std::set<std::string>{"KSound", "totalCoins"}));
  EXPECT_EQ(keysOnDisk(path), (std::set<std::string>{"KCandle", "KSound", "Ktray", "totalCoins"}));
  // Three writes in the frame, one commit.
  EXPECT_EQ(store.commitCount(), commitsBefore + 1);
  // A frame without writes commits nothing.
  manager.stepFrame(1.0 / 30);
  EXPECT_EQ(store.commitCount(), commitsBefore + 1);
  EXPECT_EQ(nextRun()->intForKey("totalCoins"), 30);
}

TEST_F(KeyValueStoreTest, AKilledWriterLeavesEveryEndedFrameAndNothingOfTheFrameItDiedIn) {
  // The parent does not read or write through its own store until the child has ended, because an
  // open SQLite connection must not be carried across a fork.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SceneManager& manager = SceneManager::instance();
    KeyValueStore writer;
    writer.setFilePath(path);
    // These values belong to a frame that ends normally, so they must survive the kill.
    for (int i = 0; i < 50; ++i) writer.setIntForKey("count" + std::to_string(i), i);
    manager.stepFrame(1.0 / 30);
    GameThreadQueue::instance().post([&] {
      for (int i = 0; i < 50; ++i) writer.setIntForKey("count" + std::to_string(i), -i);
      writer.setStringForKey("rulesMetaResponce", "unfinished");
      // SIGKILL cannot be caught, so no destructor or exit handler gets to flush the half-finished
      // frame.
      kill(getpid(), SIGKILL);
    });
    manager.stepFrame(1.0 / 30);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // The second round wrote -i, so finding i shows that nothing from the interrupted frame reached
  // the file.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(store.intForKey("count" + std::to_string(i), -1), i);
  EXPECT_EQ(store.stringForKey("rulesMetaResponce", "NULL"), "NULL");
}

TEST_F(KeyValueStoreTest, WhatIsLeftIsWrittenWhenTheStoreClosesOrTheLoopStops) {
  store.setIntForKey("totalCoins", 25);
  store.close();
  EXPECT_EQ(keysOnDisk(path), std::set<std::string>{"totalCoins"});

  SceneManager& manager = SceneManager::instance();
  // A write after close opens the file again, so the same store can go on being used.
  store.setBoolForKey("KSound", false);
  // Going to the background: the process may be ended before another frame runs.
  manager.stopLoop();
  EXPECT_EQ(keysOnDisk(path), (std::set<std::string>{"KSound", "totalCoins"}));
  // With the loop stopped no end of frame is coming, so this write has to reach the disk straight
  // away.
  store.setStringForKey("KBg", "3");
  EXPECT_EQ(keysOnDisk(path), (std::set<std::string>{"KBg", "KSound", "totalCoins"}));
  // Starts the shared loop again, so that later tests do not run with it stopped.
  manager.startLoop();
}

TEST_F(KeyValueStoreTest, TheGameStoreLivesInTheWritableFolderWithAWriteAheadLog) {
  FileSystem& files = FileSystem::instance();
  const std::string previousFolder = files.writableFolder();
  // Set before the store is used, because the store's path is derived from this folder. The "data"
  // subfolder has not been created by the test.
  files.setWritableFolder(folder.path() + "data");
  KeyValueStore& game = KeyValueStore::instance();
  game.setFilePath("");
  game.setIntForKey("totalCoins", 20);
  EXPECT_EQ(game.filePath(), folder.path() + "data/settings.sqlite");
  game.close();
  files.setWritableFolder(previousFolder);

  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open_v2((folder.path() + "data/settings.sqlite").c_str(), &database,
                            SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  // Write-ahead logging is recorded in the database file itself, so a separate connection can see
  // the mode the store chose.
  ASSERT_EQ(sqlite3_prepare_v2(database, "PRAGMA journal_mode", -1, &query, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)), "wal");
  sqlite3_finalize(query);
  sqlite3_close(database);
}

// A store of a few pages, so that damage can hit one page and spare the header.
void fillStore(const std::string& path) {
  // 200 values of 300 characters come to 60000 bytes, far more than the 16384 that the damage
  // below reaches. The filler closes when it goes out of scope, before the file is damaged.
  KeyValueStore filler;
  filler.setFilePath(path);
  for (int i = 0; i < 200; ++i)
    filler.setStringForKey("entry" + std::to_string(i), std::string(300, 'a' + i % 26));
}

void overwrite(const std::string& path, std::streamoff offset, const std::string& bytes) {
  // Opening for both reading and writing keeps the existing contents; an output stream alone would
  // cut the file to nothing.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(offset);
  file << bytes;
}

// Damage can show at once, as with a file that is no database, or later, when the header is intact
// but pages behind it are broken or gone. In each case the old bytes must be kept under another
// name and an empty, working store must take their place.
TEST_F(KeyValueStoreTest, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
  const struct {
    const char* name;
    std::function<void(const std::string&)> damage;
  } cases[] = {
      {"not a database",
       [](const std::string& file) {
         std::ofstream(file, std::ios::binary) << std::string(8192, '\xa5');
         // A log left over from the old file must not be applied to the fresh database.
         std::ofstream(file + "-wal", std::ios::binary) << "stale log";
       }},
      {"pages overwritten",
       [](const std::string& file) {
         fillStore(file);
         // Starts at byte 4096, so the header at the front of the file stays valid and the damage
         // lies in the 12288 bytes after it.
         overwrite(file, 4096, std::string(3 * 4096, '\x5a'));
       }},
      {"cut short",
       [](const std::string& file) {
         fillStore(file);
         std::filesystem::resize_file(file, 3 * 4096);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryDirectory place;
    const std::string file = place.path() + KeyValueStore::kFileName;
    c.damage(file);
    // Taken before the store touches the file, to compare with the copy that is moved aside.
    const std::string damaged = fileContents(file);

    LogRecorder log;
    KeyValueStore damagedStore;
    damagedStore.setFilePath(file);
    EXPECT_EQ(damagedStore.intForKey("totalCoins", 20), 20);
    EXPECT_TRUE(damagedStore.allValues().empty());
    EXPECT_FALSE(damagedStore.isInMemory());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].tag, "store");
    EXPECT_TRUE(log.contains("damaged")) << log.lines()[0].text;
    EXPECT_EQ(fileContents(file + ".corrupt-1"), damaged);
    // A new log may exist under this name, but the stale one must be gone.
    EXPECT_FALSE(std::filesystem::exists(file + "-wal") &&
                 fileContents(file + "-wal") == "stale log");

    damagedStore.setIntForKey("totalCoins", 30);
    damagedStore.close();
    // Reads after a close, so the value comes from the replacement file and not from memory.
    EXPECT_EQ(damagedStore.intForKey("totalCoins", 20), 30);
  }
}

TEST_F(KeyValueStoreTest, EachDamagedFileIsKeptUnderItsOwnName) {
  for (const char* garbage : {"first garbage", "second garbage"}) {
    // Closing first makes the next read open the file anew and meet the garbage.
    store.close();
    std::ofstream(path, std::ios::binary) << std::string(4096, garbage[0]) << garbage;
    EXPECT_EQ(store.stringForKey("adImagePath", "NULL"), "NULL");
  }
  // The numbers count upwards, so the second damaged file does not overwrite the first.
  EXPECT_EQ(fileContents(path + ".corrupt-1"), std::string(4096, 'f') + "first garbage");
  EXPECT_EQ(fileContents(path + ".corrupt-2"), std::string(4096, 's') + "second garbage");
}

TEST_F(KeyValueStoreTest, WhereNoFileCanBeWrittenTheValuesLiveInMemory) {
  // A path that leads through a plain file cannot be created by anyone, root included, so the test
  // does not depend on who runs it.
  const std::string notAFolder = folder.write("plain-file", "not a folder");
  LogRecorder log;
  RecordingTraceSink trace;
  store.setFilePath(notAFolder + "/settings.sqlite");
  store.setIntForKey("totalCoins", 25);
  store.setStringForKey("rulesMetaResponce", "rules");
  EXPECT_TRUE(store.isInMemory());
  EXPECT_EQ(store.intForKey("totalCoins", 20), 25);
  EXPECT_EQ(store.stringForKey("rulesMetaResponce", "NULL"), "rules");
  EXPECT_EQ(trace.ofKind("store").size(), 2u);
  // One line in all, although several reads and writes went through the store after the failure.
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("kept in memory")) << log.lines()[0].text;
}

// As a settings file restored read-only into a folder that cannot be written either. Checked in
// a child that is not root (who could write anyway), and so by its exit status.
TEST_F(KeyValueStoreTest, AReadOnlyFileIsReadAndChangesLastOnlyForTheRun) {
  // Written and closed while the folder still allows it, so the file is complete before the
  // permissions are taken away.
  store.setIntForKey("totalCoins", 35);
  store.setStringForKey("kCap", "chef");
  store.close();
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  ASSERT_EQ(chmod(folder.path().c_str(), 0555), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group is changed first, because after giving up root the process may no longer change
    // it.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
    LogRecorder log;
    KeyValueStore readOnly;
    readOnly.setFilePath(path);
    const bool read =
        readOnly.intForKey("totalCoins", 20) == 35 && readOnly.stringForKey("kCap", "") == "chef";
    readOnly.setIntForKey("totalCoins", 40);
    const bool kept = readOnly.intForKey("totalCoins", 20) == 40;
    const bool saidOnce = log.lines().size() == 1 && log.contains("changes are not kept");
    // Leaves without running destructors or exit handlers, which the child inherited from the
    // parent's test run and which could remove the parent's temporary folder.
    _exit(read ? (kept ? (saidOnce ? 0 : 2) : 1) : 4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Restored before the assertions, so the folder can be cleaned up even when one of them ends the
  // test.
  chmod(folder.path().c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  // 4: not read; 1: a change not kept for the run; 2: not said once; 3: cannot leave root.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The 40 lived only in the child's run; the file still holds 35.
  EXPECT_EQ(nextRun()->intForKey("totalCoins", 20), 35);
}

}  // namespace
}  // namespace engine
