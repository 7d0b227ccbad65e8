/*
 * Builds, in memory, the complete save a new farm starts from. Values are laid down in layers,
 * each replacing equal keys of the one before: first-run defaults, then the farm's own start
 * values, then what the player carries over, and last the new age and the current time. Nothing is
 * written to the store here; the caller receives entries and lists and commits them together.
 */
#include "progression/AgeTransitionStartValues.h"

#include <map>

#include "core/DateTimeText.h"
#include "core/FirstRunDefaults.h"
#include "core/SaveKeys.h"
#include "platform/Random.h"

namespace bc {

namespace {

using platform::SaveValue;

SaveValue I(std::int32_t v) { return SaveValue::ofInt(v); }
SaveValue F(float v) { return SaveValue::ofFloat(v); }
SaveValue B(bool v) { return SaveValue::ofBool(v); }
// Keeps the value as text. Money has to go in this way, because AgeTransition::reloadState reads
// it with loadText and converts it from there.
SaveValue T(const char* v) { return SaveValue::ofText(v); }

// Turns one row of the first-run table into a save value, reading only the field that matches its
// kind. The time and the random source are passed in, so the result depends on nothing else but
// the table.
SaveValue firstRunValue(const FirstRunDefaults::Key& k, platform::Random& random, platform::WallClock::TimePoint now) {
  using Kind = FirstRunDefaults::Kind;
  switch (k.kind) {
    case Kind::Int: return I(k.i);
    case Kind::Float: return F(k.f);
    case Kind::Bool: return B(k.b);
    case Kind::Text: return SaveValue::ofText(std::string(k.text));
    case Kind::NowUtc: return SaveValue::ofText(utcToText(now));
    case Kind::PlayerId: return I(random.range(0, FirstRunDefaults::kPlayerIdEnd));
    // Lists are sorted out in build before this is called, so this case and the zero below only
    // complete the function.
    case Kind::List: break;
  }
  return I(0);
}

}  // namespace

// Start values that differ from, or add to, the first-run defaults. A key listed here wins over
// its default, but a carried value for the same key wins over this one, so money begins at "1000"
// only if no money is carried over.
AgeTransitionStartValues::Entries AgeTransitionStartValues::farmStart() {
  Entries e = {
      {keys::graphicsResolution, I(1)},
      {keys::firstStartDone, I(1)},
      {keys::oldArrivalSeconds, F(30)},
      {keys::seasideCapacity, I(20)},
      {keys::visitorRateAdUpgrades, I(1)},
      {keys::advertisingLevel, F(100)},
      {keys::oldBasketSeconds, F(25)},
      {keys::oldBasketSize, I(5)},
      {keys::cashDeskCount, I(1)},
      {keys::cashierLevel(1), I(0)},
  };
  // Gives desks 1 to 6 their seconds, although cashDeskCount starts at 1.
  for (std::int32_t n = 1; n <= 6; ++n) e.emplace_back(keys::deskSeconds(n), F(15));
  const Entries rest = {
      {keys::parkingUpgrades, I(1)},
      {keys::advertisingUpgrades, I(1)},
      {keys::parkingSpaces, I(5)},
      {keys::clinicCareMilestoneRow, I(1)},
      {keys::clinicSpeedMilestoneRow, I(1)},
      {keys::clinicMilestoneRow, I(1)},
      {keys::clinicCareLevel, I(0)},
      {keys::clinicTableCount, I(1)},
      {keys::clinicVetCount, I(1)},
      {keys::clinicQueueCapacity, I(1)},
      {keys::clinicTreatmentSeconds, F(40)},
      {keys::clinicMilestoneEarnings, T("0")},
      {keys::clinicSpeedLevel, I(0)},
      {keys::clinicMilestoneMultiplier, I(1)},
      {keys::collectiblesPickedUp, I(0)},
      {keys::parkingTaskStep, I(1)},
      {keys::highestVarietyUpgradeCount, I(1)},
      {keys::clinicTreatmentsSold, I(0)},
      // A player on a second farm has been through the tutorial.
      {keys::tutorialDone, I(1)},
      // ...and met the one-off guides and the hint: the barn, the mine and the
      // central building work the same on every farm.
      {keys::feedGuideConfirmed, B(true)},
      {keys::secondZoneHintDone, I(1)},
      {keys::seasideCapacityUpgrades, I(1)},
      {keys::sunLoungerUpgrades, I(0)},
      {keys::lifeguardUpgrades, I(0)},
      {keys::visitorRateAdMilestoneRow, I(1)},
      {keys::seasideCapacityMilestoneRow, I(1)},
      {keys::sunLoungerMilestoneRow, I(1)},
      {keys::lifeguardMilestoneRow, I(1)},
      {keys::openedStationCount, I(0)},
      {keys::sunLoungerType, I(1)},
      {keys::totalMoneyEarned, T("0")},
      {keys::issuedTicketCount, I(0)},
      {keys::entranceFee, T("25")},
      {keys::drownedVisitorCount, I(0)},
      {keys::lifeguardSpeed, F(0.1f)},
      {keys::lifeguardBought, B(false)},
      {keys::secondlyCash, T("100")},
      {keys::money, T("1000")},
      {keys::earnBoost, I(1)},
      {keys::speedBoost, I(1)},
      {keys::lastEarnBoostReward, I(1)},
      {keys::lastSpeedBoostReward, I(1)},
      {keys::litterCleanedCount, I(0)},
      {keys::oldDrowningSeconds, F(20)},
      {keys::servedVisitorCount, I(0)},
      {keys::lastFreeParkingSpaces, I(0)},
      {keys::visitorsMayCome, B(true)},
      {keys::rated, I(1)},
      {keys::balesPerTrip, I(10)},
      {keys::carrierCount, I(1)},
      {keys::farmNextMilestoneAt, I(1)},
      {keys::farmMilestoneRow, I(1)},
      {keys::warehouseLevel, I(1)},
      {keys::irrigationLevel, I(1)},
      {keys::baleCapacity, I(100)},
      {keys::baseGrowSeconds, F(60)},
      {keys::fieldCount, I(3)},
      {keys::farmerCount, I(1)},
      {keys::ageUpdateMarker, I(1)},
      {keys::privacyAccepted, B(true)},
  };
  e.insert(e.end(), rest.begin(), rest.end());
  return e;
}

AgeTransitionStartValues::NewSave AgeTransitionStartValues::build(const KeptValues::Carried& kept,
                                                                  std::int32_t nextAge,
                                                                  platform::WallClock::TimePoint now,
                                                                  platform::Random& random) {
  // Maps, so that a key set by several layers ends up in the save once, with the last value
  // written. The order of the steps below therefore decides which value wins.
  std::map<std::string, SaveValue> entries;
  std::map<std::string, std::vector<std::string>> lists;
  // The new-game keys first, so the new farm boots without any key missing.
  for (const FirstRunDefaults::Key& k : FirstRunDefaults::keys()) {
    // A list key starts out present but empty, and stays so unless a carried list replaces it.
    if (k.kind == FirstRunDefaults::Kind::List)
      lists[std::string(k.key)] = {};
    else
      entries.insert_or_assign(std::string(k.key), firstRunValue(k, random, now));
  }
  for (auto& [key, v] : farmStart()) entries.insert_or_assign(key, v);
  for (const auto& [key, v] : kept.entries) entries.insert_or_assign(key, v);
  // A carried list replaces the whole list under its tag; items are not merged.
  for (const auto& [tag, items] : kept.lists) lists.insert_or_assign(tag, items);
  // Set after the carried entries, so that an age among them cannot undo the move.
  entries.insert_or_assign(keys::currentAge, I(nextAge));
  // Offline earnings count from the moment the new farm opens.
  entries.insert_or_assign(keys::lastRunTime, SaveValue::ofText(utcToText(now)));

  NewSave out;
  // Copying out of the maps leaves both results sorted by key, without duplicates.
  out.entries.assign(entries.begin(), entries.end());
  out.lists.assign(lists.begin(), lists.end());
  return out;
}

}  // namespace bc
