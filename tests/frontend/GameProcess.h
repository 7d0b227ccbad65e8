#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bc::testing {

// The windowed game as a child process on a display of the tests' own, with
// software rendering and no sound device.
class GameProcess {
 public:
  // Returns the process id, or -1.
  static pid_t start(const std::string& display, const std::vector<std::string>& args);
  // Whether it has ended, and then its exit code (-1 for a signal).
  static bool exited(pid_t pid, int& code);
  // The headless replay of a recording: its output and exit code.
  static std::string replay(const std::string& file, int& code);
};

}  // namespace bc::testing
