#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/View.h"

struct SDL_Window;

namespace engine {

class SdlEventTranslator;
class SdlRenderDevice;

// The desktop's view: an SDL window with a GL renderer. Windowed and resizable when a display
// can be opened; offscreen (the same GL drawing, no display) when asked or when none can be.
// Its frame size is the renderer's output in pixels and follows the window.
class DesktopView : public View {
 public:
  // frameSize: the window in pixels. Null (logged) when no window or renderer can be made.
  static DesktopView* create(const std::string& name, Size frameSize, bool headless);

  bool isOffscreen() const { return offscreen_; }
  // Resizes a window on a display; an offscreen window keeps the size it was made with.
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
  bool open(Size frameSize, bool headless);
  bool createWindow(Size frameSize, bool hidden);
  void followWindowSize();

  SDL_Window* window_ = nullptr;
  std::unique_ptr<SdlRenderDevice> device_;
  std::unique_ptr<SdlEventTranslator> input_;
  bool videoStarted_ = false;
  bool offscreen_ = false;
  bool open_ = true;
};

}  // namespace engine
