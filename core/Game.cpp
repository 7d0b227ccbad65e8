/*
 * Ties the engine to the parts a game shares: the save store, the language tables, the balances
 * and the state query. The store is created on the first save() call, and its health reports come
 * back to onSaveHealth, which starts the retries and, in a headless game, prints the change to
 * stderr.
 */
#include "core/Game.h"

#include <cstdio>

#include "core/Lang.h"
#include "core/SaveRetryTimer.h"
#include "platform/SaveStore.h"

namespace bc {

// Members initialise in declaration order, so options_ is filled before lang_ reads assetDir from
// it. Balances gets a callback instead of a store, because save_ is still empty here.
Game::Game(GameOptions options, Key)
    : platform::Engine(options.seed),
      options_(std::move(options)),
      balances_(state_, [this]() -> platform::SaveStore& { return save(); }),
      lang_(std::make_unique<Lang>(options_.assetDir, [this](const std::string& line) { log().info(line); })) {
  app().version = BC_VERSION;
  addStateDescriber([this](std::vector<std::pair<std::string, std::string>>& out) { state_.describe(out); });
}

Game::~Game() = default;

platform::SaveStore& Game::save() {
  if (!save_) {
    platform::SaveStoreOptions o;
    o.dataDir = options_.dataDir;
    o.log = [this](const std::string& line) { log().info(line); };
    o.now = [this] { return wallClock().nowUtc(); };
    o.vfs = options_.saveVfs;
    save_ = std::make_unique<platform::SaveStore>(std::move(o));
    save_->setHealthListener([this](bool failing, const std::string& why) { onSaveHealth(failing, why); });
  }
  return *save_;
}

void Game::onSaveHealth(bool failing, const std::string& why) {
  // Comes before the headless check, so a windowed game retries too.
  if (failing) SaveRetryTimer::ensure(*this);
  if (!options_.headless) return;  // the window shows it on the main screen
  if (failing)
    std::fprintf(stderr, "brindlecove: your progress is not being saved (%s); it is kept and retried every %g s\n",
                 why.c_str(), static_cast<double>(SaveRetryTimer::kIntervalSeconds));
  else
    std::fprintf(stderr, "brindlecove: saving works again; everything kept has been saved\n");
}

void Game::closeSave() { save_.reset(); }

Lang& Game::lang() {
  // Selecting on each call lets a changed state_.language take effect at the next lang().
  lang_->select(state_.language);
  return *lang_;
}

void Game::boot() { scenes().loadImmediate(kBootScene); }

std::vector<std::pair<std::string, std::string>> Game::describeState() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& d : describers_) d(out);
  return out;
}

}  // namespace bc
