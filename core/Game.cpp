#include "core/Game.h"

#include "platform/SaveStore.h"
#include "scenes/SceneRegistry.h"

namespace bc {

Game::Game(GameOptions options) : platform::Engine(options.seed), options_(std::move(options)) {
  app().version = BC_VERSION;
  registerScenes(*this);
}

Game::~Game() = default;

platform::SaveStore& Game::save() {
  if (!save_) {
    platform::SaveStoreOptions o;
    o.dataDir = options_.dataDir;
    o.log = [this](const std::string& line) { log().info(line); };
    o.now = [this] { return wallClock().nowUtc(); };
    save_ = std::make_unique<platform::SaveStore>(std::move(o));
  }
  return *save_;
}

void Game::closeSave() { save_.reset(); }

void Game::boot() { scenes().loadImmediate(kBootScene); }

std::vector<std::pair<std::string, std::string>> Game::describeState() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& d : describers_) d(out);
  return out;
}

}  // namespace bc
