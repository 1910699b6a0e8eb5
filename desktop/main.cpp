/*
 * Parses the command line and runs the game with the resulting options; a help request prints to
 * stdout and returns 0, while bad arguments are reported on stderr with their own exit code, both
 * without creating a GameRunner.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "desktop/GameRunner.h"
#include "desktop/RunnerOptions.h"

int main(int argc, char** argv) {
  using runner::RunnerOptions;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  RunnerOptions options;
  std::string error;
  switch (RunnerOptions::parse(arguments, options, error)) {
    case RunnerOptions::Outcome::Help:
      std::fputs(RunnerOptions::helpText().c_str(), stdout);
      return 0;
    case RunnerOptions::Outcome::Invalid:
      std::fprintf(stderr, "game: %s (see game --help)\n", error.c_str());
      return runner::GameRunner::kExitBadUsage;
    case RunnerOptions::Outcome::Run:
      break;
  }
  return runner::GameRunner(options).run();
}
