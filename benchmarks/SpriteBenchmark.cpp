// Engine overhead against plain SDL: the same sprites, textures and renderer, drawn once by
// the engine's frame (scene, scheduler, renderer, SdlRenderDevice) and once by a hand-written
// loop of SDL_RenderGeometry calls, frames interleaved so both see the same machine state.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "EngineSprites.h"
#include "MonotonicClock.h"
#include "PlainSprites.h"
#include "PresentTimingView.h"
#include "SpriteMotion.h"
#include "engine/assets/TextureCache.h"
#include "engine/platform/DesktopView.h"
#include "engine/platform/SdlRenderDevice.h"
#include "engine/scene/SceneManager.h"

namespace {

// The defaults give 330 frames, of which the last 300 are measured.
struct Options {
  int sprites = 200;
  int frames = 300;
  int warmup = 30;
  int textures = 4;
  bool window = false;
};

void usage() {
  std::puts(
      "sprite_benchmark [--sprites N] [--frames F] [--warmup W] [--textures K] [--window]\n"
      "  Draws N rotating, scaling, fading 100x100 sprites at 640x960 through the engine and\n"
      "  through a plain SDL loop, F measured frames each after W warm-up frames, the sprites\n"
      "  cycling through K textures (K > 1: neighbours never share a texture, so the engine\n"
      "  cannot merge draws). Headless unless --window and a display exists.");
}

// Stops at the first bad argument, prints the usage and returns false, which main turns into exit
// code 2. Asking for help ends the program with 0 instead.
bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Reads the argument after the option and moves i on, so the loop does not take the value for
    // an option. It fails when no argument is left.
    auto number = [&](int& out, int minimum) {
      if (i + 1 >= argc) return false;
      char* end = nullptr;
      const long value = std::strtol(argv[++i], &end, 10);
      // The whole text must be a number: "12x" stops at the x and is refused. The upper limit also
      // catches values too large for a long, which strtol returns as its maximum, and keeps the
      // cast to int within range.
      if (*end != '\0' || value < minimum || value > 1000000) return false;
      out = static_cast<int>(value);
      return true;
    };
    bool ok = true;
    if (arg == "--sprites") {
      ok = number(options.sprites, 1);
    } else if (arg == "--frames") {
      ok = number(options.frames, 1);
    } else if (arg == "--warmup") {
      ok = number(options.warmup, 0);
    } else if (arg == "--textures") {
      ok = number(options.textures, 1);
    } else if (arg == "--window") {
      options.window = true;
    } else if (arg == "--help" || arg == "-h") {
      usage();
      std::exit(0);
    } else {
      ok = false;
    }
    if (!ok) {
      // arg is still the option's name here, even when its value was at fault.
      std::fprintf(stderr, "sprite_benchmark: bad argument %s\n", arg.c_str());
      usage();
      return false;
    }
  }
  return true;
}

// Takes a copy because sorting changes the order. An even count averages the two middle values: 2,
// 4, 6 and 8 give 5. A few stalled frames hardly move the result, as they would a mean. No samples
// give 0.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One entry per measured frame in each list, in milliseconds. submit is a part of draw, so it is
// left out of total: 1 ms of update, 2 of submitting and 5 of drawing make 6, not 8.
struct Samples {
  std::vector<double> update;
  std::vector<double> submit;
  std::vector<double> draw;
  std::vector<double> total;
  // Seconds: the update, the CPU's part of drawing, and drawing with present and the GPU.
  void add(double updateSeconds, double submitSeconds, double drawSeconds) {
    update.push_back(updateSeconds * 1000);
    submit.push_back(submitSeconds * 1000);
    draw.push_back(drawSeconds * 1000);
    total.push_back((updateSeconds + drawSeconds) * 1000);
  }
};

// Largest channel difference and the share of pixels that differ by more than 8 levels.
void compare(const engine::Image& a, const engine::Image& b, int& largest, double& share) {
  largest = 0;
  size_t differing = 0;
  // Pictures of different size, or empty ones, cannot be compared pixel by pixel and are reported
  // as entirely different.
  if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) {
    largest = 255;
    share = 1;
    return;
  }
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    int pixel = 0;
    // The pixel's difference is the largest of its three colour channels; alpha is skipped. A
    // pixel that is 9 levels off in green alone counts as differing, one that is 8 off does not.
    for (size_t c = 0; c < 3; ++c) pixel = std::max(pixel, std::abs(a.rgba[i + c] - b.rgba[i + c]));
    largest = std::max(largest, pixel);
    differing += pixel > 8;
  }
  share = static_cast<double>(differing) / static_cast<double>(a.rgba.size() / 4);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return 2;
  engine::SceneManager& manager = engine::SceneManager::instance();
  // The last argument asks for a hidden view, so it is the opposite of the window option.
  engine::DesktopView* desktopView =
      engine::DesktopView::create("sprite benchmark", {640, 960}, !options.window);
  if (!desktopView) return 1;
  bench::PresentTimingView* view = bench::PresentTimingView::create(desktopView);
  // The manager gets the wrapper, not the desktop view, so its calls to present pass the clock.
  // The render device is still taken from the desktop view, which has the SDL accessors.
  manager.setView(view);
  manager.setDesignResolution({640, 960});
  manager.setFrameInterval(1.0 / 60);
  engine::SdlRenderDevice& device = *desktopView->sdlRenderDevice();

  std::vector<engine::Texture*> textures;
  std::vector<SDL_Texture*> sdlTextures;
  for (int k = 0; k < options.textures; ++k) {
    // Each texture needs a key of its own in the cache, or later ones could return an earlier
    // picture.
    engine::Texture* texture = engine::TextureCache::instance().addImage(
        bench::spriteImage(k), "sprite" + std::to_string(k));
    textures.push_back(texture);
    // Both loops draw from the same device textures, so upload and format cannot favour either.
    sdlTextures.push_back(device.sdlTexture(texture->deviceTexture(device)));
  }
  // The update reads the manager's design size, and the plain loop is given the same 640 by 960,
  // so both place the sprites alike.
  bench::EngineSprites engineSprites(options.sprites, textures);
  bench::PlainSprites plain(device.sdlRenderer(), sdlTextures, options.sprites, {640, 960});

  Samples engineSamples;
  Samples plainSamples;
  const int frames = options.warmup + options.frames;
  int frame = 0;
  // Closing the window ends the loop early; the medians then cover fewer frames, and the printed
  // count comes from the samples actually taken.
  for (; frame < frames && view->isOpen() && !manager.isMainLoopEnded(); ++frame) {
    // Events are handled before the clock is read, so they count for neither side.
    view->pollEvents();
    const bool measured = frame >= options.warmup;

    const double engineStart = bench::monotonicSeconds();
    // Runs the update, the drawing and the present in one call, so the times in between come from
    // the update's end and the wrapper. If the update ends at 1 ms, present starts at 3 and finish
    // returns at 8, the row gets 1, 2 and 7, with a total of 8.
    engineSprites.stepFrame();
    // Belongs to the timed part here and in the plain half, so work left over from one is not
    // charged to the other.
    device.finish();
    const double engineEnd = bench::monotonicSeconds();
    if (measured)
      engineSamples.add(engineSprites.updateEnd() - engineStart,
                        view->presentStart() - engineSprites.updateEnd(),
                        engineEnd - engineSprites.updateEnd());

    const double plainStart = bench::monotonicSeconds();
    // The same frame number as the engine's own counter, so both halves draw the same picture.
    plain.update(frame);
    const double plainUpdated = bench::monotonicSeconds();
    plain.draw();
    const double plainSubmitted = bench::monotonicSeconds();
    SDL_RenderPresent(device.sdlRenderer());
    device.finish();
    const double plainEnd = bench::monotonicSeconds();
    if (measured)
      plainSamples.add(plainUpdated - plainStart, plainSubmitted - plainUpdated,
                       plainEnd - plainUpdated);
  }
  // Copied before the comparison drives the same renderer again, so the counts belong to a frame
  // of the loop.
  const engine::Renderer::Stats stats = manager.renderer().stats();

  // Same picture? The engine's next frame against the plain loop's of the same frame.
  engine::Image engineImage = engineSprites.drawForComparison();
  // The loop leaves frame one past the last one drawn: after 330 frames it is 330, while the
  // engine's sprites stand at 329. The engine's picture had to be read first, because this draw
  // clears the same renderer.
  plain.update(frame - 1);
  plain.draw();
  const engine::Image plainImage = plain.readPixels();
  int largest = 0;
  double share = 0;
  compare(engineImage, plainImage, largest, share);

  const engine::Size pixels = view->frameSize();
  std::printf(
      "sprite benchmark: %d sprites of 100x100 (rotated, scaled, alpha-blended) cycling through "
      "%d textures, %gx%g pixels, %s video, %s renderer; median of %d frames after %d warm-up\n\n",
      options.sprites, options.textures, pixels.width, pixels.height, SDL_GetCurrentVideoDriver(),
      device.driverName(), static_cast<int>(engineSamples.total.size()), options.warmup);
  std::printf(
      "| ms per frame (median) | update | draw, CPU part | draw with present and GPU | "
      "frame |\n|---|---|---|---|---|\n");
  auto row = [](const char* name, const Samples& s) {
    std::printf("| %s | %.3f | %.3f | %.3f | %.3f |\n", name, median(s.update), median(s.submit),
                median(s.draw), median(s.total));
  };
  row("engine", engineSamples);
  row("plain SDL", plainSamples);
  auto ratio = [](const std::vector<double>& a, const std::vector<double>& b) {
    const double denominator = median(b);
    // A median of 0, as with no samples, gives a ratio of 0 instead of a division by zero.
    // Otherwise 3 ms against 2 ms prints as 1.50x.
    return denominator > 0 ? median(a) / denominator : 0;
  };
  std::printf("| engine / plain | %.2fx | %.2fx | %.2fx | %.2fx |\n\n",
              ratio(engineSamples.update, plainSamples.update),
              ratio(engineSamples.submit, plainSamples.submit),
              ratio(engineSamples.draw, plainSamples.draw),
              ratio(engineSamples.total, plainSamples.total));
  // share is a fraction, so 0.0025 is printed as 0.250%. The sprite count shown is the renderer's
  // number of commands, not the option's value, which lets the reader see how many of them were
  // merged into draw calls.
  std::printf(
      "engine: %d draw calls for %d sprites a frame; pictures: largest channel difference %d, "
      "%.3f%% of pixels differ by more than 8 levels\n",
      stats.drawCalls, stats.commands, largest, share * 100);
  return 0;
}
