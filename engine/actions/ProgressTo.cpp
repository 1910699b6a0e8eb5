/*
 * Blends a progress bar's percentage between the value read at start and the target.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/actions/Interpolation.h"
#include "engine/base/Log.h"
#include "engine/scene/ProgressBar.h"

namespace engine {

ProgressTo* ProgressTo::create(double duration, float percentage) {
  return autoreleased(new ProgressTo(duration, percentage));
}

void ProgressTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  if (auto* bar = dynamic_cast<ProgressBar*>(target)) {
    startPercentage_ = bar->percentage();
  } else {
    // The action still runs for its full duration on such a node, changing nothing.
    logMessage(LogPriority::Error, "actions", "ProgressTo runs on a progress bar only");
  }
}

void ProgressTo::update(double t) {
  // The cast gives null for a null target and for another node type.
  if (auto* bar = dynamic_cast<ProgressBar*>(target_))
    bar->setPercentage(interpolate(startPercentage_, targetPercentage_, t));
}

}  // namespace engine
