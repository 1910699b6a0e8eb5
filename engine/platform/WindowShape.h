#pragma once

#include "engine/base/Vec2.h"

namespace engine {

// Window sizes (in screen points) that keep a shape, such as the design space's.

// The largest window of the shape within the share (0 to 1) of the area on both sides.
Size windowFittingArea(Size shape, Size area, float share);

// The player dragged the window from one size to another: the size of the shape nearest to
// it. The side they changed more (relative to its length) stays and the other follows; what
// would not fit in the area shrinks, shape kept, until it does. A size within a point of the
// shape comes back as it is, so that correcting never chases rounding.
Size windowKeepingShape(Size shape, Size before, Size dragged, Size area);

}  // namespace engine
