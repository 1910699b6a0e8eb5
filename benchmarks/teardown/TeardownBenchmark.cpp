// Tearing down a big scene-editor tree: the time to remove it from a running scene, by node
// count, of plain nodes and of particle nodes (each has its own per-frame update). Linear work
// shows as the same time per node at every count.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "benchmarks/MonotonicClock.h"
#include "engine/assets/FileSystem.h"
#include "engine/assets/SceneFileLoader.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/View.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;
// 40000 nodes make 400 rows of this width, so the root's child list grows with the count while a
// row's does not.
constexpr int kSiblings = 100;

constexpr const char* kParticleFile = "dot.plist";
// The file named here is the one main writes under kParticleFile, so the two must change together.
constexpr const char* kParticleFields = ",\"type\":\"particle\",\"particle\":\"dot.plist\"";

// Rows of kSiblings nodes under one root, as an editor's big layout would be.
std::string sceneFile(int nodes, const char* nodeFields) {
  std::string rows;
  // The last row may be short: 250 nodes give rows of 100, 100 and 50. The root and the row nodes
  // come on top of the count.
  for (int row = 0; row * kSiblings < nodes; ++row) {
    std::string children;
    for (int i = 0; i < kSiblings && row * kSiblings + i < nodes; ++i)
      children +=
          std::string(i ? "," : "") + "{\"name\":\"n" + std::to_string(i) + "\"" + nodeFields + "}";
    rows += std::string(row ? "," : "") + "{\"name\":\"row" + std::to_string(row) +
            "\",\"children\":[" + children + "]}";
  }
  return "{\"format\":\"scene-file/1\",\"root\":{\"name\":\"root\",\"children\":[" + rows + "]}}";
}

// Writes a tree to a file, loads it into the running scene and times only its removal. The scene
// is used unchecked, so main has to start one before the first call.
double secondsToTearDown(const std::string& folder, const char* kind, int nodes,
                         const char* nodeFields) {
  const std::string name = kind + std::to_string(nodes) + ".csb";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // loader opens it.
  std::ofstream(folder + name) << sceneFile(nodes, nodeFields);
  engine::FileSystem::instance().purgeCache();
  engine::SceneManager& manager = engine::SceneManager::instance();
  engine::Node* tree = engine::SceneFileLoader::createNode(name);
  if (!tree) std::exit(1);
  manager.runningScene()->addChild(tree);
  // The tree lives through one frame before the clock starts, which keeps loading and that first
  // update out of the figure.
  manager.stepFrame(kFrame);
  const double start = bench::monotonicSeconds();
  tree->removeFromParent();
  manager.stepFrame(kFrame);
  // Drained before the clock is read, so releases still waiting in the pool count as part of the
  // teardown.
  engine::AutoreleasePool::instance().drain();
  return bench::monotonicSeconds() - start;
}

}  // namespace

int main(int argc, char** argv) {
  const int largest = argc > 1 ? std::atoi(argv[1]) : 40000;
  std::string folder = "/tmp/teardown-benchmark-XXXXXX";
  if (!mkdtemp(folder.data())) return 1;
  // File names are appended to the folder as they are, so it has to end in a slash.
  folder += "/";
  engine::FileSystem::instance().setSearchPaths({folder});
  engine::SceneManager& manager = engine::SceneManager::instance();
  manager.setView(engine::View::createWithoutRenderer("teardown", {640, 960}));
  manager.setDesignResolution({640, 960});
  manager.setFrameInterval(kFrame);
  manager.runWithScene(engine::Scene::create());
  manager.stepFrame(kFrame);
  std::ofstream(folder + kParticleFile)
      << "<plist><dict><key>maxParticles</key><integer>1</integer></dict></plist>";
  std::puts("kind        nodes    seconds  microseconds a node");
  for (const auto& [kind, fields] :
       {std::pair{"plain", ""}, std::pair{"particle", kParticleFields}}) {
    // The default of 40000 gives counts of 10000, 20000 and 40000.
    for (int nodes = largest / 4; nodes <= largest; nodes *= 2) {
      const double seconds = secondsToTearDown(folder, kind, nodes, fields);
      // A teardown of 0.08 seconds for 40000 nodes prints as 2.00 microseconds a node.
      std::printf("%-8s %8d %10.3f %12.2f\n", kind, nodes, seconds, seconds * 1e6 / nodes);
    }
  }
  manager.reset();
  return 0;
}
