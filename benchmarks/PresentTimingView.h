#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/View.h"

namespace bench {

// Passes everything to the desktop view and notes when the frame is handed to present, which
// splits the engine's drawing into its CPU part (tree, renderer, SDL calls) and the rest.
class PresentTimingView : public engine::View {
 public:
  static PresentTimingView* create(engine::View* inner);

  void setFrameSize(engine::Size pixels) override;
  engine::RenderDevice* renderDevice() override { return inner_->renderDevice(); }
  void present() override;
  void pollEvents() override;
  bool isOpen() const override { return inner_->isOpen(); }
  double presentStart() const { return presentStart_; }

 private:
  explicit PresentTimingView(engine::View* inner);

  engine::RefPtr<engine::View> inner_;
  double presentStart_ = 0;
};

}  // namespace bench
