/*
 * Feeds a list of script commands to the scene manager as touches, key events and captures, frame
 * by frame. beforeFrame drives it: next_ picks the command, step_ counts the frames it has used,
 * framesOf tells how many it needs and perform does one of them. framesOf and perform must agree,
 * since a step at or past the count is not performed. Commands with no frames take effect inside
 * beforeFrame, which then goes on to the next command before the same frame.
 */
#include "desktop/ScriptPlayer.h"

#include <jansson.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/StoredKeys.h"
#include "desktop/TraceWriter.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/ServiceTrace.h"
#include "promo/NativeCallHandler.h"

namespace runner {

namespace {

using Kind = ScriptCommand::Kind;
constexpr int kFinger = 0;

// Rounds to the nearest frame, because a quotient that should be 12 may come out just below it and
// would be cut to 11. Seconds must not be negative: the cast would turn a negative count into a
// huge one.
size_t framesIn(double seconds) {
  return static_cast<size_t>(
      std::lround(seconds / engine::SceneManager::instance().frameInterval()));
}

// Frames of moves in a drag: at least one, so the finger always travels.
size_t dragMoves(const ScriptCommand& command) {
  return std::max<size_t>(1, framesIn(command.seconds));
}

size_t framesOf(const ScriptCommand& command) {
  switch (command.kind) {
    case Kind::Wait:
      return framesIn(command.seconds);
    case Kind::Tap:
    case Kind::KeyBack:
      return 2;
    case Kind::Drag:
      // The two extra frames are the touch down and the lift: 0.1 s at 30 frames a second gives 3
      // moves and 5 frames.
      return dragMoves(command) + 2;
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
    case Kind::Shot:
      return 1;
    case Kind::Store:
    case Kind::Platform:
    case Kind::Quit:
      return 0;
  }
  return 0;
}

void touch(engine::TouchPhase phase, engine::Vec2 point) {
  engine::SceneManager::instance().handleTouch(phase, kFinger, point);
}

}  // namespace

// The trace is borrowed, not owned, so when given it must outlive the player.
ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, TraceWriter* trace)
    : commands_(std::move(commands)), trace_(trace) {}

void ScriptPlayer::beforeFrame() {
  engine::SceneManager& manager = engine::SceneManager::instance();
  // In the background no frame runs, so the script waits for the window to come back.
  if (manager.isLoopStopped()) return;
  while (next_ < commands_.size()) {
    const ScriptCommand& command = commands_[next_];
    if (command.kind == Kind::Quit) {
      // Skipping to the end drops the commands after the quit and makes isFinished true.
      next_ = commands_.size();
      manager.endMainLoop();
      return;
    }
    // Store and Platform run here without looking at step_. That happens once per command only
    // because framesOf gives them 0, so next_ moves on in the same pass.
    if (command.kind == Kind::Store) reportStore();
    if (command.kind == Kind::Platform) {
      // Recorded before the call is handled, so events that the handling records come after the
      // answer in the trace.
      engine::traceEvent("answer", {{"text", command.path}, {"from", std::string("script")}});
      handleNativeCall(command.path);
    }
    if (step_ < framesOf(command)) {
      perform(command, step_++);
      return;
    }
    // A command that used up its frames hands over within the same call: a 3-frame wait returns on
    // three calls, and the fourth starts the next command, so no frame is lost between them.
    ++next_;
    step_ = 0;
  }
}

void ScriptPlayer::perform(const ScriptCommand& command, size_t step) {
  using engine::TouchPhase;
  switch (command.kind) {
    case Kind::Tap:
      touch(step == 0 ? TouchPhase::Began : TouchPhase::Ended, command.point);
      return;
    case Kind::Down:
      touch(TouchPhase::Began, command.point);
      return;
    case Kind::Move:
      touch(TouchPhase::Moved, command.point);
      return;
    case Kind::Up:
      touch(TouchPhase::Ended, command.point);
      return;
    case Kind::Drag: {
      const size_t moves = dragMoves(command);
      if (step == 0) {
        touch(TouchPhase::Began, command.point);
      } else if (step <= moves) {
        // With 4 moves, steps 1 to 4 give shares 0.25, 0.5, 0.75 and 1, so the last move already
        // reaches the end point and step 5 lifts the finger there.
        const float share = static_cast<float>(step) / static_cast<float>(moves);
        touch(TouchPhase::Moved, command.point + (command.end - command.point) * share);
      } else {
        touch(TouchPhase::Ended, command.end);
      }
      return;
    }
    case Kind::KeyBack:
      engine::SceneManager::instance().handleKey(engine::KeyCode::Back, step == 0);
      return;
    case Kind::Shot:
      shoot(command);
      return;
    case Kind::Wait:
    case Kind::Store:
    case Kind::Platform:
    case Kind::Quit:
      return;
  }
}

void ScriptPlayer::reportStore() {
  json_t* values = json_object();
  // Every key of the game, written or not; then anything else the store holds.
  for (const engine::StoredValue& value : StoredKeys::currentValues())
    json_object_set_new(values, value.key().c_str(), jsonValue(value.traceValue()));
  for (const engine::StoredValue& value : engine::KeyValueStore::instance().allValues()) {
    // A key already reported by the first loop keeps that value.
    if (!json_object_get(values, value.key().c_str()))
      json_object_set_new(values, value.key().c_str(), jsonValue(value.traceValue()));
  }
  std::printf("%s\n", compactJson(values).c_str());
  std::fflush(stdout);
  if (trace_) {
    json_t* fields = json_object();
    // json_object_set adds its own reference to values, so the one held here is still released
    // below, with or without a trace; fields itself is given away to recordObject.
    json_object_set(fields, "values", values);
    trace_->recordObject("store", fields);
  }
  json_decref(values);
}

void ScriptPlayer::shoot(const ScriptCommand& command) {
  // The callback captures its own copy of the path, so it needs neither the command nor the player
  // when it runs.
  const std::string path = command.path;
  engine::SceneManager::instance().captureScreen(
      [path](bool succeeded, const std::string&) {
        engine::traceEvent("capture", {{"ok", succeeded}, {"path", path}});
      },
      path);
}

}  // namespace runner
