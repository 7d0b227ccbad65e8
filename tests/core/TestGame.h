#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "platform/AudioDevice.h"
#include "platform/SaveStore.h"
#include "scenes/GameFactory.h"

namespace bc::testing {

// A game on a fresh data folder (removed afterwards) with its wall clock
// fixed at 2026-12-22 10:00:00 UTC. relaunch() drops the game and starts a
// new one on the same folder, as a player closing and reopening it would.
class TestGame {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // A new farm starts with the first-play tutorial finished unless asked to play it.
  enum class Tutorial { Skip, Play };
  explicit TestGame(Tutorial tutorial = Tutorial::Skip) : tutorial_(tutorial) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "bc_core_test_XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
    relaunch();
  }
  ~TestGame() {
    // Every game a test plays also checks that no panel left the farm refusing taps.
    const auto& breaks = game_->panels().invariantBreaks();
    EXPECT_TRUE(breaks.empty()) << "panel invariant broken: " << breaks.front();
    game_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  Game& game() { return *game_; }
  Game* operator->() { return game_.get(); }
  const std::filesystem::path& dir() const { return dir_; }

  void relaunch() {
    game_.reset();
    GameOptions o;
    o.skipTutorial = tutorial_ == Tutorial::Skip;
    o.ratingAnswered = true;  // the rating prompt has tests of its own
    o.dataDir = dir_;
    game_ = GameFactory::make(o);
    game_->log().setSink([](const std::string&) {});
    game_->wallClock().set(*platform::WallClock::parseUtc("2026-12-22T10:00:00Z"));
  }

  // Simulated seconds at 1/60 s frames.
  void run(double seconds) {
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) game_->step(kFrame);
  }
  // Boots and runs until the boot scene has been left (at most `limit` s).
  void bootThrough(double limit = 10) {
    game_->boot();
    for (int i = 0; i < static_cast<int>(limit * 60) && game_->scenes().activeName() == Game::kBootScene; ++i)
      game_->step(kFrame);
    game_->step(kFrame);
  }

  platform::NullAudioDevice& audio() { return static_cast<platform::NullAudioDevice&>(game_->audio()); }

 private:
  Tutorial tutorial_;
  std::filesystem::path dir_;
  std::unique_ptr<Game> game_;
};

}  // namespace bc::testing
