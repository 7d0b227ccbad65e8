#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/lib/ScriptPointer.h"
#include "core/Game.h"

namespace bc {

// A script line that could not be run; the runner exits with code 2.
struct ScriptError : std::runtime_error {
  ScriptError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
  // A message already built, passed on from another process.
  explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

struct ScriptCommand {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

// Runs automation scripts against a headless game at fixed 1/60 s frames.
// Queries print one JSON object per line on the given stream.
class ScriptRunner {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // setup runs on every new Game (also after restart), before it boots;
  // tests use it to register scenes of their own.
  using Setup = std::function<void(Game&)>;
  ScriptRunner(GameOptions options, std::ostream& out, Setup setup = {});
  ~ScriptRunner();

  // Splits a script into commands; throws ScriptError for a malformed line.
  static std::vector<ScriptCommand> parse(const std::string& text, const std::string& fileName);
  // Checks names and argument counts of every command before anything runs.
  static void validate(const std::vector<ScriptCommand>& cmds, const std::string& fileName);
  void run(const std::vector<ScriptCommand>& cmds, const std::string& fileName);
  // One validated line; any failure comes out naming the line.
  void executeLine(const ScriptCommand& c, const std::string& fileName);
  void execute(const ScriptCommand& c, const std::string& where);

  Game& game() { return *game_; }
  void runSeconds(double seconds);
  std::string hash();
  static std::string helpText();

 private:
  void ensureBooted();
  void restart();
  platform::GameObject* resolve(const std::string& ref, const std::string& where);
  void inputFrame(platform::InputAction a);

  std::unique_ptr<Game> makeGame();

  GameOptions options_;
  std::ostream& out_;
  Setup setup_;
  std::unique_ptr<Game> game_;
  bool booted_ = false;
  bool paused_ = false;
  ScriptPointer pointer_;
};

}  // namespace bc
