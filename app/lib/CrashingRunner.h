#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/lib/ScriptRunner.h"

namespace bc {

// Runs a script that has `crash` lines. Each life of the game runs in a child
// process; at a `crash` line the child kills itself with SIGKILL, so SQLite's
// files are left exactly as a power cut or an OOM kill leaves them (locks,
// an unmerged write-ahead log, no destructors). The next life boots from the
// same data folder, with the outside world (the wall clock, the seed) going
// on, and runs the script from the line after the crash. This process never
// opens the save itself; it only copies the lives' output, in order.
class CrashingRunner {
 public:
  // Called here, between a killed life and the next boot, with the crash's
  // line; tests look at the data folder as the crash left it.
  using AfterCrash = std::function<void(int line)>;

  CrashingRunner(GameOptions options, std::ostream& out, ScriptRunner::Setup setup = {}, AfterCrash afterCrash = {});

  static bool hasCrash(const std::vector<ScriptCommand>& cmds);

  // Validates the whole script first, then runs it life by life; the last
  // life also runs tailSeconds when they are above 0 (--seconds). Throws
  // ScriptError for a bad line as ScriptRunner::run does.
  void run(const std::vector<ScriptCommand>& cmds, const std::string& fileName, double tailSeconds = 0);

  int lives() const { return lives_; }

 private:
  // Where the next life starts and what it inherits from the world.
  struct Resume {
    std::size_t next = 0;
    bool manualClock = false;
    std::int64_t utcMicros = 0;
    std::uint32_t seed = 0;
  };
  // Runs one life in a child; returns true when it crashed (resume filled),
  // false when the script ended.
  bool runLife(const std::vector<ScriptCommand>& cmds, const std::string& fileName, double tailSeconds, Resume& resume);
  [[noreturn]] void childLife(const std::vector<ScriptCommand>& cmds, const std::string& fileName, double tailSeconds,
                              const Resume& resume, int outFd, int controlFd);

  GameOptions options_;
  std::ostream& out_;
  ScriptRunner::Setup setup_;
  AfterCrash afterCrash_;
  int lives_ = 0;
};

}  // namespace bc
