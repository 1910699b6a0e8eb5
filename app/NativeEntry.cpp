/*
 * Creates the one application object and keeps no pointer to it here; other code reaches it
 * through engine::Application::instance(), which also tells a repeated call to do nothing.
 */
#include "app/NativeEntry.h"

#include "app/GameApplication.h"
#include "engine/base/Log.h"

extern "C" void gameApplicationInit(JNIEnv* environment) {
  (void)environment;
  engine::logMessage(engine::LogPriority::Debug, "main",
                     "gameApplicationInit: creating the application");
  if (engine::Application::instance()) {
    engine::logMessage(engine::LogPriority::Warn, "main",
                       "an application exists already; keeping it");
    return;
  }
  // Lives as long as the process.
  new GameApplication();
}
