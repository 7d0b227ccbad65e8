#include "core/BootSequence.h"

#include <algorithm>

#include "core/BoostLoader.h"
#include "core/FirstRunDefaults.h"
#include "core/PermanentsLoader.h"
#include "core/GameStateLoader.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"

namespace bc {

namespace {
constexpr std::int32_t kLastAge = 7;
}

void BootSequence::awake() {
  openSave();
  if (versionText_) versionText_->text = "Brindlecove v" + game().app().version;
}

// Sequences run only on a live behaviour, which it is from its first frame.
void BootSequence::start() { startTask(sequence()); }

void BootSequence::openSave() {
  platform::SaveStore& save = game().save();
  const platform::SaveOpenReport& report = save.openReport();
  if (report.damaged()) {
    GameState& s = game().state();
    s.saveDamaged = true;
    s.saveDamageReport = report.message;
    std::string what = report.outcome == platform::SaveOpenReport::Outcome::RestoredFromBackup
                           ? "restored from the backup " + report.restoredFrom
                           : "no good backup, a new game starts";
    game().log().info("Loading: the save file was damaged and moved aside to " + report.movedAsidePath + "; " +
                      what);
  }
  save.makeBackup();
}

platform::Task BootSequence::sequence() {
  Game& g = game();
  GameState& s = g.state();

  s.camera.zoomMultiplier = 0.8f;
  if (platform::SaveStore& save = g.save(); save.exists(keys::firstStartDone)) {
    save.saveBool(keys::visitorsMayCome, true);
    if (int n = FirstRunDefaults::writeMissing(save, g.random(), g.wallClock().nowUtc()); n > 0)
      g.log().info("Loading: " + std::to_string(n) + " new-game keys were missing and have been written again");
  } else {
    FirstRunDefaults::write(save, g.random(), g.wallClock().nowUtc());
    if (g.options().skipTutorial) {
      // Skipping the tutorial skips the one-off guides and the hint with it:
      // they stop the farm for a text each, which scripts do not read.
      save.saveInt(keys::tutorialDone, 1);
      save.saveBool(keys::feedGuideConfirmed, true);
      save.saveInt(keys::secondZoneHintDone, 1);
    }
    if (g.options().ratingAnswered) save.saveInt(keys::rated, 2);
  }
  co_await platform::wait(0.7f);

  if (playerIdText_) playerIdText_->text = "User#connect:" + std::to_string(g.save().loadInt(keys::playerId));
  g.ads().initialize();
  if (SoundManager* sound = g.sound()) sound->BackgroundMusic(SoundManager::farmMusicClip);
  co_await platform::wait(0.7f);

  if (auto m = GameState::ageMultiplierFor(g.save().loadInt(keys::currentAge))) s.ageMultiplier = *m;
  co_await platform::wait(0.7f);

  runLoaders(g);
  clampAge(g);
  co_await platform::wait(1.0f);

  s.deviceResolution = {static_cast<float>(g.screen().width), static_cast<float>(g.screen().height)};
  guideCheck(g);
  co_await platform::wait(0.2f);

  if (s.language == 0) {
    // The language choice saves Dilimiz and opens the first farm itself.
    load_ = g.scenes().loadAsync("Languages");
    co_return;
  }
  std::string farm = farmSceneName(s.currentAge);
  if (!g.scenes().has(farm)) {
    // A save with an age outside 1..7 would leave the player on the boot
    // screen for good; the nearest farm is better than that.
    const std::string wanted = farm;
    farm = farmSceneName(std::clamp(s.currentAge, 1, kLastAge));
    g.log().info("Loading: no scene " + wanted + "; opening " + farm);
  }
  load_ = g.scenes().loadAsync(farm);
  while (!load_->isDone) co_await platform::nextFrame();
}

void BootSequence::runLoaders(Game& game) {
  GameStateLoader::load(game);
  PermanentsLoader::load(game);
  BoostLoader::load(game);
}

void BootSequence::clampAge(Game& game) {
  GameState& s = game.state();
  if (s.currentAge >= 1 && s.currentAge <= kLastAge) return;
  // Prices, earnings and the farm all follow the age; a save outside the
  // table would open a farm whose stations earn by no age at all.
  const std::int32_t age = std::clamp(s.currentAge, 1, kLastAge);
  game.log().info("Loading: AktifAge holds " + std::to_string(s.currentAge) + ", outside 1 to " +
                  std::to_string(kLastAge) + "; playing age " + std::to_string(age));
  s.currentAge = age;
  s.ageMultiplier = *GameState::ageMultiplierFor(age);
}

void BootSequence::guideCheck(Game& game) {
  GameState& s = game.state();
  s.guideDone = s.openedStationCount < 1 ? game.save().loadInt(keys::tutorialDone) : 1;
}

std::string BootSequence::farmSceneName(std::int32_t age) { return "Bolum" + std::to_string(age); }

}  // namespace bc
