#pragma once

#include "engine/scene/View.h"
#include "support/RecordingRenderDevice.h"

namespace engine {

// A view whose frames go to a recording device.
class RecordingView : public View {
 public:
  static RecordingView* create(Size frame = {640, 960}) {
    auto* view = new RecordingView(frame);
    view->autorelease();
    return view;
  }
  RenderDevice* renderDevice() override { return &device; }

  RecordingRenderDevice device;

 private:
  explicit RecordingView(Size frame) : View("recording", frame), device(frame) {}
};

}  // namespace engine
