#include "core/PermanentsLoader.h"

#include "core/Game.h"
#include "platform/SaveStore.h"

namespace bc {

void PermanentsLoader::load(Game& game) {
  platform::SaveStore& save = game.save();
  GameState& s = game.state();
  s.permanentSpeed = save.loadFloat("PermanentpermanentProccessUpgyuzde");
  s.permanentEarnings = save.loadFloat("PermanentpermanentKazancUpgyuzde");
  s.permanentReputation = save.loadFloat("PermanentpermanentReputationUpgyuzde");
  s.permanentAdvertising = save.loadFloat("PermanentpermanentAdsUpgyuzde");
  s.permanentVisitorSpeed = save.loadFloat("PermanentpermanentMusteriHiziUpgyuzde");
  s.permanentWorkerSpeed = save.loadFloat("PermanentManagerHiziUpgyuzde");
  s.settings.effectsOff = save.loadInt("Eff");
}

}  // namespace bc
