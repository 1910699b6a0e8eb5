/*
 * Composes two flat preview pictures straight from data images, without the engine. Each preview
 * function makes its own Screen, places images from back to front, since later ones paint over
 * earlier ones, and writes the finished canvas as art. The size returned by one placement
 * positions the images that belong on it. The module is registered for the review stage.
 */
#include <string>

#include "draw/Canvas.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
// A 640 x 960 screen on which data images are placed as the game places them: by their
// centre, in design points with the origin at the bottom left.
class Screen {
 public:
  explicit Screen(AssetOutput& output) : output_(output) {
    cairo_set_source_rgb(canvas_.cr(), 0.55, 0.75, 0.6);
    cairo_paint(canvas_.cr());
  }

  // Returns the image's size so that children can be placed inside it.
  std::pair<int, int> place(const std::string& image, double x, double y, double scale = 1) {
    const Canvas picture = Canvas::fromPngFile(output_.dataPath(image));
    if (!picture.isValid()) {
      output_.reportError("preview: cannot read " + image);
      // With a zero size the offsets computed from it vanish, so the dependent images gather round
      // the parent's centre and the preview is still written.
      return {0, 0};
    }
    // The canvas takes the top left corner with y running down, so y is flipped and half the
    // scaled size taken off. A 100 x 50 image at (320, 480) and scale 1 lands at (270, 455).
    canvas_.paintCanvas(picture, x - picture.width() * scale / 2,
                        960 - y - picture.height() * scale / 2, scale);
    return {picture.width(), picture.height()};
  }

  const Canvas& canvas() const { return canvas_; }

 private:
  AssetOutput& output_;
  Canvas canvas_{640, 960};
};

void previewAdLoading(AssetOutput& output) {
  Screen screen(output);
  screen.place("misc/Adloading/bg.png", 320, 480);
  // The board sits 13% of the screen's height above the middle, at 604.8.
  const double boardX = 320, boardY = 480 + 960 * 0.13;
  const auto [bw, bh] = screen.place("misc/Adloading/textBg.png", boardX, boardY);
  screen.place("misc/Adloading/pub.png", boardX, boardY + bh * 0.257);
  screen.place("misc/Adloading/title.png", boardX, boardY - bh * 0.037);
  screen.place("misc/Adloading/bar.png", 320, 480 - 960 * 0.34);
  screen.place("misc/Adloading/strip.png", 320, 480 - 960 * 0.34);
  output.writeArt("preview-ad-loading.png", screen.canvas());
}

void previewCoins(AssetOutput& output) {
  Screen screen(output);
  screen.place("scenes/cleaning/bg-back-part.png", 79, 758);
  const auto [pw, ph] = screen.place("misc/coins/popup.png", 320, 480);
  // The popup's bottom left corner, from which its texts are measured.
  const double left = 320 - pw / 2.0, bottom = 480 - ph / 2.0;
  screen.place("misc/coins/text/congrats.png", left + pw / 2.0, bottom + ph / 2.0 + 46, 0.8078);
  screen.place("misc/coins/text/youEarn.png", left + pw / 2.0, bottom + ph / 2.0);
  // The step scenes scale their coin layer by 0.85 about the screen's centre.
  const double layerScale = 0.85;
  // The basket's place (52, 940) in the coin layer comes out at (92.2, 871) on the screen.
  const double basketX = 320 + (52 - 320) * layerScale, basketY = 480 + (940 - 480) * layerScale;
  const auto [bw, bh] = screen.place("misc/coins/basket/basket.png", basketX, basketY, layerScale);
  // The bar's centre is given from the basket's bottom left corner. Taking off half the basket's
  // unscaled size makes it an offset from the centre, which then shrinks with the layer.
  screen.place("misc/coins/basket/bar.png", basketX + (76.5 - bw / 2.0) * layerScale,
               basketY + (11.5 - bh / 2.0) * layerScale, layerScale);
  screen.place("misc/home.png", 80, 60);
  screen.place("misc/next.png", 560, 60);
  screen.place("misc/soundOn.png", 76, 140);
  screen.place("scenes/cleaning/item-grid.png", 580, 480);
  output.writeArt("preview-step-frame.png", screen.canvas());
}

void writeLayoutPreviews(AssetOutput& output) {
  previewAdLoading(output);
  previewCoins(output);
}

const ModuleRegistration kRegistration("layout-previews", writeLayoutPreviews,
                                       AssetModule::Stage::review);
}  // namespace
