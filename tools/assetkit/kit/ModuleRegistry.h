#pragma once

#include <functional>
#include <string>
#include <vector>

class AssetOutput;

// Every module of the kit writes one group of files (a folder of the game, the contact sheets).
// Modules register themselves from their own source file with a static ModuleRegistration.
struct AssetModule {
  // Review modules read what the data modules wrote, so they run after all of them.
  enum class Stage { data, review };
  std::string name;
  std::function<void(AssetOutput&)> write;
  Stage stage = Stage::data;
};

// The modules in a stable order: data modules by name, then review modules by name.
std::vector<AssetModule> registeredModules();

struct ModuleRegistration {
  ModuleRegistration(std::string name, std::function<void(AssetOutput&)> write,
                     AssetModule::Stage stage = AssetModule::Stage::data);
};
