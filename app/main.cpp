/*
 * Reads the command line into Options, refuses combinations that contradict each other, and hands
 * over to one run mode: statistics export, replay, autoplay, headless script or window. Each run
 * function turns the options into the settings of its mode, catches what the game throws and
 * returns the process exit code. parseArgs and assetDir may end the process themselves, before any
 * game exists. Messages about failures go to stderr, which leaves stdout to results that other
 * programs may read.
 */
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include <stdlib.h>

#include "app/GameVersion.h"
#include "app/lib/AutoplayBatch.h"
#include "app/lib/AutoplaySession.h"
#include "app/lib/CrashingRunner.h"
#include "app/lib/Paths.h"
#include "app/lib/ReplayPlayer.h"
#include "app/lib/ScriptLimits.h"
#include "app/lib/ScriptRunner.h"
#include "core/SettingsFile.h"
#include "platform/SaveStore.h"
#include "progression/StatisticsCsv.h"
#ifdef BC_HAS_WINDOW
#include "frontend/WindowApp.h"
#endif

namespace {

// --help prints this and then the script help. The defaults and exit codes named here are set in
// Options and in the run functions, so the two must be changed together.
const char* kUsage = R"(Brindlecove: a pet farm that visitors pay to tour.

Usage:
  brindlecove [--data-dir DIR] [--seed N] [--window WxH] [--fullscreen]
              [--max-fps N] [--screenshot FILE --quit-after SECONDS] [--record FILE]
              [--showcase] [--frame-stats FILE]
  brindlecove --headless [--data-dir DIR] [--seed N] [--script FILE] [--seconds S]
  brindlecove --headless --replay FILE [--data-dir DIR]
  brindlecove --headless --autoplay MINUTES [--autoplay-out DIR] [--play-tutorial] [--seed N]
              [--data-dir DIR] [--farms N]
  brindlecove --export-stats FILE.csv [--data-dir DIR]
  brindlecove --help | --version
  Each of the first three also takes --assets DIR, --settings FILE and --skip-tutorial.

Options:
  --headless         run without a window at fixed 1/60 s frames
  --data-dir DIR     where the save (SaveData.db) lives; default $XDG_DATA_HOME/brindlecove
  --settings FILE    the settings file (servers of the online features); default
                     $XDG_CONFIG_HOME/brindlecove/settings.json
  --assets DIR       the game's data files (lang/, scenes/); by default the assets folder
                     beside the program, then ../share/brindlecove/assets from it, then the
                     source tree it was built from
  --seed N           seed of the game's random engine (default 1 headless, random in a window)
  --script FILE      run an automation script (see below); "-" reads standard input;
                     at most 4 MiB
  --seconds S        simulate S seconds (after the script, if any), at most 30 days
  --window WxH       window size in screen coordinates (default 540x960)
  --fullscreen       fill the screen
  --max-fps N        draw at most N frames a second (the game still runs at 1/60 s steps)
  --quit-after S     close the window after S seconds of play (S * 60 steps)
  --screenshot FILE  with --quit-after: save the last picture as a PNG file
  --frame-stats FILE at quit, write what drawing cost, one row a second: frames drawn and
                     the 3D scene's draw calls, vertices and culled visuals per frame
  --record FILE      record the session (its 1/60 s steps and their input) for --replay
  --replay FILE      play a recorded session back headless and compare its final
                     state hash; without --data-dir it runs in a new temporary folder
  --autoplay MIN     play a new game for MIN simulated minutes through clicks only, checking
                     every second that the farm still plays; a progress line on stderr every
                     five minutes, a summary at the end, exit 4 when a check breaks
  --skip-tutorial    a new farm starts with the first-play tutorial finished and the rating
                     prompt answered (runs that are not about them)
  --play-tutorial    with --autoplay: play the first-play tutorial too (the autoplay skips it
                     unless asked)
  --autoplay-out DIR where the autoplay writes pacing.csv and pacing.svg (default: the
                     current folder)
  --farms N          with --autoplay: N farms at once on N threads with seeds S, S+1, ...
                     from --seed S, each in DIR/farm-<i> of the data folder; a line per farm
                     and the spread at the end; pacing-farms.csv and pacing-farms.svg plot
                     them together
  --export-stats F  write the save's statistics history (money earned, visitors served,
                     reputation by minute, older hours by hour) to F as CSV and quit
  --showcase         a small farm of every visual and widget kind, for looking at the look
                     (in a temporary data folder unless --data-dir is given)

Exit codes: 0 done, 1 could not start, 2 bad command line, script or recording,
3 a replay ended in another state than the one recorded,
4 an autoplay check broke.

)";

// The command line as given. For most options the default doubles as "not given": an empty string,
// or 0 for seconds, quitAfter, maxFps, autoplayMinutes and farms. That is why the parser refuses 0
// for --quit-after, --max-fps, --autoplay and --farms.
struct Options {
  bool headless = false;
  std::string dataDir;
  std::string assets;
  std::string script;
  double seconds = 0;
  std::uint32_t seed = 1;
  // Needed because 1 is also a seed a player may ask for; the window picks a random seed only when
  // this is false.
  bool seedGiven = false;
  int width = 540, height = 960;
  bool fullscreen = false;
  std::string screenshot;
  double quitAfter = 0;
  int maxFps = 0;
  std::string record;
  std::string replay;
  std::string settings;  // the settings file; empty: the one in the config folder
  bool showcase = false;
  std::string frameStats;
  double autoplayMinutes = 0;
  std::string autoplayOut = ".";
  int farms = 0;
  bool skipTutorial = false;
  bool playTutorial = false;  // the autoplay's choice
  bool windowOption = false;  // an option that only the window understands
  std::string exportStats;    // CSV file for --export-stats
  bool exportGiven = false;
};

// Ends the process with code 2 and does not return, so the parser can call it in the middle of a
// check and go on as if the value were good.
[[noreturn]] void usageError(const std::string& what) {
  std::fprintf(stderr, "brindlecove: %s (try --help)\n", what.c_str());
  std::exit(2);
}

// First reads the options one by one, then checks how they go together. Doing the second part
// after the loop makes the order on the command line irrelevant. An option given twice keeps its
// last value.
Options parseArgs(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument and moves i past it, so the loop does not read the value as an
    // option. Whatever follows is taken, even when it starts with dashes.
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= argc) usageError(std::string(name) + " needs a value");
      return argv[++i];
    };
    // Acts at once: a mistake earlier on the line is still reported, while later arguments are not
    // looked at.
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
      // An empty value would quietly fall back to the player's own save.
      if (o.dataDir.empty()) usageError("--data-dir needs a folder");
    } else if (a == "--settings") {
      o.settings = value("--settings");
      if (o.settings.empty()) usageError("--settings needs a file");
    } else if (a == "--assets") {
      o.assets = value("--assets");
    } else if (a == "--script") {
      o.script = value("--script");
      if (o.script.empty()) usageError("--script needs a file");
    } else if (a == "--seconds") {
      // The same check as the script's run command, so both accept the same range.
      const auto s = bc::ScriptLimits::seconds(value("--seconds"));
      if (!s) usageError("--seconds needs a number of seconds from 0 to 2592000 (30 days)");
      o.seconds = *s;
    } else if (a == "--seed") {
      std::string v = value("--seed");
      char* end = nullptr;
      unsigned long long s = std::strtoull(v.c_str(), &end, 10);
      // strtoull accepts a minus sign and wraps round, so "-1" becomes a huge number that the
      // upper bound refuses. *end catches trailing text, as in "12x".
      if (*end || v.empty() || s > 0xffffffffULL) usageError("--seed needs a whole number");
      o.seed = static_cast<std::uint32_t>(s);
      o.seedGiven = true;
    } else if (a == "--window") {
      std::string v = value("--window");
      int w = 0, h = 0;
      char x = 0, extra = 0;
      // Exactly three conversions must succeed. "540x960" fills w, x and h; "540x" stops after
      // two; "540x960p" also fills extra, makes four and is refused.
      if (std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 64 || h < 64 ||
          w > 16384 || h > 16384)
        usageError("--window needs a size like 540x960");
      o.width = w;
      o.height = h;
      o.windowOption = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = o.windowOption = true;
    } else if (a == "--screenshot") {
      o.screenshot = value("--screenshot");
      o.windowOption = true;
    } else if (a == "--quit-after") {
      std::string v = value("--quit-after");
      char* end = nullptr;
      o.quitAfter = std::strtod(v.c_str(), &end);
      // Written as a negation so that "nan", which strtod accepts, is refused too: every
      // comparison with it is false.
      if (*end || v.empty() || !(o.quitAfter > 0)) usageError("--quit-after needs a number of seconds");
      o.windowOption = true;
    } else if (a == "--max-fps") {
      std::string v = value("--max-fps");
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      if (*end || v.empty() || n < 1 || n > 1000) usageError("--max-fps needs a number of frames from 1 to 1000");
      o.maxFps = static_cast<int>(n);
      o.windowOption = true;
    } else if (a == "--record") {
      o.record = value("--record");
      o.windowOption = true;
    } else if (a == "--showcase") {
      o.showcase = o.windowOption = true;
    } else if (a == "--frame-stats") {
      o.frameStats = value("--frame-stats");
      if (o.frameStats.empty()) usageError("--frame-stats needs a file");
      o.windowOption = true;
    } else if (a == "--autoplay") {
      std::string v = value("--autoplay");
      char* end = nullptr;
      o.autoplayMinutes = std::strtod(v.c_str(), &end);
      // The limit is kept in seconds, so the minutes are multiplied first; 30 days are 43200
      // minutes.
      if (*end || v.empty() || !(o.autoplayMinutes > 0) || o.autoplayMinutes * 60 > bc::ScriptLimits::kMaxSeconds)
        usageError("--autoplay needs a number of minutes, at most 30 days");
    } else if (a == "--farms") {
      std::string v = value("--farms");
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      // With one thread for each farm, the upper bound also limits the number of threads.
      if (*end || v.empty() || n < 1 || n > 256) usageError("--farms needs a number of farms from 1 to 256");
      o.farms = static_cast<int>(n);
    } else if (a == "--skip-tutorial") {
      o.skipTutorial = true;
    } else if (a == "--play-tutorial") {
      o.playTutorial = true;
    } else if (a == "--autoplay-out") {
      o.autoplayOut = value("--autoplay-out");
    } else if (a == "--replay") {
      o.replay = value("--replay");
    } else if (a == "--export-stats") {
      o.exportStats = value("--export-stats");
      o.exportGiven = true;
      if (o.exportStats.empty()) usageError("--export-stats needs a file name");
    } else {
      usageError("unknown option " + a);
    }
  }
  // An export only reads the save, so options that would start or steer a game are refused rather
  // than ignored.
  if (o.exportGiven && (o.headless || o.windowOption || !o.replay.empty() || !o.script.empty() || o.seconds > 0 ||
                        o.autoplayMinutes > 0))
    usageError("--export-stats goes only with --data-dir");
  // windowOption is raised by every option that only the window uses, so a new one of that kind
  // must raise it as well to be caught here.
  if (o.headless && o.windowOption) usageError("the window options do not go with --headless");
  if (!o.replay.empty() && !o.headless) usageError("--replay runs headless: add --headless");
  // A recording brings its own input and its own length, which leaves no place for a script or
  // extra seconds.
  if (!o.replay.empty() && (!o.script.empty() || o.seconds > 0)) usageError("--replay does not go with --script or --seconds");
  if (o.autoplayMinutes > 0 && !o.headless) usageError("--autoplay runs headless: add --headless");
  // The autoplay makes its own clicks for the given minutes, so other sources of input or time are
  // refused.
  if (o.autoplayMinutes > 0 && (!o.replay.empty() || !o.script.empty() || o.seconds > 0))
    usageError("--autoplay does not go with --replay, --script or --seconds");
  if (o.autoplayOut != "." && o.autoplayMinutes <= 0) usageError("--autoplay-out goes with --autoplay MINUTES");
  if (o.farms > 0 && o.autoplayMinutes <= 0) usageError("--farms goes with --autoplay MINUTES");
  if (o.playTutorial && o.autoplayMinutes <= 0) usageError("--play-tutorial goes with --autoplay MINUTES");
  if (o.playTutorial && o.skipTutorial) usageError("--play-tutorial and --skip-tutorial contradict each other");
  // The picture is taken when the window closes by itself, so a closing time has to be known.
  if (!o.screenshot.empty() && o.quitAfter <= 0) usageError("--screenshot needs --quit-after SECONDS");
  // Tested here so that a wrong folder ends as a bad command line with code 2. Assets that cannot
  // be found without the option end with code 1 in assetDir.
  if (!o.assets.empty() && !bc::Paths::isAssetDir(o.assets))
    usageError("--assets " + o.assets + " holds no lang/en.json and scenes/Bolum1.json");
  return o;
}

// The settings file, read once; what is wrong with it is said on stderr and
// the game goes on with the defaults for it.
bc::Settings readSettings(const Options& o) {
  const std::filesystem::path file =
      o.settings.empty() ? bc::Paths::defaultConfigDir() / bc::SettingsFile::kFileName : std::filesystem::path(o.settings);
  std::error_code ec;
  // Only a file the player named is reported as missing at this point; a settings file in the
  // default place is optional. The error_code form keeps an unreadable path from throwing.
  if (!o.settings.empty() && !std::filesystem::exists(file, ec))
    std::fprintf(stderr, "brindlecove: --settings %s: no such file; using the default settings\n", o.settings.c_str());
  bc::SettingsFile::Result r = bc::SettingsFile::read(file);
  for (const auto& p : r.problems) std::fprintf(stderr, "brindlecove: %s\n", p.c_str());
  return r.settings;
}

// The asset folder asked for, or the first one found from where the program is.
std::filesystem::path assetDir(const Options& o, const char* argv0) {
  // Made absolute so that it still names the same folder if the working directory changes later.
  // parseArgs has already checked what it holds.
  if (!o.assets.empty()) return std::filesystem::absolute(o.assets);
  const auto exeDir = bc::Paths::executableDir(argv0);
  if (auto found = bc::Paths::findAssetDir(exeDir); !found.empty()) return found;
  std::string looked;
  // Lists the folders that were tried, joined with commas, so that the message shows where assets
  // could be put.
  for (const auto& dir : bc::Paths::assetCandidates(exeDir)) looked += (looked.empty() ? "" : ", ") + dir.string();
  std::fprintf(stderr, "brindlecove: cannot find the game's assets (looked in %s); use --assets DIR\n", looked.c_str());
  std::exit(1);
}

// A folder of its own for a replay or the showcase, removed afterwards.
struct TempDir {
  // Empty means that this object owns no folder, and the destructor then removes nothing.
  std::filesystem::path path;
  // Makes an object without a folder, for runs where --data-dir names one. This keeps the player's
  // folder out of reach of the destructor.
  explicit TempDir(std::nullptr_t) {}
  // The source is cleared explicitly because a moved-from path may keep its text, and its
  // destructor would then delete the folder the new owner still uses.
  TempDir(TempDir&& o) noexcept : path(std::move(o.path)) { o.path.clear(); }
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlecove-scratch-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in pattern and creates the folder. When it
    // fails, path stays empty.
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code form does not throw for a file that cannot be removed, which would end the
    // program if it happened in a destructor.
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

// Plays a recording and compares the final state. Code 0 means that it matched or that there was
// no hash to compare with, 3 that it ended differently, 2 that the recording could not be used,
// and 1 any other failure.
int runReplay(const Options& o, const std::filesystem::path& assets) {
  std::ifstream in(o.replay);
  if (!in) {
    std::fprintf(stderr, "brindlecove: cannot read recording %s\n", o.replay.c_str());
    return 2;
  }
  // Declared outside the try block, so the folder outlives the replay and is removed on every
  // return below. It is created even when --data-dir is given, and then stays unused.
  TempDir temp;
  bc::GameOptions go;
  go.dataDir = o.dataDir.empty() ? temp.path : std::filesystem::path(o.dataDir);
  // Can only be empty when no folder was named and the temporary one could not be made.
  if (go.dataDir.empty()) {
    std::fprintf(stderr, "brindlecove: cannot make a temporary folder for the replay\n");
    return 1;
  }
  go.headless = true;
  go.assetDir = assets;
  go.settings = readSettings(o);
  // One option sets both, so a farm that skips the tutorial is not stopped by the rating prompt
  // either.
  go.skipTutorial = go.ratingAnswered = o.skipTutorial;
  try {
    bc::ReplayResult r = bc::ReplayPlayer::play(go, in);
    // Prints one JSON object. A recording without a final hash gives null for both "recorded" and
    // "match", since false would claim a difference that nobody measured. The joined strings are
    // temporaries that live until the call ends, so their c_str() may be passed here.
    std::printf("{\"hash\":\"%s\",\"recorded\":%s,\"frames\":%ld,\"match\":%s}\n", r.hash.c_str(),
                r.recordedHash.empty() ? "null" : ("\"" + r.recordedHash + "\"").c_str(), r.frames,
                r.recordedHash.empty() ? "null" : r.matches() ? "true" : "false");
    if (!r.recordedHash.empty() && !r.matches()) {
      std::fprintf(stderr, "brindlecove: the replay ended in another state than the recorded one\n");
      return 3;
    }
  } catch (const bc::ReplayError& e) {
    std::fprintf(stderr, "brindlecove: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brindlecove: %s\n", e.what());
    return 1;
  }
  return 0;
}

// A new game in a folder of its own unless --data-dir names one.
int runAutoplay(const Options& o, const std::filesystem::path& assets) {
  // A temporary folder is made only when no data folder was named. It lives until this function
  // returns, past the session that plays in it.
  TempDir temp = o.dataDir.empty() ? TempDir() : TempDir(nullptr);
  bc::GameOptions go;
  go.dataDir = o.dataDir.empty() ? temp.path : std::filesystem::path(o.dataDir);
  go.seed = o.seed;
  go.headless = true;
  go.assetDir = assets;
  go.settings = readSettings(o);
  // The autoplay player is about the farm's pacing: the tutorial only when asked.
  go.skipTutorial = !o.playTutorial;
  // The prompt counts as answered even with --play-tutorial, which brings back the tutorial alone.
  go.ratingAnswered = true;
  bc::AutoplaySettings settings;
  settings.minutes = o.autoplayMinutes;
  try {
    // Any --farms value takes the batch path, even 1; 0 means the option was not given and plays a
    // single session.
    if (o.farms > 0) {
      bc::AutoplayBatch b = bc::AutoplayBatch::run(go, settings, o.farms, go.dataDir, o.autoplayOut);
      b.writeSummary(std::cout);
      for (const auto& f : b.files) std::cout << "  wrote       " << f.string() << "\n";
      // Looked at after the summary and the file list are out, so a broken check still leaves its
      // results to read. One failing farm is enough for code 4.
      for (const auto& f : b.farms)
        if (!f.session.report.ok()) return 4;
      return 0;
    }
    // Progress lines go to stderr, so stdout holds just the summary and the written files.
    bc::AutoplaySession s = bc::AutoplaySession::run(go, settings, o.autoplayOut, &std::cerr);
    s.report.writeSummary(std::cout, s.log);
    for (const auto& f : s.files) std::cout << "  wrote       " << f.string() << "\n";
    return s.report.ok() ? 0 : 4;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brindlecove: %s\n", e.what());
    return 1;
  }
}

// Opens the game in a window, in builds that have one. This is the one mode that falls back to a
// random seed.
int runWindow(const Options& o, const std::filesystem::path& assets) {
#ifdef BC_HAS_WINDOW
  bc::frontend::WindowOptions w;
  // The showcase is not a game: it never touches the player's save.
  TempDir scratch = o.showcase && o.dataDir.empty() ? TempDir() : TempDir(nullptr);
  // A named folder comes first, even for the showcase; then the showcase's temporary folder; then
  // the player's own save.
  w.game.dataDir = !o.dataDir.empty() ? std::filesystem::path(o.dataDir)
                   : o.showcase       ? scratch.path
                                      : bc::Paths::defaultDataDir();
  // Tests seedGiven instead of the value, so that --seed 1 gives seed 1 and not a random one.
  w.game.seed = o.seedGiven ? o.seed : std::random_device{}();
  w.game.headless = false;
  w.game.assetDir = assets;
  w.game.settings = readSettings(o);
  w.game.skipTutorial = w.game.ratingAnswered = o.skipTutorial;
  w.width = o.width;
  w.height = o.height;
  w.fullscreen = o.fullscreen;
  w.screenshot = o.screenshot;
  w.quitAfter = o.quitAfter;
  w.maxFps = o.maxFps;
  w.record = o.record;
  w.showcase = o.showcase;
  w.frameStats = o.frameStats;
  try {
    // The window's own result becomes the exit code.
    return bc::frontend::WindowApp(std::move(w)).run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brindlecove: %s\n", e.what());
    return 1;
  }
#else
  (void)o;
  (void)assets;
  // Code 1, since the command line was in order and it is the build that cannot do it.
  std::fprintf(stderr, "brindlecove: this build has no window; run it with --headless (see --help)\n");
  return 1;
#endif
}

// Reads and checks the whole script before a game is made, then runs it and any extra seconds.
// Unlike a replay or an autoplay, it falls back to the player's own data folder when none is
// named.
int runHeadless(const Options& o, const std::filesystem::path& assets) {
  bc::GameOptions go;
  go.dataDir = o.dataDir.empty() ? bc::Paths::defaultDataDir() : std::filesystem::path(o.dataDir);
  go.seed = o.seed;
  go.headless = true;
  go.assetDir = assets;
  go.settings = readSettings(o);
  go.skipTutorial = go.ratingAnswered = o.skipTutorial;
  std::vector<bc::ScriptCommand> cmds;
  // Stands in front of the line number in script errors, as in "<stdin>:3: ...".
  std::string name = o.script == "-" ? "<stdin>" : o.script;
  try {
    if (!o.script.empty()) {
      std::string text;
      if (o.script == "-") {
        text = bc::ScriptLimits::readAll(std::cin, name);
      } else {
        std::error_code ec;
        // Asked before opening, because on Linux opening a folder for reading can succeed and only
        // the read fails, which would look like an empty script.
        if (std::filesystem::is_directory(o.script, ec)) {
          std::fprintf(stderr, "brindlecove: --script %s is a folder, not a script\n", o.script.c_str());
          return 2;
        }
        // Binary mode hands over the bytes as they are; parse deals with carriage returns itself.
        std::ifstream f(o.script, std::ios::binary);
        if (!f) {
          std::fprintf(stderr, "brindlecove: --script %s cannot be read\n", o.script.c_str());
          return 2;
        }
        text = bc::ScriptLimits::readAll(f, name);
      }
      cmds = bc::ScriptRunner::parse(text, name);
      // ScriptRunner would check again in run, but its constructor already builds a game. Checking
      // here refuses a bad script earlier, and the crashing runner gets checked commands too.
      bc::ScriptRunner::validate(cmds, name);
    }
    if (bc::CrashingRunner::hasCrash(cmds)) {
      // A script with crash needs several processes, one for each life, so the extra seconds are
      // handed over for that runner to simulate.
      bc::CrashingRunner(go, std::cout).run(cmds, name, o.seconds);
      return 0;
    }
    bc::ScriptRunner runner(go, std::cout);
    runner.run(cmds, name);
    // Without commands this still runs with 0 seconds, which boots the game and steps no frame, so
    // a bare --headless tests that the game starts. After a script, extra time is simulated only
    // when asked for.
    if (o.seconds > 0 || cmds.empty()) runner.runSeconds(o.seconds);
  } catch (const bc::ScriptError& e) {
    // A fault in the script gives code 2. This handler must come before the general one, which
    // would catch ScriptError as well and return 1.
    std::fprintf(stderr, "brindlecove: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brindlecove: %s\n", e.what());
    return 1;
  }
  return 0;
}

// Reads the statistics from the save without starting a game.
int runExportStats(const Options& o) {
  const std::filesystem::path dir = o.dataDir.empty() ? bc::Paths::defaultDataDir() : std::filesystem::path(o.dataDir);
  std::error_code ec;
  // Asked before the store is opened, so that a mistyped folder gets a clear message.
  if (!std::filesystem::exists(dir / "SaveData.db", ec)) {
    std::fprintf(stderr, "brindlecove: no save in %s to export statistics from\n", dir.string().c_str());
    return 1;
  }
  try {
    bc::platform::SaveStoreOptions so;
    so.dataDir = dir;
    bc::platform::SaveStore save(std::move(so));
    const auto rows = bc::StatisticsCsv::exportSave(save, o.exportStats);
    // The export reports its own failures as text instead of throwing; exceptions from the store
    // end in the handler below.
    if (!rows.error.empty()) {
      std::fprintf(stderr, "brindlecove: --export-stats: %s\n", rows.error.c_str());
      return 1;
    }
    std::printf("wrote %zu rows to %s\n", rows.rows, o.exportStats.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "brindlecove: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

// The order of the tests matters. The export comes before assetDir because it needs no assets and
// should work without them. Replay and autoplay both require --headless, so they must be tested
// before the plain headless run, which would otherwise take them.
int main(int argc, char** argv) {
  Options o = parseArgs(argc, argv);
  if (o.exportGiven) return runExportStats(o);
  const std::filesystem::path assets = assetDir(o, argc > 0 ? argv[0] : nullptr);
  if (!o.replay.empty()) return runReplay(o, assets);
  if (o.autoplayMinutes > 0) return runAutoplay(o, assets);
  if (o.headless) return runHeadless(o, assets);
  return runWindow(o, assets);
}
