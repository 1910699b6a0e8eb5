/*
 * Translates Android key codes to the engine's with one switch that holds no state, so it can run
 * on any thread. A code without a case becomes None, which EngineSurface reads as a key to leave
 * to the platform.
 */
#include "engine/platform/android/AndroidKeyCodes.h"

namespace engine {

namespace {
// The values of android.view.KeyEvent's KEYCODE_ constants, which are fixed by the platform.
constexpr int kKeyDpadUp = 19;
constexpr int kKeyDpadDown = 20;
constexpr int kKeyDpadLeft = 21;
constexpr int kKeyDpadRight = 22;
constexpr int kKeyDpadCenter = 23;
constexpr int kKeyBack = 4;
constexpr int kKeyTab = 61;
constexpr int kKeySpace = 62;
constexpr int kKeyEnter = 66;
constexpr int kKeyDelete = 67;
constexpr int kKeyMenu = 82;
constexpr int kKeyEscape = 111;
constexpr int kKeyScrollLock = 116;
constexpr int kKeySysRq = 120;
constexpr int kKeyBreak = 121;
constexpr int kKeyNumpadEnter = 160;
}  // namespace

KeyCode keyCodeForAndroidKey(int androidKeyCode) {
  switch (androidKeyCode) {
    case kKeyBack:
      return KeyCode::Back;
    case kKeyEscape:
      return KeyCode::Escape;
    // Android's code 67 is the key that deletes backwards. Forward delete has a code of its own,
    // which ends up as None here.
    case kKeyDelete:
      return KeyCode::Backspace;
    case kKeyMenu:
      return KeyCode::Menu;
    case kKeyTab:
      return KeyCode::Tab;
    case kKeySpace:
      return KeyCode::Space;
    // 66, 160 and 23 all become Return, so the game cannot tell these three keys apart.
    case kKeyEnter:
    case kKeyNumpadEnter:
    case kKeyDpadCenter:
      return KeyCode::Return;
    case kKeyDpadUp:
      return KeyCode::UpArrow;
    case kKeyDpadDown:
      return KeyCode::DownArrow;
    case kKeyDpadLeft:
      return KeyCode::LeftArrow;
    case kKeyDpadRight:
      return KeyCode::RightArrow;
    case kKeyScrollLock:
      return KeyCode::ScrollLock;
    case kKeySysRq:
      return KeyCode::SysReq;
    case kKeyBreak:
      return KeyCode::Pause;
    default:
      return KeyCode::None;
  }
}

}  // namespace engine
