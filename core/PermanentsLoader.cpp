#include "core/PermanentsLoader.h"

#include "core/Game.h"
#include "platform/SaveStore.h"

namespace bc {

void PermanentsLoader::load(Game& game) {
  platform::SaveStore& save = game.save();
  GameState& s = game.state();
  s.PermanentProccess = save.loadFloat("PermanentpermanentProccessUpgyuzde");
  s.PermanentKazanc = save.loadFloat("PermanentpermanentKazancUpgyuzde");
  s.PermanentReputation = save.loadFloat("PermanentpermanentReputationUpgyuzde");
  s.PermanentAdvertising = save.loadFloat("PermanentpermanentAdsUpgyuzde");
  s.PermanentMusteriHizi = save.loadFloat("PermanentpermanentMusteriHiziUpgyuzde");
  s.PermanentManagerHizi = save.loadFloat("PermanentManagerHiziUpgyuzde");
  s.settings.EfektOnOf = save.loadInt("Eff");
}

}  // namespace bc
