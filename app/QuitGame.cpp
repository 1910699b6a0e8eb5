#include "app/QuitGame.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/scene/SceneManager.h"

void quitGame() {
  engine::logMessage(engine::LogPriority::Info, "app", "the player left the game");
  engine::SceneManager::instance().endMainLoop();
  std::fflush(nullptr);
  // Tearing the tree down from inside its own touch handler is not worth the risk; the
  // platform takes the process down as it is.
  std::_Exit(0);
}
