/*
 * Joins the first processor model in /proc/cpuinfo, the thread count and the kernel's name and
 * release into one line, with "unknown processor" where no model is listed.
 */
#include "MachineDescription.h"

#include <sys/utsname.h>

#include <fstream>
#include <thread>

namespace bench {

std::string machineDescription() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  std::string model = "unknown processor";
  while (std::getline(cpuinfo, line)) {
    if (line.rfind("model name", 0) == 0) {
      // Skips the colon and the space after it.
      model = line.substr(line.find(':') + 2);
      break;
    }
  }
  utsname system{};
  uname(&system);
  return model + ", " + std::to_string(std::thread::hardware_concurrency()) + " threads, " +
         system.sysname + " " + system.release;
}

}  // namespace bench
