#pragma once

namespace engine {

// The buffers asked of GL when the view's context is made.
struct GLContextAttributes {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
};

// The game's side of the platform's life cycle. Exactly one exists while the game runs; it
// registers itself when constructed and the platform calls it on launch and when the game
// goes to the background or comes back.
class Application {
 public:
  static Application* instance();

  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  // Called once before launching; an override calls setGLContextAttributes.
  virtual void initGLContextAttributes() {}
  static void setGLContextAttributes(const GLContextAttributes& attributes);
  static const GLContextAttributes& glContextAttributes();

  // Creates the view (if the platform has not) and the first scene; false aborts the run.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

 protected:
  Application();
};

}  // namespace engine
