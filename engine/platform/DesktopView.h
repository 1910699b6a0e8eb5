#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/View.h"

struct SDL_Window;

namespace engine {

class SdlEventTranslator;
class SdlRenderDevice;

// How a desktop view's window opens.
struct DesktopWindowOptions {
  // Empty: the view's name.
  std::string title;
  // The window in pixels; when fitted to the screen, only its shape.
  Size frameSize{640, 960};
  // On a display, as large as fits in kScreenShare of the screen's usable area, in the shape
  // of frameSize (screen points: a high-DPI screen gives more pixels); offscreen or headless
  // exactly frameSize, so that such runs draw the same pixels on every machine.
  bool fitToScreen = false;
  // The player's resizes keep the shape the window opened with (not while maximised or full
  // screen, where the window system decides).
  bool keepShape = false;
  bool headless = false;
};

// The desktop's view: an SDL window with a GL renderer. Windowed and resizable when a display
// can be opened; offscreen (the same GL drawing, no display) when asked or when none can be.
// Its frame size is the renderer's output in pixels and follows the window.
class DesktopView : public View {
 public:
  // Leaves room for the window's frame and the desktop's panels.
  static constexpr float kScreenShare = 0.9f;

  // Null (logged) when no window or renderer can be made.
  static DesktopView* create(const std::string& name, const DesktopWindowOptions& window);
  // A window of frameSize pixels, titled with the name.
  static DesktopView* create(const std::string& name, Size frameSize, bool headless);

  bool isOffscreen() const { return offscreen_; }
  // Resizes a window on a display, and that is the shape it keeps from then on; an offscreen
  // window keeps the size it was made with.
  void setFrameSize(Size pixels) override;
  RenderDevice* renderDevice() override;
  SdlRenderDevice* sdlRenderDevice() const { return device_.get(); }
  void present() override;
  void pollEvents() override;
  bool isOpen() const override { return open_; }
  // SDL window coordinates (points on a high-DPI screen) to frame pixels.
  Vec2 windowPointToPixel(float x, float y) const;
  // SDL's id of the window; window events of other windows are not this view's.
  uint32_t windowId() const;

 private:
  DesktopView(const std::string& name, Size frameSize);
  ~DesktopView() override;
  bool open(const DesktopWindowOptions& options);
  // In screen points.
  Size windowSizeFittingScreen(Size shape) const;
  bool createWindow(const std::string& title, Size points, bool hidden);
  void followWindowSize();
  Size windowPoints() const;
  // After the window was resized to these points.
  void keepShape(Size points);

  SDL_Window* window_ = nullptr;
  bool keepsShape_ = false;
  // In screen points: the shape kept, and the size before the latest resize.
  Size shape_;
  Size lastWindowPoints_;
  std::unique_ptr<SdlRenderDevice> device_;
  std::unique_ptr<SdlEventTranslator> input_;
  bool videoStarted_ = false;
  bool offscreen_ = false;
  bool open_ = true;
};

}  // namespace engine
