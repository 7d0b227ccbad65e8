/*
 * Pays out the day's chest. The saved count of finished days picks the reward in rewardFor, and
 * the money, flags and bonus are written inside the callback of a single crystal grant. targetOf
 * turns the bonus into a live percentage, its save key and the upgrade rows that show it. The
 * flags on DailyQuests change and the event goes out after the grant call returns.
 */
#include "progression/GrandChest.h"

#include "core/Checkout.h"
#include "core/Game.h"
#include "core/GameEvents.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "progression/DailyQuests.h"
#include "progression/PermanentUpgrade.h"

namespace bc {

GrandChest::Reward GrandChest::rewardFor(std::int32_t chest) {
  Reward r{kCrystals, kMoney, Bonus::None};
  // Chest 9 still reaches the switch and pays 250 crystals with a speed bonus; chest 10 pays 250 +
  // 100 = 350 and no bonus.
  if (chest >= kBonusChests + 1) {
    r.crystals += kLateCrystals;
    return r;
  }
  switch (chest) {
    case 1: case 4: case 6: case 8: r.bonus = Bonus::Earnings; break;
    case 2: case 7: case 9: r.bonus = Bonus::Speed; break;
    case 3: case 5: r.bonus = Bonus::Advertising; break;
    default: break;
  }
  return r;
}

const char* GrandChest::bonusTitle(Bonus bonus) {
  switch (bonus) {
    case Bonus::Earnings: return "permanentbilettitle";
    case Bonus::Speed: return "permanenthiztitle";
    case Bonus::Advertising: return "permanentreklamttitle";
    case Bonus::None: break;
  }
  return nullptr;
}

namespace {

struct BonusTarget {
  float* field;
  const char* key;
  PermanentUpgrade::Drives drives;
};

// The field points into the live GameState, so adding through it takes effect at once. A bonus of
// None gives a null field, which the caller must test before use.
BonusTarget targetOf(GameState& s, GrandChest::Bonus bonus) {
  switch (bonus) {
    case GrandChest::Bonus::Earnings:
      return {&s.permanentEarnings, keys::permanentEarningsPercent, PermanentUpgrade::Drives::Earnings};
    case GrandChest::Bonus::Speed:
      return {&s.permanentSpeed, keys::permanentSpeedPercent, PermanentUpgrade::Drives::Speed};
    case GrandChest::Bonus::Advertising:
      return {&s.permanentAdvertising, keys::permanentAdvertisingPercent, PermanentUpgrade::Drives::Advertising};
    case GrandChest::Bonus::None: break;
  }
  return {nullptr, nullptr, PermanentUpgrade::Drives::None};
}

}  // namespace

std::optional<std::int32_t> GrandChest::open(Game& game, DailyQuests& quests) {
  // chestOpened is set further down, so a second call on the same day stops here and pays nothing.
  if (!quests.ready || quests.chestOpened || !quests.everyQuestComplete()) return std::nullopt;
  platform::SaveStore& save = game.save();
  const std::int32_t chest = save.loadInt(keys::dailyQuestDaysDone) + 1;
  const Reward reward = rewardFor(chest);
  Checkout(game).grantCrystals(reward.crystals, [&] {
    save.saveInt(keys::dailyQuestDaysDone, chest);
    save.saveBool(keys::dailyQuestsDone, true);
    save.saveBool(keys::dailyRewardCollected, true);
    Checkout(game).grant(reward.money, Income::NotCounted);
    const BonusTarget t = targetOf(game.state(), reward.bonus);
    // From the tenth chest on there is no bonus; this leaves only the callback, with the count,
    // flags and money already handled.
    if (!t.field) return;
    *t.field += kBonusPercent;
    save.saveFloat(t.key, *t.field);
    // The permanent panel's row shows the percentage it holds; it must show
    // the bonus too and build its next purchase on it.
    for (platform::Component* c : game.componentsOfType(PermanentUpgrade::kTypeName, false)) {
      auto* row = static_cast<PermanentUpgrade*>(c);
      if (row->drives == t.drives) row->percent = *t.field;
    }
  });
  quests.chestOpened = true;
  quests.allComplete = true;
  game.events().publish(DailyChestOpened{chest});
  return chest;
}

}  // namespace bc
