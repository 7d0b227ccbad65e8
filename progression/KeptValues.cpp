#include "progression/KeptValues.h"

#include <optional>

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {

namespace {

using Row = KeptValues::Row;
using When = KeptValues::When;
using Kind = KeptValues::Kind;

Row keep(std::string key) { return Row{std::move(key), Kind::Entry, When::Always, false}; }
Row keepSet(std::string key) { return Row{std::move(key), Kind::Entry, When::Always, true}; }
Row list(std::string tag) { return Row{std::move(tag), Kind::List, When::Always, false}; }
Row quest(std::string key) { return Row{std::move(key), Kind::Entry, When::NotIntoAge2, false}; }

std::vector<Row> makeRows() {
  std::vector<Row> r = {
      // Settings and names: the player set them once and expects them kept.
      // The render scale and the resolution go with the quality preset, and
      // the farm-name flag with the name, or the name prompt would return.
      keep(keys::adConsent), keep(keys::privacyAccepted), keep(keys::language), keep(keys::musicOff),
      keep(keys::effectsOff), keep(keys::notificationsOff), keep(keys::adsHidden), keep(keys::graphicsPreset),
      keep(keys::graphicsResolution), keep(keys::renderScale), keep(keys::farmName), keep(keys::farmNamed),
      keep(keys::playerName), keep(keys::playerNamed), keep(keys::playerId), keep(keys::cloudId),
      keep(keys::socialFollowAnswered), keep(keys::uiScale), keep(keys::reduceMotion),
      // Balances that belong to the player rather than the farm.
      keep(keys::crystals), keep(keys::reputation),
      // Task chain: its position and the last tasks done.
      keep(keys::activeTaskKind), keep(keys::completedTaskCount),
      // Permanent upgrades: the whole point of them.
      keep(keys::permanentSpeedLevel), keep(keys::permanentSpeedPercent), keepSet(keys::permanentSpeedPrice),
      keep(keys::permanentEarningsLevel), keep(keys::permanentEarningsPercent), keepSet(keys::permanentEarningsPrice),
      keep(keys::permanentReputationLevel), keep(keys::permanentReputationPercent),
      keepSet(keys::permanentReputationPrice), keep(keys::permanentAdvertisingLevel),
      keep(keys::permanentAdvertisingPercent), keepSet(keys::permanentAdvertisingPrice),
      keep(keys::permanentVisitorSpeedLevel), keep(keys::permanentVisitorSpeedPercent),
      keepSet(keys::permanentVisitorSpeedPrice), keep(keys::permanentWorkerSpeedLevel),
      keep(keys::permanentWorkerSpeedPercent), keepSet(keys::permanentWorkerSpeedPrice),
      // The statistics history: the player's whole story, across every farm.
      keep(keys::statisticsHistory),
      // Offline earnings extras, bought with crystals.
      keep(keys::extraOfflineHours), keep(keys::extraOfflineEarning),
      // Mine: its attempts, their refill timer and the stones won.
      keep(keys::mineRefillTime), keep(keys::mineAttempts), keep(keys::mineGold), keep(keys::mineSilver),
      keep(keys::mineRuby), keep(keys::mineBronze), keep(keys::mineIron), keep(keys::mineCopper),
      // The animal kinds owned, for every pen type.
      list(keys::bigPenKinds), list(keys::smallPenKinds), list(keys::roundPenKinds), list(keys::wetPenKinds),
      list(keys::ownedKinds),
      // Daily quests, from the third farm on.
      quest(keys::dailyQuestTime), quest(keys::dailyQuestDaysDone), quest(keys::dailyQuestsDone),
      quest(keys::dailyRewardCollected), quest(keys::dailyQuestVetProgress),
  };
  for (std::int32_t n = 1; n <= 4; ++n) {
    r.push_back(keepSet(keys::oldTaskTitle(n)));
    r.push_back(keep(keys::oldTaskSubtitle(n)));
    r.push_back(quest(keys::dailyQuest(n)));
    r.push_back(quest(keys::dailyQuestProgress(n)));
  }
  for (std::int32_t n = 1; n <= 5; ++n) r.push_back(quest(keys::miniQuestCollected(n)));
  return r;
}

bool empty(const platform::SaveValue& v) {
  switch (v.type) {
    case platform::SaveType::Int: return v.i == 0;
    case platform::SaveType::Float: return v.f == 0;
    case platform::SaveType::Bool: return false;
    case platform::SaveType::Text: return v.s.empty();
  }
  return false;
}

}  // namespace

std::vector<KeptValues::Row> KeptValues::rows() { return makeRows(); }

bool KeptValues::keptInto(const Row& row, std::int32_t nextAge) {
  return row.when == When::Always || nextAge != 2;
}

KeptValues::Carried KeptValues::collect(const platform::SaveStore& save, std::int32_t nextAge) {
  Carried out;
  for (const Row& row : rows()) {
    if (!keptInto(row, nextAge)) continue;
    if (row.kind == Kind::List) {
      if (save.listExists(row.key)) out.lists.emplace_back(row.key, save.loadList(row.key));
      continue;
    }
    std::optional<platform::SaveValue> v = save.get(row.key);
    if (!v || (row.dropEmpty && empty(*v))) continue;
    out.entries.emplace_back(row.key, std::move(*v));
  }
  return out;
}

}  // namespace bc
