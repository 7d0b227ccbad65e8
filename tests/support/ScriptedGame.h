#pragma once

#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/lib/ScriptRunner.h"
#include "stations/AnimalStation.h"
#include "tests/support/TempDir.h"

namespace bc::testing {

// A game played through the script interface, as a player plays it: clicks
// where the objects show on the screen (refused when a player could not
// reach them), drags of the camera, time passing. One data folder for its
// life, so a restart finds the same save. A new farm starts with the
// first-play tutorial finished unless the game is made with Tutorial::Play.
class ScriptedGame {
 public:
  enum class Tutorial { Skip, Play };
  ScriptedGame(const std::string& folderPrefix, std::uint32_t seed, Tutorial tutorial = Tutorial::Skip)
      : ScriptedGame(folderPrefix, seed, {}, {}, tutorial) {}
  // With the settings file's values and a setup run on every new Game
  // before it boots (a web client of the test's own, say).
  ScriptedGame(const std::string& folderPrefix, std::uint32_t seed, Settings settings, ScriptRunner::Setup setup,
               Tutorial tutorial = Tutorial::Skip)
      : dir_(folderPrefix) {
    GameOptions o;
    o.skipTutorial = tutorial == Tutorial::Skip;
    o.ratingAnswered = true;  // the rating prompt has tests of its own
    o.dataDir = dir_.path;
    o.seed = seed;
    o.settings = std::move(settings);
    runner_ = std::make_unique<ScriptRunner>(o, out_, std::move(setup));
  }
  // Every scenario also checks that no panel left the farm refusing taps.
  ~ScriptedGame() {
    const auto& breaks = game().panels().invariantBreaks();
    EXPECT_TRUE(breaks.empty()) << "panel invariant broken: " << breaks.front();
  }
  ScriptedGame(const ScriptedGame&) = delete;
  ScriptedGame& operator=(const ScriptedGame&) = delete;

  void sh(const std::string& script) { runner_->run(ScriptRunner::parse(script, "play"), "play"); }
  // What the `text` query prints for the widget at `path`.
  std::string text(const std::string& path) {
    out_.str("");
    sh("text " + path + "\n");
    return nlohmann::json::parse(out_.str())["text"].get<std::string>();
  }
  Game& game() { return runner_->game(); }
  AnimalStation* station(int i) {
    return static_cast<AnimalStation*>(game().componentsOfType(AnimalStation::kTypeName, false).at(i));
  }
  const std::filesystem::path& dataDir() const { return dir_.path; }

 private:
  TempDir dir_;
  std::ostringstream out_;
  std::unique_ptr<ScriptRunner> runner_;
};

}  // namespace bc::testing
