#include "core/BoostLoader.h"

#include "core/Game.h"
#include "platform/SaveStore.h"

namespace bc {

void BoostLoader::load(Game& game) {
  platform::SaveStore& save = game.save();
  game.state().earningsBoost = save.loadInt("EarnBoosted");
  game.state().speedBoost = save.loadInt("SpeedBoosted");
}

}  // namespace bc
