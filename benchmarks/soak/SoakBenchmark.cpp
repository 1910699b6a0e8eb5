// The whole game played round after round in one process (main menu, shop, map, the ten
// steps, the photo saved, home to the main menu), headless on the stepped clock, with the
// memory the process holds each time a round has ended. Every round after the second must stay
// within 5% of the second (the first warms caches and the allocator); more is growth that
// rounds would pile up, and the program fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "MachineDescription.h"
#include "MemoryFigures.h"
#include "RoundScript.h"
#include "desktop/FreshFolder.h"
#include "desktop/GameRunner.h"
#include "desktop/RunnerOptions.h"
#include "engine/services/ServiceTrace.h"
#include "scenes/MainMenu.h"

namespace {

constexpr int kDefaultRounds = 10;
constexpr double kAllowedGrowth = 0.05;
constexpr int kBaseRound = 2;

void usage() {
  std::puts(
      "soak_benchmark [--rounds N]\n"
      "  Plays the whole game's replay (tests/scenarios/full-game.txt; GAME_DEMO_SCRIPT names\n"
      "  another) headless in one process, its marked round N times (default 10), and prints\n"
      "  after each round the resident memory, malloc's heap in use and what C++ code holds\n"
      "  through operator new. Fails when a round after the second holds more than 5% above\n"
      "  the second by any of them.");
}

double growth(double value, double base) {
  return base > 0 ? (value - base) / base : 0;
}

// Takes the figures each time the main menu comes back: a round has ended there.
class RoundEnds : public engine::TraceSink {
 public:
  void record(const std::string& kind, const std::vector<engine::TraceField>& fields) override {
    if (kind != "scene" || !namesMainMenu(fields)) return;
    const auto now = std::chrono::steady_clock::now();
    if (menuShown_)
      print(MemoryFigures::now(), std::chrono::duration<double>(now - since_).count());
    menuShown_ = true;
    since_ = now;
  }
  const std::vector<bench::MemoryFigures>& rounds() const { return rounds_; }

 private:
  using MemoryFigures = bench::MemoryFigures;

  static bool namesMainMenu(const std::vector<engine::TraceField>& fields) {
    for (const auto& [name, value] : fields) {
      const std::string* text = std::get_if<std::string>(&value);
      if (name == "name" && text && *text == MainMenu::kClassName) return true;
    }
    return false;
  }

  void print(const MemoryFigures& figures, double seconds) {
    rounds_.push_back(figures);
    const MemoryFigures& base = rounds_[std::min<size_t>(rounds_.size(), kBaseRound) - 1];
    std::printf("| %zu |", rounds_.size());
    for (int measure = 0; measure < MemoryFigures::kMeasures; ++measure)
      std::printf(" %.1f |", figures.megabytes(measure));
    for (int measure = 0; measure < MemoryFigures::kMeasures; ++measure)
      std::printf(" %+.1f%% |", 100 * growth(figures.megabytes(measure), base.megabytes(measure)));
    std::printf(" %.0f |\n", seconds);
    std::fflush(stdout);
  }

  std::vector<MemoryFigures> rounds_;
  bool menuShown_ = false;
  std::chrono::steady_clock::time_point since_;
};

// False, naming them, when rounds after the second grew beyond the allowance or did not end.
bool roundsHeld(const std::vector<bench::MemoryFigures>& rounds, int played) {
  if (static_cast<int>(rounds.size()) != played) {
    std::fprintf(stderr, "soak_benchmark: %zu of %d rounds ended at the main menu\n", rounds.size(),
                 played);
    return false;
  }
  bool held = true;
  const bench::MemoryFigures& base = rounds[kBaseRound - 1];
  for (size_t round = kBaseRound; round < rounds.size(); ++round) {
    for (int measure = 0; measure < bench::MemoryFigures::kMeasures; ++measure) {
      const double grown = growth(rounds[round].megabytes(measure), base.megabytes(measure));
      if (grown <= kAllowedGrowth) continue;
      std::fprintf(stderr, "soak_benchmark: round %zu holds %+.1f%% %s against round 2\n",
                   round + 1, 100 * grown, bench::MemoryFigures::kNames[measure]);
      held = false;
    }
  }
  return held;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = kDefaultRounds;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--rounds" && i + 1 < argc) {
      rounds = std::atoi(argv[++i]);
    } else {
      usage();
      return arg == "--help" || arg == "-h" ? 0 : 2;
    }
  }
  if (rounds < 1) {
    usage();
    return 2;
  }
  std::vector<runner::ScriptCommand> script;
  std::string error;
  if (!bench::roundScript(runner::demoScriptFile(), rounds, script, error)) {
    std::fprintf(stderr, "soak_benchmark: %s\n", error.c_str());
    return 1;
  }
  const runner::FreshFolder folder("soak-bench");
  runner::RunnerOptions options;
  if (runner::RunnerOptions::parse(
          {"--headless", "--data-dir", folder.path(), "--promo-base",
           runner::RunnerOptions::kNoPromotionServer, "--banner-height", "0"},
          options, error) != runner::RunnerOptions::Outcome::Run) {
    std::fprintf(stderr, "soak_benchmark: %s\n", error.c_str());
    return 1;
  }
  std::printf("soak benchmark: %d rounds of the whole game in one process, headless; %s\n\n",
              rounds, bench::machineDescription().c_str());
  std::puts(
      "| round | resident MB | malloc heap MB | held by new MB | resident vs round 2 | malloc "
      "heap vs round 2 | held by new vs round 2 | wall s |\n|---|---|---|---|---|---|---|---|");
  RoundEnds sink;
  engine::setTraceSink(&sink);
  runner::GameRunner game(options);
  game.setScript(std::move(script));
  const int status = game.run();
  engine::setTraceSink(nullptr);
  if (status != 0) return status;
  return roundsHeld(sink.rounds(), rounds) ? 0 : 1;
}
