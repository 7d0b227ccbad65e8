#include "core/BoostLoader.h"

#include "core/Game.h"
#include "core/SaveKeys.h"
#include "core/SavedCount.h"
#include "platform/SaveStore.h"

namespace bc {

void BoostLoader::load(Game& game) {
  // 1 without a boost, 2 or 10 with one; they multiply earnings and divide times.
  game.state().earningsBoost = SavedCount::load(game, keys::earnBoost, 1, 10);
  game.state().speedBoost = SavedCount::load(game, keys::speedBoost, 1, 10);
}

}  // namespace bc
