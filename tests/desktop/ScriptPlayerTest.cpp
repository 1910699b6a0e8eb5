/*
 * Runs short scripts against a live scene and compares the input that arrives with the frame it
 * arrives on. Text goes through ReplayScript to a ScriptPlayer, which feeds input before a frame
 * is stepped; listeners on the scene manager's dispatcher turn that input into lines of notes. As
 * a note starts with the number of frames already run, the lists check both the order and the
 * pacing of commands. Other tests look at trace events, printed output and the frame count at the
 * end.
 */
#include "desktop/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "desktop/TraceWriter.h"
#include "engine/assets/FileSystem.h"
#include "engine/input/EventListener.h"
#include "engine/services/KeyValueStore.h"
#include "support/EngineFixture.h"
#include "support/RecordingTraceSink.h"
#include "support/TemporaryDirectory.h"

namespace runner {
namespace {

using engine::SceneManager;

// Notes every touch and key the running scene gets, with the frames run before it came. The
// writable folder and the store are in a fresh folder.
class ScriptPlayerTest : public engine::EngineFixture {
 protected:
  // The writable folder and the store's file are set before the test body runs, so no script reads
  // or writes settings outside the temporary folder.
  void SetUp() override {
    EngineFixture::SetUp();
    engine::FileSystem::instance().setWritableFolder(folder.path());
    engine::KeyValueStore::instance().setFilePath(folder.path() + "settings.sqlite");
    runScene();
    auto* touches = engine::TouchListener::create();
    // Returning true accepts the touch; the two handlers below rely on getting the rest of it.
    touches->onTouchBegan = [this](engine::Touch& touch) {
      note("down", touch);
      return true;
    };
    touches->onTouchMoved = [this](engine::Touch& touch) { note("move", touch); };
    touches->onTouchEnded = [this](engine::Touch& touch) { note("up", touch); };
    auto* keys = engine::KeyboardListener::create();
    keys->onKeyPressed = [this](engine::KeyCode key) { noteKey("press", key); };
    keys->onKeyReleased = [this](engine::KeyCode key) { noteKey("release", key); };
    engine::EventDispatcher& dispatcher = SceneManager::instance().eventDispatcher();
    dispatcher.addEventListenerWithFixedPriority(touches, 1);
    dispatcher.addEventListenerWithFixedPriority(keys, 1);
  }

  // The store is closed while its folder still exists, as the folder is a member and goes away
  // after TearDown.
  void TearDown() override {
    engine::KeyValueStore::instance().close();
    EngineFixture::TearDown();
  }

  // Plays the script as the desktop loop does: its input, then the frame.
  void play(const std::string& text, TraceWriter* trace = nullptr) {
    ReplayScript script;
    std::string error;
    // A failed assertion leaves just this function, so the calling test goes on with whatever
    // notes it has.
    ASSERT_TRUE(script.parse(text, error)) << error;
    ScriptPlayer player(script.commands(), trace);
    SceneManager& manager = SceneManager::instance();
    // The limit turns a script that does not end into a failure instead of a hang.
    for (int frame = 0; frame < 1000; ++frame) {
      player.beforeFrame();
      // Checked between the input and the step, so a quit, or running out of commands, costs no
      // further frame.
      if (manager.isMainLoopEnded() || player.isFinished()) return;
      manager.stepFrame(kFrame);
    }
    FAIL() << "the script never ended";
  }

  // Coordinates are cut to whole numbers, which keeps the expected text short; the scripts here
  // use points that come out whole.
  void note(const char* phase, const engine::Touch& touch) {
    notes.push_back(std::to_string(SceneManager::instance().frameCount()) + " " + phase + " " +
                    std::to_string(static_cast<int>(touch.location.x)) + "," +
                    std::to_string(static_cast<int>(touch.location.y)));
  }
  void noteKey(const char* phase, engine::KeyCode key) {
    notes.push_back(std::to_string(SceneManager::instance().frameCount()) + " " + phase +
                    (key == engine::KeyCode::Back ? " back" : " other"));
  }

  engine::TemporaryDirectory folder;
  std::vector<std::string> notes;
};

TEST_F(ScriptPlayerTest, EachCommandFeedsItsFramesInTurn) {
  // At 30 frames a second, the 0.1 s wait uses frames 0 to 2, so the tap goes down on 3 and up on
  // 4. The drag takes one frame for down, three for its 0.1 s in steps of 10,20, and one for up.
  // The key takes two and the last three commands one each, ending at 15.
  play("wait 0.1\ntap 10 20\ndrag 0 0 30 60 0.1\nkey back\ndown 1 2\nmove 3 4\nup 5 6\n");
  EXPECT_EQ(notes, (std::vector<std::string>{"3 down 10,20", "4 up 10,20",  // tap
                                             "5 down 0,0", "6 move 10,20", "7 move 20,40",
                                             "8 move 30,60",  // drag
                                             "9 up 30,60", "10 press back", "11 release back",  //
                                             "12 down 1,2", "13 move 3,4", "14 up 5,6"}));
  // The run ends once the last command has had its frame.
  EXPECT_EQ(SceneManager::instance().frameCount(), 15u);
}

TEST_F(ScriptPlayerTest, ADragOfNoTimeStillMovesOnce) {
  // A length of 0 s would give no steps, yet one move to the end point must come between down and
  // up, so the script still takes three frames.
  play("drag 0 0 30 60 0\n");
  EXPECT_EQ(notes, (std::vector<std::string>{"0 down 0,0", "1 move 30,60", "2 up 30,60"}));
}

TEST_F(ScriptPlayerTest, AShotCapturesTheNextFrameAndQuitEndsTheRunThere) {
  engine::RecordingTraceSink trace;
  // The wait takes 3 frames and the shot 1, hence the count of 4. The tap after quit leaves no
  // note because the run has ended by then.
  play("wait 0.1\nshot dir/x.png\nquit\ntap 1 1\n");
  const auto captures = trace.ofKind("capture");
  ASSERT_EQ(captures.size(), 1u);
  // This fixture draws nothing, so the capture fails; it is traced with the path as written.
  EXPECT_EQ(captures[0].field("ok"), engine::TraceValue(false));
  EXPECT_EQ(captures[0].field("path"), engine::TraceValue(std::string("dir/x.png")));
  EXPECT_TRUE(SceneManager::instance().isMainLoopEnded());
  EXPECT_EQ(SceneManager::instance().frameCount(), 4u);
  EXPECT_TRUE(notes.empty());
}

TEST_F(ScriptPlayerTest, StoreReportsEverySettingWithoutTakingAFrame) {
  engine::KeyValueStore& store = engine::KeyValueStore::instance();
  store.setIntForKey("totalCoins", 40);
  // The quote inside the value checks that the printed JSON escapes it.
  store.setStringForKey("somethingElse", "x\"y");
  std::string error;
  {
    auto trace = TraceWriter::open(folder.path() + "trace.jsonl", error);
    ASSERT_TRUE(trace) << error;
    testing::internal::CaptureStdout();
    play("wait 0.1\nstore\n", trace.get());
    // Collected right after the script, so that a failed check below prints to the real output.
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("\"totalCoins\":40,"), std::string::npos) << printed;
    // Keys the game does not list are shown too; keys it lists but never wrote, with defaults.
    EXPECT_NE(printed.find("\"somethingElse\":\"x\\\"y\"}\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("\"kCap\":0,"), std::string::npos) << printed;
  }
  std::ifstream file(folder.path() + "trace.jsonl");
  const std::string line(std::istreambuf_iterator<char>(file), {});
  // Searching backwards from position 0 can match just at the start, so this is a prefix test.
  // Time 0.1 and frame 3 are those of the wait alone: store added no frame.
  EXPECT_EQ(line.rfind("{\"t\":0.1,\"frame\":3,\"kind\":\"store\",\"values\":{", 0), 0u) << line;
  EXPECT_EQ(SceneManager::instance().frameCount(), 3u);
}

}  // namespace
}  // namespace runner
