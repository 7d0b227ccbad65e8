/*
 * Translates between the two gem numberings and reaches a gem's factors, live count and save key
 * by use index. The rows of kKindsByUse and the pointers in count() must keep the same order,
 * because saveCount() pairs a key from the first with a value from the second.
 */
#include "facilities/MineGems.h"

#include <algorithm>

#include "core/Game.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {

namespace {

constexpr std::array<MineGems::Kind, MineGems::kKinds> kKindsByUse = {{
    {"yakut", 2.0f, 1.0f, 1.0f, keys::mineRuby},
    {"bronz", 1.5f, 1.0f, 1.0f, keys::mineBronze},
    {"demir", 1.0f, 1.0f, 2.0f, keys::mineIron},
    {"bakir", 1.0f, 1.0f, 1.5f, keys::mineCopper},
    {"altin", 1.0f, 2.0f, 1.0f, keys::mineGold},
    {"gumus", 1.0f, 1.5f, 1.0f, keys::mineSilver},
}};

// Reward number -> use index: gold, silver, copper, bronze, iron, ruby.
constexpr std::array<int, MineGems::kKinds> kUseOfReward = {4, 5, 3, 1, 2, 0};

}  // namespace

// kNone (6) is clamped to 5 and gives silver's row, so callers must rule out kNone themselves.
const MineGems::Kind& MineGems::kind(int useIndex) {
  return kKindsByUse[static_cast<std::size_t>(std::clamp(useIndex, 0, kKinds - 1))];
}

int MineGems::useIndexOfReward(int reward) {
  if (reward < 0 || reward >= kKinds) return kNone;
  return kUseOfReward[static_cast<std::size_t>(reward)];
}

std::int32_t& MineGems::count(GameState& state, int useIndex) {
  MineShared& m = state.mineStock;
  std::int32_t* byUse[kKinds] = {&m.ruby, &m.bronze, &m.iron, &m.copper, &m.gold, &m.silver};
  return *byUse[std::clamp(useIndex, 0, kKinds - 1)];
}

void MineGems::saveCount(Game& game, int useIndex) {
  game.save().saveInt(kind(useIndex).saveKey, count(game.state(), useIndex));
}

}  // namespace bc
