#pragma once

#include <optional>
#include <string>

namespace engine {

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The size a PNG file announces in its header, read from its first and last bytes without
// decoding anything: what a file from outside is checked by before a decoder sees it. Nothing
// when the file is no PNG, announces no size, or does not end where a whole PNG ends.
std::optional<PixelSize> readPngSize(const std::string& path);

}  // namespace engine
