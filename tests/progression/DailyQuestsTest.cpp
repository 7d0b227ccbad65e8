// The day's quests on their own: what is drawn from the pen lists, when a day
// is over, what each chest pays, how progress and the countdown read, and
// what a loaded day counts from the sales and treatments it hears.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameEvents.h"
#include "core/Lang.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"
#include "progression/DailyQuests.h"
#include "progression/DailyQuestsPanel.h"
#include "progression/GrandChest.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

using Lists = DailyQuests::PenLists;

// Draws repeatedly from fixed pen lists and compares the names seen with those allowed. An empty
// pen list falls back to all owned animals, and with nothing owned there is no draw.
TEST(DailyQuestDraw, EachQuestFromItsOwnPenListAndFromEveryOwnedAnimalWhenItsListIsEmpty) {
  struct Case {
    const char* what;
    Lists lists;
    std::vector<std::string> owned;
    std::array<std::set<std::string>, 4> allowed;  // empty: no day at all
  };
  const std::vector<std::string> owned{"chicken", "rabbit", "cow", "horse"};
  const Case cases[] = {
      {"every pen kind owned",
       {{{"cow", "pig"}, {"horse"}, {"duck"}, {"chicken", "rabbit"}}},
       owned,
       {{{"cow", "pig"}, {"horse"}, {"duck"}, {"chicken", "rabbit"}}}},
      {"no wet pen on this farm",
       {{{"cow"}, {"horse"}, {}, {"chicken"}}},
       owned,
       {{{"cow"}, {"horse"}, {"chicken", "rabbit", "cow", "horse"}, {"chicken"}}}},
      {"only the first station bought",
       {{{}, {}, {}, {"chicken"}}},
       {"chicken"},
       {{{"chicken"}, {"chicken"}, {"chicken"}, {"chicken"}}}},
      {"nothing owned", {{{}, {}, {}, {}}}, {}, {}},
  };
  // The generator is made anew with the same seed for each case, so a case gives the same names
  // whatever ran before it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::Random random(7);
    std::array<std::set<std::string>, 4> seen;
    // With at most four names to choose from, 200 draws make a missing name practically impossible
    // unless the draw cannot produce it.
    for (int i = 0; i < 200; ++i) {
      const auto names = DailyQuests::draw(random, c.lists, c.owned);
      // One empty result is enough here, so the loop stops at the first draw.
      if (c.allowed[0].empty()) {
        EXPECT_FALSE(names) << "a day with no animal to sell";
        break;
      }
      ASSERT_TRUE(names);
      for (std::size_t q = 0; q < 4; ++q) {
        EXPECT_TRUE(c.allowed[q].count((*names)[q])) << "quest " << q + 1 << " drew " << (*names)[q];
        seen[q].insert((*names)[q]);
      }
    }
    if (!c.allowed[0].empty()) {
      // Set equality checks both directions: no name outside the list was drawn, and none in it
      // was left out.
      for (std::size_t q = 0; q < 4; ++q) EXPECT_EQ(seen[q], c.allowed[q]) << "every name of quest " << q + 1 << " comes up";
    }
  }
}

// Both functions take the day's start and the present time in seconds, so the cases need no game
// and no clock.
TEST(DailyQuestDay, EndsAfter24HoursOrWhenTheClockWentBackAndCountsDownToZero) {
  constexpr std::int64_t start = 1'800'000'000;
  struct Case {
    std::int64_t elapsed;
    bool over;
    std::int64_t minutesLeft;
  };
  // Minutes left are the remaining seconds divided by 60 and rounded down: 59 seconds in, 86341
  // remain, which gives 1439. One second before the end gives 0 minutes although the day is not
  // yet over. Only the lower end is held: a start 48 hours ahead leaves 72 hours, or 4320 minutes.
  const Case cases[] = {
      {0, false, 1440},
      {59, false, 1439},                    // part of a minute left shows as the whole minutes left
      {23 * 3600, false, 60},               // the last hour still counts down
      {24 * 3600 - 1, false, 0},
      {24 * 3600, true, 0},
      {30 * 3600, true, 0},                 // back after 30 hours: never a negative countdown
      {-1, true, 1440},                     // clock set back by a second
      {-48 * 3600, true, 4320},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed);
    EXPECT_EQ(DailyQuests::dayOver(start, start + c.elapsed), c.over);
    EXPECT_EQ(DailyQuests::minutesLeft(start, start + c.elapsed), c.minutesLeft);
  }
}

TEST(GrandChestReward, BonusesByTurnForTheFirstNineThenMoreCrystals) {
  using B = GrandChest::Bonus;
  // The order is a fixed table rather than a regular cycle: earnings for chests 1, 4, 6 and 8,
  // speed for 2, 7 and 9, advertising for 3 and 5.
  const std::map<int, B> firstNine{{1, B::Earnings}, {2, B::Speed},    {3, B::Advertising},
                                   {4, B::Earnings}, {5, B::Advertising}, {6, B::Earnings},
                                   {7, B::Speed},    {8, B::Earnings}, {9, B::Speed}};
  // Chest numbers start at 1. Going on to 14 shows that the change after the ninth chest lasts
  // beyond the tenth.
  for (int chest = 1; chest <= 14; ++chest) {
    SCOPED_TRACE(chest);
    const GrandChest::Reward r = GrandChest::rewardFor(chest);
    EXPECT_DOUBLE_EQ(r.money, 250000);
    if (chest <= 9) {
      EXPECT_EQ(r.crystals, 250);
      EXPECT_EQ(r.bonus, firstNine.at(chest));
    } else {
      EXPECT_EQ(r.crystals, 350);
      EXPECT_EQ(r.bonus, B::None);
    }
  }
  EXPECT_STREQ(GrandChest::bonusTitle(B::Earnings), "permanentbilettitle");
  EXPECT_STREQ(GrandChest::bonusTitle(B::Speed), "permanenthiztitle");
  EXPECT_STREQ(GrandChest::bonusTitle(B::Advertising), "permanentreklamttitle");
  // Without a bonus the title is a null pointer, not an empty string, so a caller must check for
  // it before using the text.
  EXPECT_EQ(GrandChest::bonusTitle(B::None), nullptr);
}

TEST(DailyQuestTexts, ProgressHeldWithinTheTargetAndTheCountdownInHoursAndMinutes) {
  // Progress is held at both ends: 901 of 900 reads as 900, and -3 reads as 0.
  EXPECT_EQ(DailyQuestsPanel::progressText(901, 900), "900/900");
  EXPECT_EQ(DailyQuestsPanel::progressText(0, 500), "0/500");
  EXPECT_EQ(DailyQuestsPanel::progressText(-3, 700), "0/700");
  EXPECT_EQ(DailyQuestsPanel::progressText(499, 500), "499/500");
  // Loads the game's own English table from the source assets, so a change to that wording or
  // markup also changes the expected texts below.
  Lang lang{BC_SOURCE_ASSET_DIR, [](const std::string&) {}};
  lang.select(LangTable::English);
  // 23 * 60 + 5 is 1385 minutes, shown as 23 hours and 05 minutes: both parts take two digits. A
  // negative time is shown as zero.
  EXPECT_EQ(DailyQuestsPanel::countdownText(lang, 23 * 60 + 5),
            "Reset in : <sprite index=0 tint=1><color=#FFE036><b>23</b>h <b>05</b>m</color>");
  EXPECT_EQ(DailyQuestsPanel::countdownText(lang, -30),
            "Reset in : <sprite index=0 tint=1><color=#FFE036><b>00</b>h <b>00</b>m</color>");
}

// A farm whose saved day has the names below, loaded by a restart; sales and
// treatments are published as the zones and the clinic publish them.
class LoadedDay : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-questcount", 3};

  void SetUp() override {
    // The saved day began at 09:00 and the clock stands at 10:00, so it is still valid when
    // loaded. Quest 4 is one sale short of its 700. The script ends on the restart without running
    // on, which lets a test act before the day is loaded.
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
            "save.set GunlukGorevSaat text 2026-12-22T09:00:00Z\n"
            "save.set GunlukGorev1 text cow\nsave.set GunlukGorev2 text horse\n"
            "save.set GunlukGorev3 text cow\nsave.set GunlukGorev4 text chicken\n"
            "save.set GunlukSatilan1 int 10\nsave.set GunlukSatilan2 int 20\nsave.set GunlukSatilan3 int 30\n"
            "save.set GunlukSatilan4 int 699\nsave.set GunlukSatilanveteriner int 40\n"
            "save.list buyukalanhayvan cow\nsave.list yuvarlakalanhayvan horse\nsave.list kucukalanhayvan chicken\n"
            "save.list tumhayvanlar chicken cow horse\nrestart\n");
  }
  // Plays on until the farm is built again after the restart.
  void untilFarm() {
    // Small steps stop soon after the component appears, before it has loaded its day. The limit
    // is 400 steps, or 20 seconds of play; if the farm is still not there, quests() throws.
    for (int i = 0; i < 400 && play.game().componentsOfType(DailyQuests::kTypeName, false).empty(); ++i)
      play.sh("run 0.05\n");
  }
  DailyQuests& quests() {
    return *static_cast<DailyQuests*>(play.game().componentsOfType(DailyQuests::kTypeName, false).at(0));
  }
  // One event counts as one sale; the 5 in it does not affect the count.
  void sell(const std::string& kind) { play.game().events().publish(AnimalSold{2, kind, 5}); }
  void treat() { play.game().events().publish(TreatmentPaid{2, 8}); }
  std::int32_t saved(const std::string& key) { return play.game().save().loadInt(key); }
};

TEST_F(LoadedDay, NothingCountsBeforeTheDayIsLoadedThenEachSaleCountsForEveryQuestOfItsAnimal) {
  untilFarm();
  ASSERT_FALSE(quests().ready);
  // Published while the component exists but is not ready. Adding to counts not yet loaded would
  // either be overwritten or spoil the saved numbers.
  sell("cow");
  treat();
  play.sh("run 1\n");
  ASSERT_TRUE(quests().ready);
  EXPECT_EQ(quests().counts, (std::array<std::int32_t, 5>{10, 20, 30, 699, 40})) << "the early sale was not added";

  sell("cow");    // quests 1 and 3
  sell("sheepB");  // none
  treat();
  treat();
  // The cow goes from 10 to 11 and from 30 to 31, the two treatments from 40 to 42. No time is run
  // in between: the counts change while the event is published.
  EXPECT_EQ(quests().counts, (std::array<std::int32_t, 5>{11, 20, 31, 699, 42}));
  EXPECT_EQ(saved("GunlukSatilan1"), 10) << "counts wait for the periodic save";

  // Reaching a target saves at once: a kill now keeps the completed quest.
  sell("chicken");
  EXPECT_TRUE(quests().complete[3]);
  EXPECT_EQ(saved("GunlukSatilan4"), 700);
  // Reaching one target writes the other counts too: the cow sale that was still waiting is now on
  // disk.
  EXPECT_EQ(saved("GunlukSatilan1"), 11);
  EXPECT_FALSE(quests().complete[4]) << "quest 5 is its own count";

  sell("horse");
  // Long enough for one 30 s check to fall inside it.
  play.sh("run 31\n");
  EXPECT_EQ(saved("GunlukSatilan2"), 21) << "saved by the 30 s check";
  EXPECT_EQ(saved("GunlukSatilanveteriner"), 42);
  sell("horse");
  // No time passes between the sale and the pause, so the saved 22 comes from the pause itself and
  // not from a periodic check.
  play.sh("pause\n");
  EXPECT_EQ(saved("GunlukSatilan2"), 22) << "saved when the game goes to the background";
  play.sh("resume\n");
}

TEST_F(LoadedDay, BackAfterThirtyHoursTheFirstCheckStartsANewDayAndTheOldCountsAreGone) {
  untilFarm();
  // From 09:00 on one day to 15:00 on the next is 30 hours, so the saved day is over by the time
  // the farm loads again.
  play.sh("run 1\nclock 2026-12-23T15:00:00Z\nrestart\n");
  untilFarm();
  // Far shorter than the 30 s interval: after a load the first check must come almost at once.
  play.sh("run 1.5\n");
  ASSERT_TRUE(quests().ready);
  EXPECT_EQ(quests().counts, (std::array<std::int32_t, 5>{}));
  EXPECT_EQ(saved("GunlukSatilan4"), 0);
  EXPECT_EQ(saved("GunlukSatilanveteriner"), 0);
  // Compares only the date and the hour, since minutes and seconds depend on how long the game has
  // run.
  EXPECT_EQ(play.game().save().loadText("GunlukGorevSaat").substr(0, 13), "2026-12-23T15");
}

TEST_F(LoadedDay, ALostFirstNameStartsANewDay) {
  untilFarm();
  play.sh("run 1\nsave.set GunlukGorev1 text \"\"\n");
  // The name is cleared in memory as well as in the save, so neither copy can restore it. The day
  // is only about an hour old, so its age cannot be what renews it.
  quests().animalNames[0].clear();
  play.sh("run 31\n");
  // Pen lists with a single animal make these draws certain. The third quest is not checked,
  // because SetUp saves no pen list for it and it may draw any owned animal.
  EXPECT_EQ(quests().animalNames[0], "cow") << "a new day was drawn from the big pens";
  EXPECT_EQ(quests().animalNames[1], "horse");
  EXPECT_EQ(quests().animalNames[3], "chicken");
  EXPECT_EQ(saved("GunlukSatilan4"), 0);
  EXPECT_NE(play.game().save().loadText("GunlukGorevSaat"), "2026-12-22T09:00:00Z");
}

}  // namespace
}  // namespace bc

namespace bc {
namespace {

// The giver stands off every walk area and clear of the pens and buildings
// on each farm: on a path, visitors would walk through it and take the taps
// meant for it.
TEST(QuestGiverSpot, EveryFarmHasOneOffThePathsAndClearOfEverything) {
  for (int farm = 1; farm <= 7; ++farm) {
    SCOPED_TRACE("Bolum" + std::to_string(farm));
    // Reads the layout files directly, without starting a game, so a farm's data is checked even
    // if no test plays on it.
    std::ifstream in(std::string(BC_SOURCE_ASSET_DIR) + "/scenes/Bolum" + std::to_string(farm) + ".json");
    ASSERT_TRUE(in);
    const nlohmann::json layout = nlohmann::json::parse(in);
    ASSERT_TRUE(layout.contains("questGiver"));
    const auto& g = layout["questGiver"];
    EXPECT_EQ(g["position"], layout["reserved"]["questGiver"]);
    // The position is the centre of the giver, so half its size reaches to each side. Only x and z
    // matter, the two axes of the ground; height is ignored.
    const float x = g["position"][0], z = g["position"][2], hx = g["size"][0].get<float>() / 2,
                hz = g["size"][2].get<float>() / 2;
    // A rectangle holds its smallest x and z, then its largest x and z. The comparisons are
    // strict, so touching edges do not overlap: a giver reaching from 9 to 11 in x is clear of a
    // rectangle that begins at 11.
    const auto overlaps = [&](const nlohmann::json& r) {
      return x + hx > r[0].get<float>() && x - hx < r[2].get<float>() && z + hz > r[1].get<float>() &&
             z - hz < r[3].get<float>();
    };
    for (const auto& w : layout["walk"]) EXPECT_FALSE(overlaps(w["rect"])) << w["kind"] << " " << w["rect"];
    for (const auto& o : layout["obstacles"]) EXPECT_FALSE(overlaps(o)) << o;
    for (const auto& s : layout["stations"]) EXPECT_FALSE(overlaps(s["pen"])) << s["pen"];
  }
}

}  // namespace
}  // namespace bc
