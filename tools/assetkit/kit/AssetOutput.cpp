/*
 * Resolves relative names against the run's folders and sends each write through writeFile, which
 * creates missing folders and refuses a path already written. Problems go to reportError, which
 * prints and counts them, so one bad asset need not stop the rest.
 */
#include "kit/AssetOutput.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "draw/Canvas.h"

AssetOutput::AssetOutput(std::filesystem::path dataDir, std::filesystem::path artDir,
                         std::filesystem::path sourcesDir, std::filesystem::path scratchDir)
    : dataDir_(std::move(dataDir)),
      artDir_(std::move(artDir)),
      sourcesDir_(std::move(sourcesDir)),
      scratchDir_(std::move(scratchDir)) {}

// The path must be relative: joining an absolute one would drop the data folder.
void AssetOutput::writeData(const std::string& relativePath, const std::string& bytes) {
  writeFile(dataDir_ / relativePath, bytes);
}

void AssetOutput::writePng(const std::string& relativePath, const Canvas& canvas) {
  writeData(relativePath, canvas.pngBytes());
}

void AssetOutput::writeArt(const std::string& relativePath, const Canvas& canvas) {
  writeFile(artDir_ / relativePath, canvas.pngBytes());
}

void AssetOutput::copySource(const std::string& sourcePath, const std::string& relativePath) {
  std::ifstream in(sourcesDir_ / sourcePath, std::ios::binary);
  if (!in) {
    reportError("cannot read source " + (sourcesDir_ / sourcePath).string());
    return;
  }
  std::ostringstream bytes;
  // An empty source sets the stream's fail bit, but its text is still empty, so an empty file is
  // written.
  bytes << in.rdbuf();
  writeData(relativePath, bytes.str());
}

std::filesystem::path AssetOutput::scratchFile(const std::string& name) const {
  std::string flat = name;
  // Flattens the name so that no subfolder is needed: "ui/icons/a.png" becomes "ui_icons_a.png".
  for (char& c : flat)
    if (c == '/') c = '_';
  return scratchDir_ / flat;
}

std::filesystem::path AssetOutput::dataPath(const std::string& relativePath) const {
  return dataDir_ / relativePath;
}

void AssetOutput::reportError(const std::string& message) {
  std::cerr << "assetkit: " << message << "\n";
  ++errors_;
}

void AssetOutput::writeFile(const std::filesystem::path& path, const std::string& bytes) {
  // The path is recorded before the write, so a failed attempt also blocks a second one in the
  // same run.
  if (!written_.insert(path).second) {
    reportError("written twice in one run: " + path.string());
    return;
  }
  // The error code keeps create_directories from throwing. If the folder is missing, the open
  // below fails, write then does nothing, and the check at the end reports it.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) reportError("cannot write " + path.string());
}
