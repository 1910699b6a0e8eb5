#pragma once

#include <filesystem>
#include <set>
#include <string>

class Canvas;

// Where a kit run writes: the game's data folder, the art review folder and a scratch folder
// for intermediate files (speech and wave files before encoding). Paths given to the write
// calls are relative to the data folder ("coins/popup.png") or the art folder.
class AssetOutput {
 public:
  AssetOutput(std::filesystem::path dataDir, std::filesystem::path artDir,
              std::filesystem::path sourcesDir, std::filesystem::path scratchDir);

  void writeData(const std::string& relativePath, const std::string& bytes);
  void writePng(const std::string& relativePath, const Canvas& canvas);
  void writeArt(const std::string& relativePath, const Canvas& canvas);
  // Copies a file kept in the kit's sources folder into the data folder unchanged.
  void copySource(const std::string& sourcePath, const std::string& relativePath);

  // A scratch file path, unique for the given name within this run.
  std::filesystem::path scratchFile(const std::string& name) const;
  std::filesystem::path dataPath(const std::string& relativePath) const;
  const std::filesystem::path& dataDir() const { return dataDir_; }
  const std::filesystem::path& sourcesDir() const { return sourcesDir_; }
  const std::filesystem::path& artDir() const { return artDir_; }

  // A module that could not make a file reports it here; the run then fails at the end.
  void reportError(const std::string& message);
  int errorCount() const { return errors_; }
  int writtenCount() const { return static_cast<int>(written_.size()); }

 private:
  void writeFile(const std::filesystem::path& path, const std::string& bytes);

  std::filesystem::path dataDir_;
  std::filesystem::path artDir_;
  std::filesystem::path sourcesDir_;
  std::filesystem::path scratchDir_;
  std::set<std::filesystem::path> written_;
  int errors_ = 0;
};
