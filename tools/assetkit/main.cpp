/*
 * Reads the command line, checks it against the registered modules and runs the chosen ones in
 * order. They share one AssetOutput, which gathers written paths and errors for the closing
 * summary. The exit status is 2 for a bad command line, 1 for a failed run and 0 otherwise.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "kit/AssetOutput.h"
#include "kit/ModuleRegistry.h"

namespace {
void printUsage() {
  std::cout << "usage: assetkit --out DATA_DIR [--art ART_DIR] [--only MODULE]... [--list]\n"
               "  --out   the game's data folder to write (e.g. data)\n"
               "  --art   where contact sheets go (default: DATA_DIR/../docs/art)\n"
               "  --only  run just this module (repeatable)\n"
               "  --list  print the module names\n";
}
}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path dataDir, artDir;
  std::set<std::string> only;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // An option given last, without its value, matches no branch below and ends in the usage text
    // with status 2.
    const bool hasValue = i + 1 < argc;
    if (argument == "--out" && hasValue) {
      dataDir = argv[++i];
    } else if (argument == "--art" && hasValue) {
      artDir = argv[++i];
    } else if (argument == "--only" && hasValue) {
      only.insert(argv[++i]);
    } else if (argument == "--list") {
      list = true;
    } else {
      printUsage();
      return argument == "--help" ? 0 : 2;
    }
  }
  const auto modules = registeredModules();
  if (list) {
    for (const AssetModule& module : modules) std::cout << module.name << "\n";
    return 0;
  }
  if (dataDir.empty()) {
    printUsage();
    return 2;
  }
  for (const std::string& name : only) {
    bool known = false;
    for (const AssetModule& module : modules) known = known || module.name == name;
    if (!known) {
      std::cerr << "assetkit: no module named " << name << " (see --list)\n";
      return 2;
    }
  }
  // Made absolute first because a bare relative name has an empty parent: run from /game, "data"
  // gives /game/docs/art.
  if (artDir.empty()) artDir = std::filesystem::absolute(dataDir).parent_path() / "docs" / "art";

  std::string scratchTemplate = (std::filesystem::temp_directory_path() / "assetkit-XXXXXX");
  // mkdtemp replaces the X's in place, so from here on the string holds the real folder's name.
  if (!mkdtemp(scratchTemplate.data())) {
    std::cerr << "assetkit: cannot make a scratch folder\n";
    return 1;
  }
  AssetOutput output(dataDir, artDir, ASSETKIT_SOURCES_DIR, scratchTemplate);
  const auto started = std::chrono::steady_clock::now();
  for (const AssetModule& module : modules) {
    if (!only.empty() && !only.count(module.name)) continue;
    // The count is the size of a set of paths, so the difference taken below is this module's
    // newly added paths.
    const int before = output.writtenCount();
    module.write(output);
    std::cout << "assetkit: " << module.name << ": " << output.writtenCount() - before
              << " files\n";
  }
  // A failed clean-up is swallowed on purpose: it does not change the exit status.
  std::error_code ignored;
  std::filesystem::remove_all(scratchTemplate, ignored);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "assetkit: " << output.writtenCount() << " files in " << seconds << " s, "
            << output.errorCount() << " errors\n";
  return output.errorCount() == 0 ? 0 : 1;
}
