/*
 * Spawns the program with this process's environment and blocks until it ends.
 */
#include "kit/ProcessRunner.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

int runProcess(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return -1;
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  // The list borrows the strings' own buffers and has to end in a null pointer.
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
