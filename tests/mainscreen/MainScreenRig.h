#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/Game.h"
#include "core/SoundManager.h"
#include "platform/AudioDevice.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameFactory.h"
#include "scenes/MainScreen.h"

namespace bc::testing {

// A game on a fresh data folder with a scene that holds the sound player
// and the main screen, stepped at 1/60 s. relaunch() drops the game as a
// killed process would, without telling it.
class MainScreenRig {
 public:
  static constexpr float kDt = 1.0f / 60.0f;

  // `saveVfs`: an SQLite VFS for the save file (tests/save/FaultyDisk.h).
  explicit MainScreenRig(std::string saveVfs = {}) : saveVfs_(std::move(saveVfs)) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "bc_mainscreen_test_XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
    relaunch();
  }
  ~MainScreenRig() {
    game.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  MainScreenRig(const MainScreenRig&) = delete;
  MainScreenRig& operator=(const MainScreenRig&) = delete;

  void relaunch() {
    game.reset();
    GameOptions o;
    o.skipTutorial = true;  // not about the first-play tutorial
    o.ratingAnswered = true;  // nor about the rating prompt
    o.dataDir = dir_;
    o.saveVfs = saveVfs_;
    game = GameFactory::make(o);
    game->log().setSink([](const std::string&) {});
    game->wallClock().set(*platform::WallClock::parseUtc("2026-12-22T10:00:00Z"));
    game->screen().width = 1080;
    game->screen().height = 1920;
    game->scenes().add("Main", [this](platform::Engine&) {
      SoundManager::create(*game);
      pages = MainScreen::build(*game);
    });
    game->scenes().loadImmediate("Main");
    game->step(kDt);  // starts every behaviour
  }

  void run(double seconds) {
    const int frames = static_cast<int>(seconds * 60.0 + 0.5);
    for (int i = 0; i < frames; ++i) game->step(kDt);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) game->step(kDt);
  }
  platform::GameObject* at(const std::string& path) const { return game->findPath(path); }
  std::string text(const std::string& path) const {
    platform::GameObject* o = at(path);
    auto* t = o ? o->getComponent<platform::Text>() : nullptr;
    return t ? t->text : "<no text at " + path + ">";
  }
  platform::NullAudioDevice& audio() { return static_cast<platform::NullAudioDevice&>(game->audio()); }
  bool played(std::string_view clip) {
    for (const auto& e : audio().events())
      if (e.clip == clip) return true;
    return false;
  }
  platform::SaveStore& save() { return game->save(); }
  const std::filesystem::path& dir() const { return dir_; }

  std::unique_ptr<Game> game;
  platform::GameObject* pages = nullptr;

 private:
  std::string saveVfs_;
  std::filesystem::path dir_;
};

}  // namespace bc::testing
