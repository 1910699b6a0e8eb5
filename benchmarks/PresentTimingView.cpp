/*
 * Wraps another view, forwards the calls to it and records when present begins. The base class
 * keeps its own frame size, so it is copied from the inner view after each call that may change
 * it.
 */
#include "PresentTimingView.h"

#include "MonotonicClock.h"

namespace bench {

PresentTimingView* PresentTimingView::create(engine::View* inner) {
  auto* view = new PresentTimingView(inner);
  view->autorelease();
  return view;
}

PresentTimingView::PresentTimingView(engine::View* inner)
    : View(inner->name(), inner->frameSize()), inner_(inner) {}

void PresentTimingView::setFrameSize(engine::Size pixels) {
  inner_->setFrameSize(pixels);
  // Takes the size the inner view reports, which may differ from the one requested.
  View::setFrameSize(inner_->frameSize());
}

void PresentTimingView::present() {
  presentStart_ = monotonicSeconds();
  inner_->present();
}

void PresentTimingView::pollEvents() {
  inner_->pollEvents();
  // The window may have been resized.
  View::setFrameSize(inner_->frameSize());
}

}  // namespace bench
