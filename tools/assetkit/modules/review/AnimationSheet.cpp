/*
 * Plays each row's scene on the EngineStage clock and pastes cropped, captioned captures into one
 * grid. draw() shows a freshly built scene per row, then moves forward through that row's moments,
 * keeping its own count of the time used by stepping and capturing. Captions are printed from that
 * count, not from the moment asked for.
 */
#include "modules/review/AnimationSheet.h"

#include <algorithm>
#include <cstdio>

#include "draw/Lettering.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "modules/review/EngineStage.h"

namespace animationSheet {
namespace {
constexpr int kLabel = 34;
}  // namespace

engine::Animate* frames(const std::string& prefix, int count, double delay, bool backwards) {
  engine::Animation* animation = engine::Animation::create(delay, 1);
  for (int i = 0; i < count; ++i)
    animation->addSpriteFrameWithFile(prefix + std::to_string(backwards ? count - 1 - i : i) +
                                      ".png");
  return engine::Animate::create(animation);
}

Canvas draw(EngineStage& stage, const std::string& shotName, const Crop& crop,
            const std::vector<Row>& rows) {
  // The first row sets the column count, so rows must not be empty and no later row may have fewer
  // moments.
  const int moments = static_cast<int>(rows.front().moments.size());
  const double cellWidth = crop.width * crop.scale, cellHeight = crop.height * crop.scale + kLabel;
  Canvas sheet(static_cast<int>(cellWidth * moments),
               static_cast<int>(cellHeight * static_cast<double>(rows.size())));
  cairo_set_source_rgb(sheet.cr(), 1, 1, 1);
  cairo_paint(sheet.cr());
  const lettering::Style label{
      .size = 15, .top = Rgb{0.15, 0.1, 0.1}, .bottom = Rgb{0.15, 0.1, 0.1}, .rimWidth = 0};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    stage.show(rows[row].build());
    double now = EngineStage::kFrame;
    for (int i = 0; i < moments; ++i) {
      // Rounds the gap to whole frames, less one because the capture is counted as a frame too. If
      // a frame were 1/60 s, a first moment of 0.5 would give 29 - 1 = 28 steps, and the capture
      // would bring now to 0.5.
      const int steps =
          static_cast<int>((rows[row].moments[i] - now) / EngineStage::kFrame + 0.5) - 1;
      if (steps > 0) stage.step(steps);
      const Canvas shot =
          stage.capture(shotName + "-" + std::to_string(static_cast<int>(row) * moments + i));
      now += (std::max(steps, 0) + 1) * EngineStage::kFrame;
      const double x = i * cellWidth, top = static_cast<double>(row) * cellHeight + kLabel;
      // The clip must be undone before the caption is drawn, since the caption lies above the
      // clipped area.
      cairo_save(sheet.cr());
      cairo_rectangle(sheet.cr(), x, top, cellWidth, cellHeight - kLabel);
      cairo_clip(sheet.cr());
      sheet.paintCanvas(shot, x - crop.x * crop.scale, top - rows[row].cropY * crop.scale,
                        crop.scale);
      cairo_restore(sheet.cr());
      char text[48];
      std::snprintf(text, sizeof text, "%s, %.1f s", rows[row].name, now);
      lettering::drawCentred(sheet.cr(), text, x + cellWidth / 2, top - kLabel / 2.0, label);
    }
  }
  return sheet;
}

}  // namespace animationSheet
