#include "OneSceneRun.h"

#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "desktop/GameRunner.h"
#include "desktop/RunnerOptions.h"
#include "desktop/ScenePerformance.h"

namespace bench {

namespace {

// A writable folder of the run's own, gone with it.
class FreshFolder {
 public:
  FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "scene-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~FreshFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  FreshFolder(const FreshFolder&) = delete;
  FreshFolder& operator=(const FreshFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::optional<SceneRow> runOneScene(const std::string& name, int frames) {
  FreshFolder folder;
  runner::RunnerOptions options;
  std::string error;
  const auto outcome = runner::RunnerOptions::parse(
      {"--headless", "--profile", "--scene", name, "--frames", std::to_string(frames), "--data-dir",
       folder.path(), "--promo-base", runner::RunnerOptions::kNoPromotionServer},
      options, error);
  if (outcome != runner::RunnerOptions::Outcome::Run) {
    std::fprintf(stderr, "scene_benchmark: %s\n", error.c_str());
    return std::nullopt;
  }
  runner::GameRunner game(options);
  if (game.run() != 0 || !game.profile()) return std::nullopt;
  for (const auto& scene : game.profile()->figures()) {
    if (scene.name != name || scene.firstFrame.empty()) continue;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return SceneRow{name,
                    scene.firstFrame.front(),
                    scene.frameMedian,
                    scene.frameP99,
                    scene.cpuMean,
                    scene.screensMean,
                    scene.textures,
                    scene.textureBytes,
                    usage.ru_maxrss,
                    static_cast<int>(scene.frames)};
  }
  return std::nullopt;
}

}  // namespace bench
