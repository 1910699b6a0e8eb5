// What each registered scene costs from its creation: every scene runs headless in a process
// of its own (so its peak memory is its own) for a fixed number of stepped frames, and the
// rows come back as one table. Fails when a scene cannot be run or is never shown.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "MachineDescription.h"
#include "OneSceneRun.h"
#include "SceneRow.h"
#include "app/SceneRegistry.h"

namespace {

constexpr int kDefaultFrames = 300;

void usage() {
  std::puts(
      "scene_benchmark [--frames N] [--scene NAME]\n"
      "  Runs every registered scene headless for N stepped frames from its creation (default\n"
      "  300, ten seconds of game time), each in a process of its own, and prints a table of\n"
      "  its first frame, its frame median and 99th percentile with the GPU finished, the game\n"
      "  thread's CPU a frame, the pixels shaded, the textures held and the peak memory.\n"
      "  --scene runs one scene and prints its row for the table.");
}

// Runs this program for one scene and reads its row back; the child's output is shown when
// it gives none.
std::optional<bench::SceneRow> rowFromChild(const std::string& self, const std::string& scene,
                                            int frames) {
  const std::string command =
      "'" + self + "' --frames " + std::to_string(frames) + " --scene '" + scene + "' 2>&1";
  FILE* child = popen(command.c_str(), "r");
  if (!child) return std::nullopt;
  std::string output;
  std::optional<bench::SceneRow> row;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, child)) {
    output += buffer;
    std::string line = buffer;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (auto parsed = bench::SceneRow::fromLine(line)) row = parsed;
  }
  const int status = pclose(child);
  if (!row || status != 0) {
    std::fprintf(stderr, "scene_benchmark: %s failed (status %d):\n%s\n", scene.c_str(), status,
                 output.c_str());
    return std::nullopt;
  }
  return row;
}

void printTable(const std::vector<bench::SceneRow>& rows, int frames) {
  std::printf("scene benchmark: %d stepped frames a scene from its creation, headless; %s\n\n",
              frames, bench::machineDescription().c_str());
  std::puts(
      "| scene | first frame ms | frame median ms | frame p99 ms | CPU ms a frame | screens shaded "
      "| textures | texture MB | peak RSS MB |\n|---|---|---|---|---|---|---|---|---|");
  for (const bench::SceneRow& row : rows) {
    std::printf("| %s | %.1f | %.2f | %.2f | %.2f | %.2f | %zu | %.1f | %.1f |\n", row.name.c_str(),
                row.firstFrame, row.frameMedian, row.frameP99, row.cpu, row.screens, row.textures,
                static_cast<double>(row.textureBytes) / (1024.0 * 1024.0),
                static_cast<double>(row.peakRssKilobytes) / 1024.0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int frames = kDefaultFrames;
  std::string scene;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--frames" && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else if (arg == "--scene" && i + 1 < argc) {
      scene = argv[++i];
    } else {
      usage();
      return arg == "--help" || arg == "-h" ? 0 : 2;
    }
  }
  if (frames < 1) {
    usage();
    return 2;
  }
  if (!scene.empty()) {
    const auto row = bench::runOneScene(scene, frames);
    if (!row) return 1;
    std::puts(row->toLine().c_str());
    return 0;
  }
  std::error_code error;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
  std::vector<bench::SceneRow> rows;
  bool failed = false;
  for (const std::string& name : SceneRegistry::names()) {
    if (auto row = rowFromChild(self, name, frames)) {
      rows.push_back(*row);
    } else {
      failed = true;
    }
  }
  printTable(rows, frames);
  return failed ? 1 : 0;
}
