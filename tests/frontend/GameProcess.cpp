/*
 * Runs the game as a child process, either in the background, where the caller polls the returned
 * pid until the poll reaps it, or to completion through a shell that hands back its combined
 * output.
 */
#include "GameProcess.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>

extern char** environ;

namespace bc::testing {

pid_t GameProcess::start(const std::string& display, const std::vector<std::string>& args) {
  std::vector<std::string> env = {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "LIBGL_ALWAYS_SOFTWARE=1",
                                  "LP_NUM_THREADS=2", "ASAN_OPTIONS=detect_leaks=0"};
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("DISPLAY=", 0) != 0 && v.rfind("WAYLAND_DISPLAY=", 0) != 0) env.push_back(v);
  }
  std::vector<char*> envp, argv;
  // These pointers lead into env, exe and copy, so those must stay unchanged until the spawn call
  // returns.
  for (auto& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  std::string exe = BC_BRINDLECOVE_EXE;
  argv.push_back(exe.data());
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

bool GameProcess::exited(pid_t pid, int& code) {
  int status = 0;
  // Zero means the child still runs. It is reaped once, so after a true result a later call with
  // the same pid returns false.
  if (waitpid(pid, &status, WNOHANG) != pid) return false;
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

std::string GameProcess::replay(const std::string& file, int& code) {
  std::string out;
  FILE* p = popen(("'" + std::string(BC_BRINDLECOVE_EXE) + "' --headless --replay '" + file + "' 2>&1").c_str(), "r");
  std::array<char, 4096> buf{};
  while (p && std::fgets(buf.data(), buf.size(), p)) out += buf.data();
  const int status = p ? pclose(p) : -1;
  // A failed popen leaves status at -1, which does not count as a normal exit, so code becomes -1.
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

}  // namespace bc::testing
