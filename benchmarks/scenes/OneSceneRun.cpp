/*
 * Plays one scene through the desktop runner and turns its profile into a row. The options go
 * through the runner's own command-line parser, the game runs to its end, and the figures under
 * the scene's name are joined with the process's peak memory. A refused option, a failed run or a
 * missing profile gives no row.
 */
#include "OneSceneRun.h"

#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "desktop/FreshFolder.h"
#include "desktop/GameRunner.h"
#include "desktop/RunnerOptions.h"
#include "desktop/ScenePerformance.h"

namespace bench {

std::optional<SceneRow> runOneScene(const std::string& name, int frames) {
  // Declared before the game, so it is destroyed after it.
  const runner::FreshFolder folder("scene-bench");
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
    // The peak covers the whole process since it started, so a second scene run in the same
    // process would report at least the first one's.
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
