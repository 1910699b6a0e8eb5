#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A box of pixels, from the top left; right and bottom lie just past it.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};

// Decoded pixels: RGBA, 8 bits a channel, straight alpha, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
  // Every alpha is 255, as the decoder found; false when unknown. Such a picture drawn at full
  // opacity needs no blending, which a software rasteriser pays for in every pixel.
  bool opaque = false;
  // Every pixel is the same, as the decoder found: then the nearest texel is what filtering
  // between texels gives too, for a quarter of the reads.
  bool oneColour = false;
  // The box round every pixel that is not wholly clear, as the decoder found; unknown (the
  // whole picture) when not set.
  std::optional<PixelBox> visibleArea;
  // The largest box of wholly opaque pixels, as the decoder found, in a picture that is not
  // opaque throughout; unknown when not set. What it covers hides whatever was drawn before.
  std::optional<PixelBox> opaqueArea;

  bool empty() const { return width <= 0 || height <= 0; }
  uint32_t pixel(int x, int y) const;  // 0xRRGGBBAA
  // Sets opaque, oneColour, visibleArea and opaqueArea from the pixels, and gives the clear
  // pixels beside
  // visible ones the colour around them; decoders call it once they have the pixels.
  void findTraits();

 private:
  size_t offsetOf(int x, int y) const;
  bool holdsEveryPixel() const;
  // Gives clear pixels beside visible ones their colour; the box round the visible ones.
  PixelBox colourClearEdges();
  bool everyPixelOpaque() const;
  PixelBox largestOpaqueBox() const;
  bool everyPixelSame() const;
};

// What a decode on another thread gives back: no pixels and the reason when it failed.
struct DecodedImage {
  Image image;
  std::string error;
};

// Codecs live in the platform layer; these return false (and log) on failure.
bool decodeImageFile(const std::string& path, Image& out);
// Quiet form, safe on any thread: PNG only, since other formats go through SDL, whose error
// text is kept per thread and never freed for threads it did not make. The reason for a
// failure goes into error.
bool decodeImageFile(const std::string& path, Image& out, std::string& error);
// The size in the header of a file whose format can be sized without decoding it (PNG);
// false for any other file, which is decoded on the thread that needs it.
bool readImageSize(const std::string& path, int& width, int& height);
bool decodeImageMemory(const void* data, size_t size, Image& out);
bool encodePngFile(const Image& image, const std::string& path);

}  // namespace engine
