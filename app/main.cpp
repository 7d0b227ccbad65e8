#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/GameVersion.h"
#include "app/lib/Paths.h"
#include "app/lib/ScriptRunner.h"

namespace {

const char* kUsage = R"(Brindlecove: a pet farm that visitors pay to tour.

Usage:
  brindlecove [--data-dir DIR]                 play in a window
  brindlecove --headless [--data-dir DIR] [--seed N] [--script FILE] [--seconds S]
  brindlecove --help | --version

Options:
  --headless       run without a window at fixed 1/60 s frames
  --data-dir DIR   where the save (SaveData.db) lives; default $XDG_DATA_HOME/brindlecove
  --seed N         seed of the game's random engine (default 1)
  --script FILE    run an automation script (see below); "-" reads standard input
  --seconds S      simulate S seconds (after the script, if any)

Exit codes: 0 done, 1 could not start, 2 bad command line or bad script.

)";

struct Options {
  bool headless = false;
  std::string dataDir;
  std::string script;
  double seconds = 0;
  std::uint32_t seed = 1;
};

[[noreturn]] void usageError(const std::string& what) {
  std::fprintf(stderr, "brindlecove: %s (try --help)\n", what.c_str());
  std::exit(2);
}

Options parseArgs(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= argc) usageError(std::string(name) + " needs a value");
      return argv[++i];
    };
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      std::fputs(bc::ScriptRunner::helpText().c_str(), stdout);
      std::exit(0);
    } else if (a == "--version") {
      std::printf("Brindlecove %s\n", bc::gameVersion());
      std::exit(0);
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--data-dir") {
      o.dataDir = value("--data-dir");
    } else if (a == "--script") {
      o.script = value("--script");
    } else if (a == "--seconds") {
      std::string v = value("--seconds");
      char* end = nullptr;
      o.seconds = std::strtod(v.c_str(), &end);
      if (*end || o.seconds < 0) usageError("--seconds needs a number of seconds");
    } else if (a == "--seed") {
      std::string v = value("--seed");
      char* end = nullptr;
      unsigned long long s = std::strtoull(v.c_str(), &end, 10);
      if (*end || v.empty() || s > 0xffffffffULL) usageError("--seed needs a whole number");
      o.seed = static_cast<std::uint32_t>(s);
    } else {
      usageError("unknown option " + a);
    }
  }
  return o;
}

int runHeadless(const Options& o) {
  bc::GameOptions go;
  go.dataDir = o.dataDir.empty() ? bc::Paths::defaultDataDir() : std::filesystem::path(o.dataDir);
  go.seed = o.seed;
  go.headless = true;
  std::vector<bc::ScriptCommand> cmds;
  std::string name = o.script == "-" ? "<stdin>" : o.script;
  try {
    if (!o.script.empty()) {
      std::stringstream text;
      if (o.script == "-") {
        text << std::cin.rdbuf();
      } else {
        std::ifstream f(o.script);
        if (!f) {
          std::fprintf(stderr, "brindlecove: cannot read script %s\n", o.script.c_str());
          return 2;
        }
        text << f.rdbuf();
      }
      cmds = bc::ScriptRunner::parse(text.str(), name);
      bc::ScriptRunner::validate(cmds, name);
    }
    bc::ScriptRunner runner(go, std::cout);
    runner.run(cmds, name);
    if (o.seconds > 0 || cmds.empty()) runner.runSeconds(o.seconds);
  } catch (const bc::ScriptError& e) {
    std::fprintf(stderr, "brindlecove: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brindlecove: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o = parseArgs(argc, argv);
  if (o.headless) return runHeadless(o);
  std::fprintf(stderr, "brindlecove: this build has no window yet; run it with --headless (see --help)\n");
  return 1;
}
