#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Balances.h"
#include "core/EventChannel.h"
#include "core/GameState.h"
#include "core/PanelOwner.h"
#include "core/Settings.h"
#include "platform/Behaviour.h"
#include "platform/Engine.h"

namespace bc::platform {
class SaveStore;
}

namespace bc {

class Lang;
class SoundManager;

struct GameOptions {
  std::filesystem::path dataDir;  // where SaveData.db lives
  std::filesystem::path assetDir = BC_SOURCE_ASSET_DIR;
  std::uint32_t seed = 1;
  bool headless = true;
  Settings settings;  // from the player's settings file, read once at start
  std::string saveVfs;  // SQLite VFS for the save file, the default when empty (tests inject disk faults)
  // A new farm starts with the first-play tutorial already finished: for
  // tests, benchmarks and the autoplay player that are not about it.
  bool skipTutorial = false;
  // A new farm starts with the rating prompt answered (declined), so a long
  // scenario that is not about it is not stopped by it after 100 visitors.
  bool ratingAnswered = false;
};

// One game: the engine with its scenes, plus everything the game shares
// between its behaviours. Two Games in one process never see each other.
class Game : public platform::Engine {
 public:
  // Only the composition root (GameFactory in scenes/) makes a Game, so that
  // no game goes without its scenes.
  class Key {
    friend class GameFactory;
    Key() = default;
  };
  Game(GameOptions options, Key);
  ~Game() override;

  const GameOptions& options() const { return options_; }
  const Settings& settings() const { return options_.settings; }
  // The save store, opened on first use (boot opens it). When its writes
  // start failing the game says so at once (stderr when headless, the main
  // screen's notice in the window) and retries every few seconds
  // (SaveRetryTimer) until everything kept in memory is written.
  platform::SaveStore& save();
  bool saveOpen() const { return save_ != nullptr; }
  // Releases the database file (restart and tests).
  void closeSave();

  // The shared game state and the rules that change its balances.
  GameState& state() { return state_; }
  const GameState& state() const { return state_; }
  Balances& balances() { return balances_; }

  // The game's events (core/GameEvents.h) and their listeners.
  EventChannel& events() { return events_; }

  // Opens and closes panels; the only writer of the panel-open flag.
  PanelOwner& panels() { return panels_; }

  // The text tables, with the table of the current language selected (the
  // last one chosen stays while language is 0).
  Lang& lang();

  // The one sound player, once one has woken; null before that.
  SoundManager* sound() const { return sound_; }

  // The scene the game starts from.
  static constexpr const char* kBootScene = "Loading";
  void boot();

  // Game-state fields for the "state" query, as name -> JSON text pairs.
  // Each subsystem appends its own describer when it is built.
  using StateDescriber = std::function<void(std::vector<std::pair<std::string, std::string>>&)>;
  void addStateDescriber(StateDescriber d) { describers_.push_back(std::move(d)); }
  std::vector<std::pair<std::string, std::string>> describeState() const;

 private:
  friend class SoundManager;

  void onSaveHealth(bool failing, const std::string& why);

  GameOptions options_;
  std::unique_ptr<platform::SaveStore> save_;
  std::vector<StateDescriber> describers_;
  GameState state_;
  Balances balances_;
  EventChannel events_;
  PanelOwner panels_{state_, events_};
  std::unique_ptr<Lang> lang_;
  SoundManager* sound_ = nullptr;
  bool soundClipsRegistered_ = false;
};

// Base of the game's behaviours: reaches its Game through its object.
class GameBehaviour : public platform::Behaviour {
 protected:
  Game& game() const { return static_cast<Game&>(engine()); }
};

}  // namespace bc
