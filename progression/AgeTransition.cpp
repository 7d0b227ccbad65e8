#include "progression/AgeTransition.h"

#include "core/BootSequence.h"
#include "core/Lang.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/AgesPanel.h"
#include "progression/KeptValues.h"
#include "visitors/ComplaintReportShared.h"
#include "visitors/OpenDestinationTracker.h"

namespace bc {

AgeTransitionStartValues::NewSave AgeTransition::newSave(Game& game, std::int32_t nextAge) {
  // The top bar saves the reputation only every few seconds.
  game.balances().saveReputation();
  const KeptValues::Carried kept = KeptValues::collect(game.save(), nextAge);
  return AgeTransitionStartValues::build(kept, nextAge, game.wallClock().nowUtc(), game.random());
}

bool AgeTransition::commit(Game& game, const AgeTransitionStartValues::NewSave& next) {
  return game.save().resetTo(next.entries, next.lists);
}

void AgeTransition::reloadState(Game& game) {
  platform::SaveStore& save = game.save();
  GameState& s = game.state();
  BootSequence::runLoaders(game);
  BootSequence::clampAge(game);
  if (auto m = GameState::ageMultiplierFor(s.currentAge)) s.ageMultiplier = *m;
  // Boot starts a fresh process with empty second stores; this game has
  // been spending, so the stores are set whole from the new save.
  game.balances().startOver(moneyFromText(save.loadText(keys::money)), save.loadInt(keys::crystals),
                            moneyFromText(save.loadText(keys::reputation)));
  s.guideDone = 1;
  s.settings.notificationsOff = save.loadInt(keys::notificationsOff);
  s.activeVisitorCount = 0;
  s.occupiedParkingSpaces = 0;
  s.earningsTally = 100;
  s.topEarningStationName.clear();
  game.panels().reset();
  // Shared records that outlive scenes but describe the old farm.
  game.shared<ComplaintReportShared>() = {};
  game.shared<OpenDestinationSet>() = {};
}

void AgeTransition::say(const char* langKey) {
  if (ui.loading) ui.loading->text = game().lang().Get(langKey);
}

void AgeTransition::backToFarm(const std::string& why) {
  stepReached = -1;
  game().log().info("Age: " + why + "; staying on farm " + std::to_string(game().state().currentAge));
  game().scenes().loadAsync(BootSequence::farmSceneName(game().state().currentAge));
}

platform::Task AgeTransition::sequence() {
  Game& g = game();
  say("kapatma");
  if (ui.profit) ui.profit->text = g.lang().Get("profit");
  if (SoundManager* sound = g.sound()) sound->EffectSound(SoundManager::levelUpClip);
  const std::int32_t nextAge = g.state().currentAge + 1;
  const auto multiplier = GameState::ageMultiplierFor(nextAge);
  if (!multiplier || !g.scenes().has(BootSequence::farmSceneName(nextAge))) {
    // The panel refuses the move on the last farm; should anything still
    // get here, nothing is wiped and the player is back on their farm.
    backToFarm("no farm after age " + std::to_string(g.state().currentAge));
    co_return;
  }
  if (ui.multiplier) ui.multiplier->text = AgesPanel::multiplierText(*multiplier);

  co_await platform::wait(kStepSeconds);
  say("yukleniyor2");
  stepReached = 1;

  co_await platform::wait(kStepSeconds);
  {
    // Read, built and committed in one frame, so no save can fall in
    // between and be lost.
    const AgeTransitionStartValues::NewSave next = newSave(g, nextAge);
    if (!commit(g, next)) {
      backToFarm("the new farm's save was refused");
      co_return;
    }
  }
  say("yukleniyor3");
  stepReached = 2;

  co_await platform::wait(kStepSeconds);
  reloadState(g);
  say("yukleniyor4");
  stepReached = 3;

  co_await platform::wait(kStepSeconds);
  say("yukleniyor5");
  co_await platform::wait(kStepSeconds);
  say("yukleniyor6");
  stepReached = 4;
  g.scenes().loadAsync(BootSequence::farmSceneName(g.state().currentAge));
}

}  // namespace bc
