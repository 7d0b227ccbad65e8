// What a move to the next age keeps, what the new farm starts with, and when
// the ages page lets the player go.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "core/FirstRunDefaults.h"
#include "core/SaveKeys.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "platform/WallClock.h"
#include "progression/AgeTransitionStartValues.h"
#include "progression/AgesPanel.h"
#include "progression/AgesPanelCondition.h"
#include "progression/KeptValues.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

using platform::SaveValue;

// Follows a save through the move to the next age: an old farm is written, the values the player
// keeps are collected for the target age, the new farm's starting values are built around them,
// and the result replaces the whole save. The order matters, because collecting has to read the
// old farm before the reset drops it. Further tests cover the condition that allows the move and
// the text of the multiplier. Tests that use a save open it in a temporary directory of their own,
// so no state passes between them.
platform::SaveStoreOptions optionsIn(const std::filesystem::path& dir) {
  platform::SaveStoreOptions o;
  o.dataDir = dir;
  return o;
}

// Gives lookup by key for the single values only; lists are left out. A map holds a key once, so a
// repeated key would vanish here, and a test that cares has to compare sizes.
std::map<std::string, SaveValue> asMap(const KeptValues::Carried& c) {
  return {c.entries.begin(), c.entries.end()};
}

// An old farm in the middle of play: settings, names, a priced permanent
// upgrade, the mine, daily quests, and the farm's own state.
void fillOldFarm(platform::SaveStore& save) {
  // These values are chosen to differ from what a new farm starts with, such as 15 against a
  // starting 1 for the graphics resolution, so a kept value can't be mistaken for a default.
  save.saveInt(keys::crystals, 77);
  save.saveText(keys::reputation, "4321");
  save.saveText(keys::farmName, "Sunny Acres");
  save.saveInt(keys::farmNamed, 1);
  save.saveFloat(keys::renderScale, 0.75f);
  save.saveInt(keys::graphicsResolution, 15);
  save.saveInt(keys::musicOff, 1);
  save.saveInt(keys::permanentEarningsLevel, 3);
  save.saveFloat(keys::permanentEarningsPercent, 65);
  save.saveInt(keys::permanentEarningsPrice, 40);
  save.saveInt(keys::permanentSpeedPrice, 0);  // never priced
  save.saveText(keys::oldTaskTitle(1), "Buy a desk");
  // Stored but empty, which is a different case from the player name, which is never stored at
  // all. Neither may be carried.
  save.saveText(keys::oldTaskTitle(2), "");
  save.saveInt(keys::mineGold, 4);
  save.saveText(keys::dailyQuest(1), "sell 10 rabbits");
  save.saveInt(keys::dailyQuestDaysDone, 5);
  save.saveBool(keys::miniQuestCollected(2), true);
  // Lists are saved by their own call and are collected apart from the single values.
  save.saveList(keys::ownedKinds, {"chicken", "rabbit"});
  // the farm's own
  save.saveText(keys::money, "555555");
  // Three desks, a bought station and 3000 visitors would each show up if the old farm leaked into
  // the new one.
  save.saveInt(keys::cashDeskCount, 3);
  save.saveInt(keys::stationBought(2), 1);
  save.saveInt(keys::servedVisitorCount, 3000);
}

TEST(AgeKeptValues, TheOldFarmKeepsWhatThePlayerOwnsAndDropsTheFarm) {
  testing::TempDir d("bc-agekept");
  platform::SaveStore save(optionsIn(d.path));
  fillOldFarm(save);

  struct Case {
    std::string key;
    // Whether the key is carried when the target is age 2, and when it is age 3. The two differ
    // only for the daily and mini quest keys.
    bool intoAge2, intoAge3;
  };
  const Case cases[] = {
      {keys::crystals, true, true},
      {keys::reputation, true, true},
      {keys::farmName, true, true},
      {keys::farmNamed, true, true},        // or the name prompt comes back
      {keys::renderScale, true, true},      // a setting like the others
      {keys::graphicsResolution, true, true},
      {keys::musicOff, true, true},
      {keys::permanentEarningsLevel, true, true},
      {keys::permanentEarningsPercent, true, true},
      {keys::permanentEarningsPrice, true, true},
      {keys::permanentSpeedPrice, false, false},  // a price of 0 is no price
      {keys::oldTaskTitle(1), true, true},
      {keys::oldTaskTitle(2), false, false},      // an empty slot
      {keys::mineGold, true, true},
      {keys::dailyQuest(1), false, true},         // daily quests start over on the second farm
      {keys::dailyQuestDaysDone, false, true},
      {keys::miniQuestCollected(2), false, true},
      {keys::playerName, false, false},           // absent before, absent after
      {keys::cloudId, false, false},
      {keys::money, false, false},
      {keys::cashDeskCount, false, false},
      {keys::stationBought(2), false, false},
      {keys::servedVisitorCount, false, false},
  };
  // Collecting takes the age being entered, not the one being left. Both calls read the same save,
  // so a difference between the results comes from the target age alone.
  const auto into2 = asMap(KeptValues::collect(save, 2));
  const auto into3 = asMap(KeptValues::collect(save, 3));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(into2.count(c.key) == 1, c.intoAge2);
    EXPECT_EQ(into3.count(c.key) == 1, c.intoAge3);
    // Comparing values for age 3 is enough to cover each kept key in the table, since no row is
    // kept into age 2 but dropped into age 3. The check also guards the lookups, as at() throws on
    // a missing key.
    if (into3.count(c.key)) {
      EXPECT_TRUE(into3.at(c.key).sameAs(*save.get(c.key))) << "kept as it was";
    }
  }
  const KeptValues::Carried lists = KeptValues::collect(save, 2);
  // Exactly one list is carried, and the lines below index it, so a wrong count must end the test
  // here.
  ASSERT_EQ(lists.lists.size(), 1u);
  EXPECT_EQ(lists.lists[0].first, keys::ownedKinds);
  EXPECT_EQ(lists.lists[0].second, (std::vector<std::string>{"chicken", "rabbit"}));
}

TEST(AgeKeptValues, EveryRowIsAKeyTheSaveAccepts) {
  // Walks the real table instead of a copy of it, so a row added later is checked as well.
  for (const KeptValues::Row& r : KeptValues::rows()) EXPECT_TRUE(platform::SaveStore::isValidKey(r.key)) << r.key;
}

TEST(AgeStartValues, TheNewSaveIsCompleteAndTheKeptValuesWin) {
  testing::TempDir d("bc-agestart");
  platform::SaveStore save(optionsIn(d.path));
  fillOldFarm(save);
  // A fixed seed and a fixed time make the built save repeatable; the time is later compared as
  // text with the last run time.
  platform::Random random(5);
  const auto now = *platform::WallClock::parseUtc("2026-12-25T08:00:00Z");
  const auto next = AgeTransitionStartValues::build(KeptValues::collect(save, 2), 2, now, random);
  const std::map<std::string, SaveValue> e(next.entries.begin(), next.entries.end());
  // The map drops repeats, so equal sizes prove that no key was written twice, for example once as
  // a starting value and once as a kept one.
  ASSERT_EQ(e.size(), next.entries.size()) << "each key once";

  // Boot finds every new-game key and writes nothing over the new farm.
  for (const FirstRunDefaults::Key& k : FirstRunDefaults::keys()) {
    const std::string key(k.key);
    // A list key must be looked for among the lists, because it never appears in the map of single
    // values.
    if (k.kind == FirstRunDefaults::Kind::List)
      EXPECT_TRUE(std::any_of(next.lists.begin(), next.lists.end(), [&](const auto& l) { return l.first == key; }))
          << key;
    else
      EXPECT_EQ(e.count(key), 1u) << key;
  }
  struct Case {
    std::string key;
    SaveValue value;
  };
  // The rows mix fresh starts, such as 1 desk where the old farm had 3, with kept values that must
  // replace a default, such as 77 crystals.
  const Case cases[] = {
      {keys::currentAge, SaveValue::ofInt(2)},
      {keys::firstStartDone, SaveValue::ofInt(1)},
      {keys::money, SaveValue::ofText("1000")},
      {keys::cashDeskCount, SaveValue::ofInt(1)},
      {keys::servedVisitorCount, SaveValue::ofInt(0)},
      {keys::openedStationCount, SaveValue::ofInt(0)},
      {keys::tutorialDone, SaveValue::ofInt(1)},
      {keys::feedGuideConfirmed, SaveValue::ofBool(true)},
      {keys::secondZoneHintDone, SaveValue::ofInt(1)},
      {keys::dailyQuestDaysDone, SaveValue::ofInt(0)},   // into age 2: started over
      {keys::dailyQuest(1), SaveValue::ofText("")},
      {keys::crystals, SaveValue::ofInt(77)},
      {keys::reputation, SaveValue::ofText("4321")},
      {keys::graphicsResolution, SaveValue::ofInt(15)},  // kept over the starting 1
      {keys::permanentEarningsPercent, SaveValue::ofFloat(65)},
      {keys::permanentSpeedPercent, SaveValue::ofFloat(30)},  // never bought: its new-game value
      {keys::lastRunTime, SaveValue::ofText("2026-12-25T08:00:00Z")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Must come before the lookup, which would throw on a missing key instead of naming it.
    ASSERT_EQ(e.count(c.key), 1u);
    EXPECT_TRUE(e.at(c.key).sameAs(c.value)) << e.at(c.key).describe();
  }
  // Absent, not stored as 0: a station not yet bought has no key.
  EXPECT_EQ(e.count(keys::stationBought(2)), 0u);
  EXPECT_EQ(e.count(keys::playerName), 0u);
  const auto owned = std::find_if(next.lists.begin(), next.lists.end(), [](const auto& l) { return l.first == keys::ownedKinds; });
  ASSERT_NE(owned, next.lists.end());
  // Still the two kinds the old farm owned, so the starting list has neither replaced the kept one
  // nor been added to it.
  EXPECT_EQ(owned->second.size(), 2u);

  // Committed in one step, the file holds exactly that.
  ASSERT_TRUE(save.resetTo(next.entries, next.lists));
  // Entries left from the old farm would make the count larger than what was built.
  EXPECT_EQ(save.entries().size(), next.entries.size());
  EXPECT_FALSE(save.exists(keys::stationBought(2)));
}

TEST(AgeCondition, TheMoveNeedsVisitorsStationsMonumentsAndANextFarm) {
  using C = AgesPanelCondition;
  // A farm lists the visitors, stations and monuments it needs and whether another farm follows;
  // progress lists the first three in the same order.
  struct Case {
    const char* what;
    C::Farm farm;
    C::Progress progress;
    bool met;
  };
  // Each refused row fails on one condition alone, so no other can hide a broken check. With 5000
  // visitors but 7 of 8 stations the answer is still no: a surplus in one count doesn't make up
  // for another.
  const Case cases[] = {
      {"all done", {3000, 8, 0, true}, {3000, 8, 0}, true},
      {"one visitor short", {3000, 8, 0, true}, {2999, 8, 0}, false},
      {"a station short", {3000, 8, 0, true}, {5000, 7, 0}, false},
      {"no monuments on the farm, none open", {3000, 8, 0, true}, {3000, 8, 0}, true},
      {"a monument still shut", {3000, 8, 2, true}, {3000, 8, 1}, false},
      {"every monument open", {3000, 8, 2, true}, {3000, 8, 2}, true},
      {"the last farm", {3000, 8, 0, false}, {99999, 8, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(C::met(c.farm, c.progress), c.met) << c.what;
}

TEST(AgeCondition, TheMonumentCountIsReadByItsKeyAndAbsentMeansNone) {
  testing::TempDir d("bc-agemonuments");
  platform::SaveStore save(optionsIn(d.path));
  // Nothing has been written yet, so the missing key must read as 0. That satisfies a farm without
  // monuments and blocks a farm that has one.
  EXPECT_EQ(AgesPanelCondition::openedMonuments(save), 0);
  EXPECT_TRUE(AgesPanelCondition::monumentsOpen(0, AgesPanelCondition::openedMonuments(save)));
  EXPECT_FALSE(AgesPanelCondition::monumentsOpen(1, AgesPanelCondition::openedMonuments(save)));
  // Written under the key directly, so the next check passes only if the reader uses that same
  // key.
  save.saveInt(keys::openedMonumentCount, 1);
  EXPECT_TRUE(AgesPanelCondition::monumentsOpen(1, AgesPanelCondition::openedMonuments(save)));
}

TEST(AgeMultiplierText, WholeMultipliersShowWithoutDecimals) {
  // Whole numbers lose the decimal point altogether, while 2.5 keeps its one decimal.
  const std::pair<float, const char*> cases[] = {{3, "3X"}, {6, "6X"}, {9, "9X"}, {2.5f, "2.5X"}};
  for (auto [m, text] : cases) EXPECT_EQ(AgesPanel::multiplierText(m), text);
}

}  // namespace
}  // namespace bc
