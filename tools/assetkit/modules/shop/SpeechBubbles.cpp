#include <cmath>
#include <span>
#include <string>

#include "draw/Canvas.h"
#include "draw/Lettering.h"
#include "draw/Paint.h"
#include "draw/Shapes.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"
#include "modules/shop/ShopGreetings.h"

namespace {
// The bubble stands at design (274, 376), between the two characters: its tail points up to
// the face of the one who speaks (the child up on the right, the cook up on the left).
constexpr int kWidth = 320, kHeight = 236;
constexpr double kBodyTop = 44;
// The body leans left in its picture, so that it leaves the child's legs, right of it, in view.
constexpr double kBodyX = 150, kBodyY = (kBodyTop + kHeight) / 2.0 + 2;
constexpr double kBodyRx = 140, kBodyRy = 88;

enum class Speaker { child, cook };

// A point just inside the body's top edge at x, where the tail's root may start.
double rootY(double x) {
  const double across = (x - kBodyX) / kBodyRx;
  return kBodyY - kBodyRy * std::sqrt(1 - across * across) + 14;
}

void bubbleShape(cairo_t* cr, Speaker speaker) {
  const bool right = speaker == Speaker::child;
  const double root = right ? 214 : 84, tip = right ? 300 : 40;
  shape::blob(cr, kBodyX, kBodyY, kBodyRx, kBodyRy, 9, 0.025);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, root - 34, rootY(root - 34));
  cairo_curve_to(cr, root - 10, kBodyTop - 10, tip - (right ? 20 : -20), 18, tip, 4);
  cairo_curve_to(cr, root + (right ? 10 : 0), 40, root + 10, kBodyTop + 10, root + 34,
                 rootY(root + 34));
  cairo_close_path(cr);
}

Canvas bubble(Speaker speaker, std::span<const char* const> lines, Rgb ink) {
  Canvas canvas(kWidth, kHeight);
  cairo_t* cr = canvas.cr();
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  bubbleShape(cr, speaker);
  paint::outline(cr, 12);
  paint::fillVertical(cr, palette::kWhite, palette::kCream);
  cairo_new_path(cr);
  const double middle = (kBodyTop + kHeight) / 2.0 + 4;
  const double first = middle - (lines.size() - 1) * 23.0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool headline = lines.size() > 2 && i == 0;
    lettering::drawCentred(cr, lines[i], kBodyX, first + i * 46.0,
                           {.size = headline ? 44.0 : 30.0,
                            .top = ink.shade(0.25),
                            .bottom = ink.shade(-0.1),
                            .rimWidth = 4});
  }
  return canvas;
}

void writeSpeechBubbles(AssetOutput& output) {
  output.writePng("scenes/shop/pop-up-2.png",
                  bubble(Speaker::child, shop::kChildGreeting, palette::kTangerine));
  output.writePng("scenes/shop/pop-up-1.png",
                  bubble(Speaker::cook, shop::kCookGreeting, palette::kBubblegum));
}

const ModuleRegistration kRegistration("shop-speech-bubbles", writeSpeechBubbles);
}  // namespace
