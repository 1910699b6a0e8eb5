#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The file names that data files themselves name: the textures of particle and sprite-sheet
// plists, and the images, fonts and particles of scene-editor files.
struct DataReference {
  std::filesystem::path from;  // the data file that names it
  std::string name;
};

std::vector<DataReference> plistReferences(const std::filesystem::path& plistFile);
std::vector<DataReference> sceneFileReferences(const std::filesystem::path& sceneFile);
