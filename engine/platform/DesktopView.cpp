/*
 * Opens an SDL window with a GL render device, on a display or offscreen, and turns SDL events
 * into view changes and input. Opening goes in a fixed order: video, window, device, event
 * translator, then the size corrections, which need the device's pixel output. Window sizes are in
 * SDL's points while the frame size is in pixels, and the two differ on high-DPI screens. Resize
 * events keep both current and, when asked, hold the window to its shape.
 */
#include "engine/platform/DesktopView.h"

#include <SDL2/SDL.h>

#include <cstring>
#include <limits>

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/SdlEventTranslator.h"
#include "engine/platform/SdlRenderDevice.h"
#include "engine/platform/WindowShape.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

constexpr const char* kOffscreenDriver = "offscreen";

bool startVideoWithDriver(const char* driver) {
  // The override priority beats the SDL_VIDEODRIVER environment variable; with a null driver SDL
  // chooses by itself.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Later views choose again from the environment.
  if (driver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return started;
}

// Starts SDL video (or takes another reference on it when it runs already).
bool startVideo(bool headless) {
  // SDL counts these calls, so each success needs one SDL_QuitSubSystem, made in the destructor.
  // Video that already runs keeps its driver, whatever headless says.
  if (SDL_WasInit(SDL_INIT_VIDEO)) return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (startVideoWithDriver(headless ? kOffscreenDriver : nullptr)) return true;
  if (headless) {
    logMessage(LogPriority::Error, "view", "cannot start offscreen video: %s", SDL_GetError());
    return false;
  }
  logMessage(LogPriority::Info, "view", "no display (%s); drawing offscreen", SDL_GetError());
  if (startVideoWithDriver(kOffscreenDriver)) return true;
  logMessage(LogPriority::Error, "view", "cannot start offscreen video: %s", SDL_GetError());
  return false;
}

// SDL reads these when it creates a window and its context, so they must be set before that.
void requestGLBuffers(const GLContextAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
}

}  // namespace

DesktopView* DesktopView::create(const std::string& name, const DesktopWindowOptions& window) {
  const Size size = window.frameSize;
  // Sizes are cut to whole numbers later, so 0.5 would become a window 0 wide.
  if (size.width < 1 || size.height < 1) {
    logMessage(LogPriority::Error, "view", "cannot open a window of %gx%g", size.width,
               size.height);
    return nullptr;
  }
  auto* view = new DesktopView(name, size);
  if (!view->open(window)) {
    // Drops the only reference, and the destructor then undoes as much of open() as was done.
    view->release();
    return nullptr;
  }
  view->autorelease();
  return view;
}

DesktopView* DesktopView::create(const std::string& name, Size frameSize, bool headless) {
  DesktopWindowOptions window;
  window.frameSize = frameSize;
  window.headless = headless;
  return create(name, window);
}

DesktopView::DesktopView(const std::string& name, Size frameSize) : View(name, frameSize) {}

DesktopView::~DesktopView() {
  // The reverse of opening: the device was made from the window, and the window needs video. The
  // checks cover a view whose open() stopped half way.
  device_.reset();
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopView::open(const DesktopWindowOptions& options) {
  videoStarted_ = startVideo(options.headless);
  if (!videoStarted_) return false;
  // Asked of SDL rather than taken from the options, since startVideo() may have fallen back to
  // offscreen or found video already running.
  offscreen_ = std::strcmp(SDL_GetCurrentVideoDriver(), kOffscreenDriver) == 0;
  const Size frameSize = options.frameSize;
  // A fitted window takes only its proportions from frameSize, so the correction to exact pixels
  // further down is skipped for it.
  const bool fitted = options.fitToScreen && !options.headless && !offscreen_;
  // Video already runs on a display: a headless view is a hidden window there.
  if (!createWindow(options.title.empty() ? name() : options.title,
                    fitted ? windowSizeFittingScreen(frameSize) : frameSize,
                    options.headless && !offscreen_))
    return false;
  device_ = SdlRenderDevice::create(window_);
  if (!device_) return false;
  input_ = std::make_unique<SdlEventTranslator>(*this);
  const Size output = device_->outputSize();
  if (!fitted && !offscreen_ && output != frameSize && output.width > 0 && output.height > 0) {
    // A high-DPI screen: the window is sized in points, so shrink it to the pixels asked for.
    int width = 0;
    int height = 0;
    // For 640x960 pixels on a screen with two pixels to a point, the window opens at 640x960
    // points with an output of 1280x1920; 640 * 640 / 1280 gives 320 points, which is 640 pixels
    // wide.
    SDL_GetWindowSize(window_, &width, &height);
    SDL_SetWindowSize(window_, static_cast<int>(frameSize.width * width / output.width),
                      static_cast<int>(frameSize.height * height / output.height));
  }
  followWindowSize();
  keepsShape_ = options.keepShape && !offscreen_;
  // Read back after the corrections, so the shape to keep is that of the window as it really is.
  shape_ = lastWindowPoints_ = windowPoints();
  logMessage(LogPriority::Info, "view", "%s: %gx%g pixels, %s video, %s renderer", name().c_str(),
             this->frameSize().width, this->frameSize().height, SDL_GetCurrentVideoDriver(),
             device_->driverName());
  return true;
}

Size DesktopView::windowSizeFittingScreen(Size shape) const {
  // Where SDL_WINDOWPOS_CENTERED puts the window.
  constexpr int kFirstDisplay = 0;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(kFirstDisplay, &usable) != 0 || usable.w < 1 || usable.h < 1) {
    logMessage(LogPriority::Warn, "view", "screen size unknown (%s); the window is %gx%g",
               SDL_GetError(), shape.width, shape.height);
    return shape;
  }
  return windowFittingArea(shape, Size(static_cast<float>(usable.w), static_cast<float>(usable.h)),
                           kScreenShare);
}

bool DesktopView::createWindow(const std::string& title, Size points, bool hidden) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!offscreen_) flags |= SDL_WINDOW_RESIZABLE;
  if (hidden) flags |= SDL_WINDOW_HIDDEN;
  const int width = static_cast<int>(points.width);
  const int height = static_cast<int>(points.height);
  requestGLBuffers(Application::glContextAttributes());
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (!window_) {
    logMessage(LogPriority::Warn, "view", "no window with the GL buffers asked for (%s)",
               SDL_GetError());
    // The requested sizes would make the second try fail in the same way, so it runs with SDL's
    // defaults.
    SDL_GL_ResetAttributes();
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
  }
  if (!window_) {
    logMessage(LogPriority::Error, "view", "cannot open a window: %s", SDL_GetError());
    return false;
  }
  return true;
}

void DesktopView::followWindowSize() {
  // Names the base class on purpose: this class's own setFrameSize() would set out to resize the
  // window.
  View::setFrameSize(device_->outputSize());
}

Size DesktopView::windowPoints() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void DesktopView::keepShape(Size points) {
  const Size before = lastWindowPoints_;
  // Recorded even when the shape is left alone below, so the next resize is compared with the size
  // the window really had.
  lastWindowPoints_ = points;
  constexpr Uint32 kSizedBySystem = SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN;
  if (!keepsShape_ || (SDL_GetWindowFlags(window_) & kSizedBySystem) || points.width < 1 ||
      points.height < 1)
    return;
  SDL_Rect usable{0, 0, 0, 0};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // An unknown screen limits nothing.
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0)
    usable.w = usable.h = std::numeric_limits<int>::max();
  const Size shaped = windowKeepingShape(
      shape_, before, points, Size(static_cast<float>(usable.w), static_cast<float>(usable.h)));
  if (shaped == points) return;
  // The corrected size becomes the starting point for the next resize, in place of the one the
  // user dragged to.
  lastWindowPoints_ = shaped;
  SDL_SetWindowSize(window_, static_cast<int>(shaped.width), static_cast<int>(shaped.height));
}

void DesktopView::setFrameSize(Size pixels) {
  if (pixels == frameSize()) return;
  if (offscreen_ || pixels.width < 1 || pixels.height < 1) {
    logMessage(LogPriority::Warn, "view", "the window keeps its size of %gx%g (asked %gx%g)",
               frameSize().width, frameSize().height, pixels.width, pixels.height);
    return;
  }
  // Pixels per point: at a scale of 2, asking for 1280 pixels sets a width of 640 points.
  const Vec2 scale = windowPointToPixel(1, 1);
  SDL_SetWindowSize(window_, static_cast<int>(pixels.width / scale.x),
                    static_cast<int>(pixels.height / scale.y));
  // A size the program asks for is the shape from now on.
  shape_ = lastWindowPoints_ = windowPoints();
  // Takes the size the device reports, which may differ from the one asked for through rounding or
  // the window system's limits.
  followWindowSize();
}

Vec2 DesktopView::windowPointToPixel(float x, float y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const Size pixels = frameSize();
  // A window without an area gives no ratio; the point passes through as if the scale were 1,
  // which also avoids dividing by zero.
  if (width <= 0 || height <= 0) return {x, y};
  return {x * pixels.width / static_cast<float>(width),
          y * pixels.height / static_cast<float>(height)};
}

uint32_t DesktopView::windowId() const {
  return SDL_GetWindowID(window_);
}

RenderDevice* DesktopView::renderDevice() {
  return device_.get();
}

void DesktopView::present() {
  device_->present();
}

void DesktopView::pollEvents() {
  // A handler may drop this view (a new one set on the scene manager).
  RefPtr<View> keep(this);
  SDL_Event event;
  const uint32_t id = windowId();
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT) {
      // Windows closed earlier leave their last events behind.
      if (event.window.windowID != id) continue;
      if (event.window.event == SDL_WINDOWEVENT_RESIZED)
        keepShape(
            Size(static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)));
      // SDL sends this for sizes set by the program as well as by the user, so the corrections of
      // keepShape() reach the frame size too.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) followWindowSize();
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        // The rest of the queue is still drained; DesktopLoop checks isOpen() after polling and
        // runs no further frame.
        open_ = false;
        SceneManager::instance().endMainLoop();
      }
    }
    // This window's own events go on to the translator as well, after the size has been brought up
    // to date.
    input_->handle(event);
  }
}

}  // namespace engine
