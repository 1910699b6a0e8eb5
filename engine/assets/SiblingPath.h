#pragma once

#include <string>

namespace engine {

// Files named inside a data file (a particle image, a sheet's texture) lie beside it first:
// returns the path of name in ownerFile's folder when that file exists, otherwise name
// itself for the search paths. Empty name stays empty.
std::string siblingPath(const std::string& ownerFile, const std::string& name);

// True when siblingPath would find a file, without logging a miss.
bool siblingExists(const std::string& ownerFile, const std::string& name);

}  // namespace engine
