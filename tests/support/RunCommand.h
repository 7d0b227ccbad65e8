#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace bc::testing {

struct CommandOutcome {
  int code = -1;  // the exit code; -1 when it did not start or did not exit
  std::string output;  // standard output and error together
};

// Runs a shell command line to its end.
inline CommandOutcome runCommand(const std::string& command) {
  CommandOutcome r;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), buf.size(), p)) r.output += buf.data();
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace bc::testing
