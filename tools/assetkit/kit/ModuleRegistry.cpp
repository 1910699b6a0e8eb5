/*
 * Gathers modules while static objects are constructed, then hands out a sorted copy, so the
 * unspecified order of construction across source files does not reach the run.
 */
#include "kit/ModuleRegistry.h"

#include <algorithm>

namespace {
// A function-local list, so registrations from other files' static objects find it built.
std::vector<AssetModule>& moduleList() {
  static std::vector<AssetModule> modules;
  return modules;
}
}  // namespace

ModuleRegistration::ModuleRegistration(std::string name, std::function<void(AssetOutput&)> write,
                                       AssetModule::Stage stage) {
  moduleList().push_back({std::move(name), std::move(write), stage});
}

std::vector<AssetModule> registeredModules() {
  std::vector<AssetModule> modules = moduleList();
  std::sort(modules.begin(), modules.end(), [](const AssetModule& a, const AssetModule& b) {
    // Stages compare by declaration order, data before review, and names only break ties within a
    // stage.
    if (a.stage != b.stage) return a.stage < b.stage;
    return a.name < b.name;
  });
  return modules;
}
