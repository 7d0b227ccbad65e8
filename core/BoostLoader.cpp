#include "core/BoostLoader.h"

#include "core/Game.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {

void BoostLoader::load(Game& game) {
  platform::SaveStore& save = game.save();
  game.state().earningsBoost = save.loadInt(keys::earnBoost);
  game.state().speedBoost = save.loadInt(keys::speedBoost);
}

}  // namespace bc
