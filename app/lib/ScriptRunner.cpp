/*
 * Turns script text into commands and plays them, in order, against one Game that the runner owns.
 * parse splits the text, validate checks each name, argument count and value, and execute then
 * converts the arguments without asking again, so commands must pass validate before they reach
 * executeLine or execute. Commands that need a scene boot the game on first use through
 * ensureBooted or resolve, while the seed, clock and save commands work on a game that has not
 * booted yet. booted_, paused_ and pointer_ describe the current Game, which is why restart resets
 * them together with it.
 */
#include "app/lib/ScriptRunner.h"

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/lib/ScriptLimits.h"
#include "app/lib/ScriptPointer.h"
#include "app/lib/StateDump.h"
#include "app/lib/WebSetup.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameFactory.h"

namespace bc {

using json = nlohmann::ordered_json;
using platform::InputAction;

namespace {

// Command name, least and most arguments (-1: any number).
struct CommandArity {
  const char* name;
  int least, most;
};
constexpr CommandArity kCommands[] = {
    {"seed", 1, 1},  {"clock", 1, 1}, {"clock.advance", 1, 1}, {"save.set", 3, 3}, {"save.list", 1, -1},
    {"save.get", 1, 1}, {"boot", 0, 0}, {"restart", 0, 0},     {"run", 1, 1},      {"pause", 0, 0},
    {"resume", 0, 0}, {"tap", 1, 1},  {"press", 1, 1},         {"down", 1, 1},     {"up", 1, 1},
    {"key", 1, 1},   {"type", 2, 2},  {"call", 2, -1},         {"state", 0, 0},    {"text", 1, 1},
    {"tree", 0, 1},  {"scene", 0, 0}, {"hash", 0, 0},          {"crash", 0, 0},    {"click", 2, 2},
    {"pan", 1, 1},   {"aim", 1, 1},
};

// The result points into the constant table, so it stays valid for the whole run. Null means the
// name is unknown, which validate turns into an error.
const CommandArity* findCommand(const std::string& name) {
  for (const auto& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

// Succeeds only when strtoll stops at the end of the text: "12" gives 12, "12x" stops at the x and
// is refused. Empty text is refused first, because strtoll would stop at its end too and pass it
// as 0. A number too large for long long is clamped to the limit, which the range checks for seeds
// and ints then reject.
bool parseInt(const std::string& s, long long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtoll(s.c_str(), &end, 10);
  return *end == '\0';
}

}  // namespace

// Members are initialised in the order the class declares them. makeGame reads options_ and
// setup_, so game_ must stay declared after both.
ScriptRunner::ScriptRunner(GameOptions options, std::ostream& out, Setup setup)
    : options_(std::move(options)), out_(out), setup_(std::move(setup)), game_(makeGame()) {}

std::unique_ptr<Game> ScriptRunner::makeGame() {
  auto g = GameFactory::make(options_);
  WebSetup::install(*g);
  // Called after the web client is installed, so whatever setup_ puts in its place stays.
  if (setup_) setup_(*g);
  return g;
}

ScriptRunner::~ScriptRunner() = default;

// Walks each line with two flags: inWord says a word has begun, quoted that blanks and # are plain
// text. For example, tap "Panel/Big Button" # note yields the name tap and the single argument
// Panel/Big Button. Blank and comment lines give no command but are still counted, so error
// messages show the line number an editor would.
std::vector<ScriptCommand> ScriptRunner::parse(const std::string& text, const std::string& fileName) {
  std::vector<ScriptCommand> cmds;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    ScriptCommand c;
    c.line = number;
    std::vector<std::string> words;
    std::string cur;
    bool inWord = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      char ch = line[i];
      if (quoted) {
        if (ch == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          cur += line[++i];
        } else if (ch == '"') {
          quoted = false;
        } else {
          cur += ch;
        }
        continue;
      }
      // '#' opens a comment only where a word could begin, so @Class#2 works.
      if (ch == '#' && !inWord) break;
      if (ch == '"') {
        // Setting inWord at the quote makes "" count as an empty argument. It also lets quoted and
        // bare text join: ab"c d" is the one word abc d.
        quoted = inWord = true;
        continue;
      }
      // A carriage return counts as a blank, so files with Windows line endings give the same
      // words.
      if (ch == ' ' || ch == '\t' || ch == '\r') {
        if (inWord) words.push_back(cur);
        cur.clear();
        inWord = false;
        continue;
      }
      cur += ch;
      inWord = true;
    }
    // The flags start afresh on each line, so a quoted string cannot run on to the next one.
    if (quoted) throw ScriptError(fileName + ":" + std::to_string(number), "unterminated string");
    // A word that reaches the end of the line has no blank after it to push it.
    if (inWord) words.push_back(cur);
    if (words.empty()) continue;
    c.name = words.front();
    c.args.assign(words.begin() + 1, words.end());
    cmds.push_back(std::move(c));
  }
  return cmds;
}

// Besides names and counts this checks the values themselves, so that a mistake on the last line
// is found before the first line has touched the save. It throws at the first problem and changes
// nothing.
void ScriptRunner::validate(const std::vector<ScriptCommand>& cmds, const std::string& fileName) {
  for (const auto& c : cmds) {
    const std::string where = fileName + ":" + std::to_string(c.line);
    const CommandArity* arity = findCommand(c.name);
    if (!arity) throw ScriptError(where, "unknown command '" + c.name + "'");
    const int n = static_cast<int>(c.args.size());
    const int lo = arity->least, hi = arity->most;
    if (n < lo || (hi >= 0 && n > hi)) throw ScriptError(where, "wrong number of arguments for '" + c.name + "'");
    for (std::size_t k = 0; k < c.args.size(); ++k)
      if (!ScriptLimits::isUtf8(c.args[k]))
        throw ScriptError(where, "argument " + std::to_string(k + 1) + " is not UTF-8 text");
    // parseInt leaves this unset for empty text. The conditions below test its result first, so
    // the short-circuit keeps an unset value from being read.
    long long i;
    if ((c.name == "run" || c.name == "clock.advance") && !ScriptLimits::seconds(c.args[0]))
      throw ScriptError(where, "'" + c.args[0] + "' is not a number of seconds from 0 to " +
                                   std::to_string(static_cast<long>(ScriptLimits::kMaxSeconds)) + " (30 days)");
    if (c.name == "click") {
      if (!ScriptLimits::float32(c.args[0]) || !ScriptLimits::float32(c.args[1]))
        throw ScriptError(where, "click takes two numbers, X and Y in the 1080-wide frame");
    }
    // The upper bound is the largest 32-bit unsigned value, so the cast in execute keeps the
    // number as written.
    if (c.name == "seed" && (!parseInt(c.args[0], i) || i < 0 || i > 0xffffffffLL))
      throw ScriptError(where, "'" + c.args[0] + "' is not a seed");
    if (c.name == "clock" && !platform::WallClock::parseUtc(c.args[0]))
      throw ScriptError(where, "'" + c.args[0] + "' is not a UTC time like 2026-12-22T10:00:00Z in the years " +
                                   std::to_string(platform::WallClock::kFirstYear) + " to " +
                                   std::to_string(platform::WallClock::kLastYear));
    if (c.name == "save.set") {
      const std::string& type = c.args[1];
      const std::string& v = c.args[2];
      if (!platform::SaveStore::isValidKey(c.args[0])) throw ScriptError(where, "'" + c.args[0] + "' is not a save key");
      if (type == "int") {
        // Staying within 32 bits here is what lets execute narrow the value without changing it.
        if (!parseInt(v, i) || i < INT32_MIN || i > INT32_MAX) throw ScriptError(where, "'" + v + "' is not an int");
      } else if (type == "float") {
        if (!ScriptLimits::float32(v)) throw ScriptError(where, "'" + v + "' is not a 32-bit float");
      } else if (type == "bool") {
        if (v != "true" && v != "false" && v != "1" && v != "0") throw ScriptError(where, "'" + v + "' is not a bool");
      } else if (type != "text") {
        throw ScriptError(where, "type must be int, float, bool or text");
      }
    }
  }
}

void ScriptRunner::run(const std::vector<ScriptCommand>& cmds, const std::string& fileName) {
  // Callers may have validated already; repeating it costs little and covers those that come
  // straight here.
  validate(cmds, fileName);
  for (const auto& c : cmds) executeLine(c, fileName);
}

void ScriptRunner::executeLine(const ScriptCommand& c, const std::string& fileName) {
  const std::string where = fileName + ":" + std::to_string(c.line);
  try {
    // A ScriptError already carries its position and passes through unchanged, which also keeps
    // its type for callers that choose the exit code by it. It derives from runtime_error, so its
    // handler has to stand before the general one, which would otherwise add the position twice.
    execute(c, where);
  } catch (const ScriptError&) {
    throw;
  } catch (const std::exception& e) {
    // Not the script's fault, but the line tells where the run stopped.
    throw std::runtime_error(where + ": " + e.what());
  }
}

// The flag is raised before boot(), so a call that arrives while the game is booting returns at
// once instead of booting again.
void ScriptRunner::ensureBooted() {
  if (booted_) return;
  booted_ = true;
  game_->boot();
}

void ScriptRunner::restart() {
  // A relaunch: the outside world (its clock) goes on, everything else is new.
  const bool manual = game_->wallClock().isManual();
  // The time and the seed are read while the old game still exists; both are gone after the reset
  // below.
  const auto now = game_->wallClock().nowUtc();
  options_.seed = game_->random().seed();
  // The old game is destroyed before the next one is built. Assigning the new game directly would
  // keep both alive for a moment on the same data folder.
  game_.reset();
  game_ = makeGame();
  // Only a clock that a script has set is carried over; otherwise the new game keeps the clock it
  // was made with.
  if (manual) game_->wallClock().set(now);
  booted_ = false;
  paused_ = false;
  // The held object's id belongs to the old game and must not be matched against objects of the
  // new one.
  pointer_.reset();
  ensureBooted();
}

// Even 0 seconds boots the game. After that the time goes either to whole frames or, while paused,
// to the wall clock alone.
void ScriptRunner::runSeconds(double seconds) {
  ensureBooted();
  if (paused_) {
    // In the background the game does not run; only the world's clock moves.
    game_->wallClock().advance(seconds);
    return;
  }
  // Rounds to the nearest whole frame: 2 seconds give 120 frames, 0.02 gives 1.2 and so 1, and
  // 0.005 gives 0.3 and so none. A quit request ends the loop early.
  const long frames = std::lround(seconds * 60.0);
  for (long f = 0; f < frames && !game_->app().quitRequested(); ++f) game_->step(kFrame);
}

void ScriptRunner::inputFrame(InputAction a) {
  ensureBooted();
  // Queued before the step, so the action is waiting when that frame runs.
  game_->input().queue(std::move(a));
  game_->step(kFrame);
}

// Takes either a path, looked up by ScriptPointer, or @Class with an optional index. "@Pen#2"
// looks for class Pen and returns the third active object, since the index starts at 0. Callers
// can use the result without a null check, because a miss throws.
platform::GameObject* ScriptRunner::resolve(const std::string& ref, const std::string& where) {
  ensureBooted();
  platform::GameObject* obj = nullptr;
  if (!ref.empty() && ref[0] == '@') {
    std::string cls = ref.substr(1);
    long long index = 0;
    if (auto hash = cls.find('#'); hash != std::string::npos) {
      if (!parseInt(cls.substr(hash + 1), index) || index < 0) throw ScriptError(where, "bad index in '" + ref + "'");
      cls = cls.substr(0, hash);
    }
    std::vector<platform::GameObject*> objs;
    for (auto* comp : game_->componentsOfType(cls, true)) {
      auto* o = &comp->gameObject();
      if (!o->activeInHierarchy()) continue;
      // An object carrying several matching components in a row takes one place in the count. Only
      // the last entry is compared, so this relies on the listing keeping an object's components
      // next to each other.
      if (objs.empty() || objs.back() != o) objs.push_back(o);
    }
    // An index past the end leaves obj null and ends in the "no object" error below.
    if (static_cast<std::size_t>(index) < objs.size()) obj = objs[static_cast<std::size_t>(index)];
  } else {
    obj = ScriptPointer::findPath(*game_, ref, where);
  }
  if (!obj) throw ScriptError(where, "no object '" + ref + "'");
  return obj;
}

std::string ScriptRunner::hash() { return StateDump::hash(*game_); }

// Optionals are dereferenced and numbers converted without a test, because validate has already
// run the same conversions or their equivalent. What can still fail here depends on the running
// game, such as an object that is not there.
void ScriptRunner::execute(const ScriptCommand& c, const std::string& where) {
  const auto& a = c.args;
  const std::string& n = c.name;
  if (n == "seed") {
    game_->random().reseed(static_cast<std::uint32_t>(std::stoll(a[0])));
    options_.seed = game_->random().seed();
  } else if (n == "clock") {
    game_->wallClock().set(*platform::WallClock::parseUtc(a[0]));
  } else if (n == "clock.advance") {
    // A clock that follows real time is first fixed at the present moment, so the advance counts
    // from now. It stays manual afterwards.
    if (!game_->wallClock().isManual()) game_->wallClock().set(game_->wallClock().nowUtc());
    game_->wallClock().advance(*ScriptLimits::seconds(a[0]));
  } else if (n == "save.set") {
    // Nothing here boots the game, so a script can prepare save entries for its first boot to
    // find.
    auto& s = game_->save();
    if (a[1] == "int") s.saveInt(a[0], static_cast<std::int32_t>(std::stoll(a[2])));
    else if (a[1] == "float") s.saveFloat(a[0], *ScriptLimits::float32(a[2]));
    else if (a[1] == "bool") s.saveBool(a[0], a[2] == "true" || a[2] == "1");
    else s.saveText(a[0], a[2]);
  } else if (n == "save.list") {
    game_->save().saveList(a[0], std::vector<std::string>(a.begin() + 1, a.end()));
  } else if (n == "save.get") {
    auto v = game_->save().get(a[0]);
    out_ << StateDump::line(StateDump::saveValueJson(a[0], v)) << "\n";
  } else if (n == "boot") {
    ensureBooted();
  } else if (n == "restart") {
    restart();
  } else if (n == "crash") {
    // A process cannot kill itself and go on: the lives need CrashingRunner.
    throw ScriptError(where, "'crash' runs only with the script runner of the command line");
  } else if (n == "run") {
    runSeconds(*ScriptLimits::seconds(a[0]));
  } else if (n == "pause") {
    // Boots first, so that the notice reaches a running game even when pause is the script's first
    // command.
    ensureBooted();
    paused_ = true;
    game_->notifyPause(true);
  } else if (n == "resume") {
    ensureBooted();
    paused_ = false;
    game_->notifyPause(false);
  } else if (n == "tap" || n == "press" || n == "down" || n == "up") {
    // resolve throws for a missing object, so the pointer calls below always get a real one.
    platform::GameObject* o = resolve(a[0], where);
    if (n == "tap") pointer_.tap(*game_, *o, where);
    else if (n == "press") pointer_.press(*game_, *o, where);
    else if (n == "down") pointer_.down(*game_, *o, where);
    else pointer_.up(*game_, *o, where);
  } else if (n == "click") {
    ensureBooted();
    pointer_.click(*game_, {std::stof(a[0]), std::stof(a[1])});
  } else if (n == "pan") {
    pointer_.pan(*game_, *resolve(a[0], where), where);
  } else if (n == "aim") {
    out_ << ScriptPointer::aimJson(*game_, *resolve(a[0], where)).dump() << "\n";
  } else if (n == "key") {
    InputAction act;
    // Both names become the one back action; any other name is passed on as a plain key.
    act.kind = a[0] == "Back" || a[0] == "Escape" ? InputAction::Kind::Back : InputAction::Kind::Key;
    act.text = a[0];
    inputFrame(act);
  } else if (n == "type") {
    platform::GameObject* o = resolve(a[0], where);
    if (!o->getComponent<platform::InputField>()) throw ScriptError(where, "'" + a[0] + "' is not an input field");
    pointer_.type(*game_, *o, a[1], where);
  } else if (n == "call") {
    platform::GameObject* o = resolve(a[0], where);
    std::string error;
    // The operation's own message becomes a script error, so a failed call stops the script.
    if (!game_->operations().invoke(*o, a[1], std::vector<std::string>(a.begin() + 2, a.end()), &error))
      throw ScriptError(where, error);
  } else if (n == "state") {
    ensureBooted();
    out_ << StateDump::line(StateDump::state(*game_)) << "\n";
  } else if (n == "text") {
    platform::GameObject* o = resolve(a[0], where);
    auto* t = o->getComponent<platform::Text>();
    if (!t) throw ScriptError(where, "'" + a[0] + "' has no text");
    out_ << StateDump::line(json{{"path", o->path()}, {"text", t->text}}) << "\n";
  } else if (n == "tree") {
    // A null root asks for the whole hierarchy. In that case resolve is not called, so the boot
    // has to come from the next line.
    platform::GameObject* o = a.empty() ? nullptr : resolve(a[0], where);
    ensureBooted();
    out_ << StateDump::line(StateDump::tree(*game_, o)) << "\n";
  } else if (n == "scene") {
    ensureBooted();
    out_ << StateDump::line(json{{"scene", game_->scenes().activeName()}}) << "\n";
  } else if (n == "hash") {
    ensureBooted();
    out_ << StateDump::line(json{{"hash", hash()}}) << "\n";
  }
  // A program reading the output through a pipe gets each answer before the next command starts.
  out_.flush();
}

// The limits quoted in this text are enforced in validate and by ScriptLimits, so a change there
// has to be repeated here.
std::string ScriptRunner::helpText() {
  return R"(Script commands (one per line; a word starting with # begins a comment; "double quotes" keep spaces):
  seed N                      reseed the game's random engine
  clock 2026-12-22T10:00:00Z  set the wall clock; it then advances with simulated time
  clock.advance SECONDS       move the wall clock forward without simulating (time away)
  save.set KEY int|float|bool|text VALUE
  save.list TAG item ...      write a text list
  save.get KEY                -> {"key":..,"type":..,"value":..} or {"key":..,"exists":false}
  boot                        start from the boot scene (the first run implies it)
  restart                     drop all in-memory state and boot again from the same data folder
                              (a clean relaunch: the save is closed first)
  crash                       end the game as a SIGKILL would (nothing closed, nothing flushed
                              beyond what was already committed), then boot again from the same
                              data folder; each life runs in a process of its own
  run SECONDS                 simulate at fixed 1/60 s frames (while paused: only the clock moves)
  pause | resume              send the game to the background and back
  tap OBJECT                  click where a player would: a widget's centre, \
                              a world object's point on screen               | a click is
  press OBJECT                the same click, for buttons                    | two frames,
  down OBJECT | up OBJECT     pointer down there / let go where it went down | down and up one
  click X Y                   a click at X, Y of the 1080-wide frame (origin top-left, y down)
  key NAME                    a key press (Escape and Back are the back key)
  type OBJECT "TEXT"          type into an input field shown on screen       /
  pan OBJECT                  drag the camera until a world object is well in view
  aim OBJECT                  -> {"path":..,"point":[x,y],"reaches":..,"why":..} where a click would land
  call OBJECT OPERATION [ARGS]  run a named operation of a behaviour on the object
  state                       -> the shared game state
  text OBJECT                 -> {"path":..,"text":..}
  tree [OBJECT]               -> the hierarchy: name, tag, active, components, texts
  scene                       -> {"scene":..}
  hash                        -> {"hash":..} digest of state, save entries, objects, positions
OBJECT is a path of names from a root object ("CanvasPages/Panel/Button") or
@ClassName#i, the i-th active object in listing order carrying that behaviour (#0 if omitted).
A path that names more than one object is an error listing them. tap, press, down, up and type
stop with exit code 2 when a player's click there would not reach the object: something else on
top (named), off screen, or not shown. call reaches an object directly, seen or not.
A bad script (unknown command, missing object, malformed value) stops with exit code 2
and a message naming the line; nothing runs or is saved after the error. Every line is
checked before the first runs: run and clock.advance take 0 to 2592000 seconds (30 days),
clock the years 1970 to 2200, save.set float a value a 32-bit float holds, and every
argument must be UTF-8 text. A script is at most 4 MiB.
)";
}

}  // namespace bc
