#include "core/BoostLoader.h"

#include "core/Game.h"
#include "platform/SaveStore.h"

namespace bc {

void BoostLoader::load(Game& game) {
  platform::SaveStore& save = game.save();
  game.state().KazancBooster = save.loadInt("EarnBoosted");
  game.state().BoosterProccess = save.loadInt("SpeedBoosted");
}

}  // namespace bc
