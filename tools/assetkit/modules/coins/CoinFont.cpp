#include "draw/Lettering.h"
#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

#include <fstream>
#include <iterator>

namespace {
// The coin label's font, a free rounded face, shipped with its licence beside it.
void writeFont(AssetOutput& output) {
  std::ifstream font(lettering::kFontFile, std::ios::binary);
  if (!font) {
    output.reportError(std::string("cannot read ") + lettering::kFontFile +
                       " (install fonts-comfortaa)");
    return;
  }
  output.writeData(
      "misc/coins/fonts/ARLRDBD_0.TTF",
      std::string(std::istreambuf_iterator<char>(font), std::istreambuf_iterator<char>()));
  output.copySource("fonts/OFL.txt", "misc/coins/fonts/OFL.txt");
}

const ModuleRegistration kRegistration("coins-font", writeFont);
}  // namespace
