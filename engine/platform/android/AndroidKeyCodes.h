#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

// Android's key code (android.view.KeyEvent) to the engine's; None for keys the game has no
// use for. The back key arrives as Back, the code the scenes' back handlers listen for.
KeyCode keyCodeForAndroidKey(int androidKeyCode);

}  // namespace engine
