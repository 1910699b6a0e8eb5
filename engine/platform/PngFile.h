#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

// PNG read with libpng straight into the renderer's layout (any PNG becomes RGBA rows in
// place), without logging and without SDL (whose error text is per thread and never freed
// for threads it did not make), so that worker threads can use it.
bool isPngFile(const std::string& path);
bool readPngSize(const std::string& path, int& width, int& height, std::string& error);
bool decodePngFile(const std::string& path, Image& out, std::string& error);

}  // namespace engine
