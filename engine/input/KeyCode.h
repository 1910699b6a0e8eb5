#pragma once

namespace engine {

// Key codes. The Android back key arrives as Escape (they share a code) and Backspace has
// the code right after it, as the scenes expect.
enum class KeyCode : int {
  None = 0,
  Pause = 1,
  ScrollLock = 2,
  Print = 3,
  SysReq = 4,
  Break = 5,
  Escape = 6,
  Back = Escape,
  Backspace = 7,
  Tab = 8,
  Return = 35,
  Space = 59,
  Menu = 15,
  LeftArrow = 26,
  RightArrow = 27,
  UpArrow = 28,
  DownArrow = 29,
};

}  // namespace engine
