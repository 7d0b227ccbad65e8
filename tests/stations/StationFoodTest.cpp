// Feeding and starving, the bale display and the gem-stone timer.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "facilities/Barn.h"
#include "platform/WallClock.h"
#include "stations/FeedBale.h"
#include "tests/stations/StationFarm.h"

namespace bc {
namespace {

using testing::StationFarm;

// Lets pens eat, starve and be fed, and checks the stock, the signs, the animals, the bales on
// show and the end of a gem-stone bonus. Most meal tests set the stock, the time since the last
// meal and the meal interval by hand, then run the farm just long enough for the wanted meal check
// to fall due. Feeding and bale tests call the station directly, and the gem-stone tests move the
// bonus's start time back or write it to the save before a reload. Bales are counted by their own
// active flag, whether or not their parents are active.
int balesShown(const AnimalStation& st) {
  int n = 0;
  for (const platform::GameObject* b : st.baleContainer->children()) n += b->activeSelf();
  return n;
}

struct MealCase {
  std::int32_t milestones;
  std::int32_t cost;
};

class PenMeals : public ::testing::TestWithParam<MealCase> {};

// With the interval at 0.5 s, a run of 0.55 s holds one meal. The next interval is at least 3.3 s,
// so a second meal cannot blur the cost.
TEST_P(PenMeals, CostGrowsWithMilestones) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  farm.stock(st, 1);
  st.milestonesPassed = GetParam().milestones;
  st.foodStock = 20;
  st.sinceLastMeal = 0;
  st.mealInterval = 0.5f;
  farm.run(0.55);
  EXPECT_EQ(st.foodStock, 20 - GetParam().cost);
  EXPECT_LT(st.sinceLastMeal, 0.1f) << "the eating timer restarts";
  EXPECT_GE(st.mealInterval, 3.3f);
  // The upper limit grows with milestones: 9.3 s at one milestone, 11.7 s at nine.
  EXPECT_LE(st.mealInterval, GetParam().milestones * 0.3f + 9.0f);
}

// The costs fit half the milestones, cut to a whole number, plus 1: 5 / 2 + 1 = 3 and 9 / 2 + 1 =
// 5. The rows 4 and 5 cost the same because of that cut.
INSTANTIATE_TEST_SUITE_P(Milestones, PenMeals,
                         ::testing::Values(MealCase{1, 1}, MealCase{2, 2}, MealCase{4, 3}, MealCase{5, 3},
                                           MealCase{9, 5}),
                         [](const auto& info) { return "m" + std::to_string(info.param.milestones); });

TEST(PenMeals, NoMealWithoutYoungAnimalsOrBeforeTheTutorialEnds) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  st.mealInterval = 0.5f;
  // Four intervals pass here, so a pen that ate without animals would have lost food.
  farm.run(2);
  EXPECT_EQ(st.foodStock, 20) << "an empty pen does not eat";

  StationFarm::Options o;
  // This pen has a young animal and a short interval, everything a meal needs, so the unfinished
  // guide is the one thing holding it back.
  o.guideDone = 0;
  StationFarm tutorial(o);
  AnimalStation& t = tutorial.open(0);
  tutorial.stock(t, 1);
  t.mealInterval = 0.5f;
  tutorial.run(2);
  EXPECT_EQ(t.foodStock, 20);
  EXPECT_FLOAT_EQ(t.sinceLastMeal, 0.0f) << "the timer stays idle during the tutorial";
}

TEST(PenMeals, StarvingLaysTheAnimalsDownAndFoodBringsThemBack) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  farm.stock(st, 2);
  farm.run(1);  // the young animals land in the pen
  st.foodStock = 1;
  // The stock would go from 1 to -2; the checks below want it held at 0 with the pen marked as
  // starving.
  st.milestonesPassed = 5;  // a meal of 3 takes the pen below zero
  st.sinceLastMeal = 0;
  st.mealInterval = 0.2f;
  farm.run(0.3);
  EXPECT_TRUE(st.isStarving);
  EXPECT_EQ(st.foodStock, 0);
  EXPECT_TRUE(st.noFoodSign->activeSelf());
  EXPECT_FALSE(st.foodOnTheWaySign->activeSelf());
  for (platform::GameObject* a : st.saleContainer->children()) EXPECT_TRUE(a->getComponent<Animal>()->isStarving);
  // The pen's flag reaches the animals at once, but they need some time of their own to lie down.
  farm.run(0.2);
  for (platform::GameObject* a : st.saleContainer->children()) {
    auto* ai = a->getComponent<Animal>();
    EXPECT_TRUE(ai->lyingDown);
    EXPECT_EQ(ai->animator->getInteger("animation"), 8) << "lying down";
  }

  st.giveFood(10);
  EXPECT_EQ(st.foodStock, 10);
  EXPECT_FALSE(st.noFoodSign->activeSelf());
  // No time passes between the feeding and these checks, so giveFood() itself must wake the
  // animals and hide the sign.
  for (platform::GameObject* a : st.saleContainer->children()) {
    EXPECT_FALSE(a->getComponent<Animal>()->isStarving);
    EXPECT_FALSE(a->getComponent<Animal>()->lyingDown);
  }
  EXPECT_TRUE(st.isStarving) << "the pen itself recovers at its next meal check";
  // Feeding restarted the eating timer, so the interval is shortened to bring the next check
  // within this run. A meal of 3 from a stock of 10 leaves food over, and the pen recovers.
  st.mealInterval = 0.1f;
  farm.run(0.2);
  EXPECT_FALSE(st.isStarving);
}

TEST(PenMeals, AStarvingPenPointsThePlayerAtTheBarn) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  auto& barn = farm->shared<BarnShared>();
  barn.balesInStock = 5;  // bales waiting in the barn
  // The hint object is made here and starts hidden, so the last check proves that the empty pen
  // switched it on.
  barn.tapHint = farm->createObject("BarnHint");
  barn.tapHint->setActive(false);
  farm.frame();
  EXPECT_FALSE(barn.tapHint->activeSelf());
  // No young animals were stocked: an empty trough is enough to raise the hint.
  st.foodStock = 0;
  farm.frame();
  EXPECT_TRUE(barn.tapHint->activeSelf());
}

TEST(PenMeals, NoSignWhileAPanelIsOpenOrFoodIsComing) {
  for (int variant = 0; variant < 2; ++variant) {
    // A new farm for each variant keeps the open panel of the first from hiding the sign in the
    // second.
    StationFarm farm;
    AnimalStation& st = farm.open(0);
    if (variant == 0)
      farm.state().panelOpen = true;
    else
      st.foodOnTheWay = true;
    st.foodStock = 0;
    farm.frame();
    // The pen still counts as starving; just the sign is held back.
    EXPECT_TRUE(st.isStarving);
    EXPECT_FALSE(st.noFoodSign->activeSelf()) << "variant " << variant;
  }
}

TEST(PenMeals, APlaceholderNeverStarves) {
  StationFarm farm;
  farm.run(1);
  EXPECT_FALSE(farm.station(3).isStarving);
  EXPECT_FALSE(farm.station(3).noFoodSign->activeSelf());
}

struct FeedCase {
  const char* name;
  std::int32_t hp, amount;
  float foodFactor;
  std::int32_t expected;
};

class FeedCap : public ::testing::TestWithParam<FeedCase> {};

// The eating timer is set to 3 beforehand so that its return to 0 can be put down to the feeding.
TEST_P(FeedCap, NeverAboveTheCapacity) {
  const FeedCase& c = GetParam();
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  st.foodStock = c.hp;
  st.gemFoodFactor = c.foodFactor;
  st.sinceLastMeal = 3;
  st.giveFood(c.amount);
  EXPECT_EQ(st.foodStock, c.expected);
  EXPECT_FLOAT_EQ(st.sinceLastMeal, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FeedCap,
                         ::testing::Values(FeedCase{"BelowTheCap", 5, 10, 1, 15}, FeedCase{"CappedAtTwenty", 15, 10, 1, 20},
                                           FeedCase{"GemStoneRaisesTheCap", 15, 20, 1.5f, 30},
                                           FeedCase{"CapIsTruncated", 0, 100, 1.33f, 26}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FeedCap, StartFeedFillsThePen) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  // Opening already fills the pen to 20, so it is emptied first; otherwise the check would pass
  // without any feeding.
  st.foodStock = 0;
  st.giveStartingFood();  // ceil(20 x 0.5) = 10 portions of 10, capped at 20
  EXPECT_EQ(st.foodStock, 20);
}

TEST(Bales, OneBalePerTenFood) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  // Part bales are dropped, so 125 shows 12 and 9 shows none. 700 would need 70 but stops at the
  // 60 that exist. The order goes up and down, so bales must be hidden again as well as shown.
  const std::pair<std::int32_t, int> cases[] = {{125, 12}, {9, 0}, {20, 2}, {0, 0}, {-5, 0}, {700, 60}};
  for (auto [hp, shown] : cases) {
    st.foodStock = hp;
    st.showBales();
    EXPECT_EQ(balesShown(st), shown) << "Hp " << hp;
  }
}

TEST(Bales, AShownBaleFliesFromTheLaunchPointIntoPlace) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  // Hiding the bales first makes the first one newly shown below, which is what launches it.
  st.foodStock = 0;
  st.showBales();
  platform::GameObject* bale = st.baleContainer->child(0);
  auto* b = bale->getComponent<FeedBale>();
  ASSERT_NE(b->launchPoint, nullptr);
  st.foodStock = 10;
  st.showBales();
  EXPECT_TRUE(b->fired);
  EXPECT_TRUE(b->recentlyLaunched);
  EXPECT_EQ(bale->position(), b->launchPoint->position());
  // Three seconds cover both the flight and the 2 s flag.
  farm.run(3);
  EXPECT_FALSE(b->fired);
  EXPECT_LT(platform::Vec3::distance(bale->position(), b->restPosition), 0.1f);
  EXPECT_FALSE(b->recentlyLaunched) << "the landing flag lasts 2 s";
}

struct GemCase {
  const char* name;
  int secondsAgo;
  bool stillActive;
};

class GemStoneBonus : public ::testing::TestWithParam<GemCase> {};

// The start is moved back on the game's own wall clock, and the run of 1.05 s lets the
// once-a-second check happen once.
TEST_P(GemStoneBonus, EndsAfterTenMinutes) {
  const GemCase& c = GetParam();
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  st.gemBonusActive = true;
  st.gemSpeedTerm = st.gemEarningsFactor = st.gemFoodFactor = 2;
  st.gemBonusStart = farm->wallClock().nowUtc() - std::chrono::seconds(c.secondsAgo);
  farm.run(1.05);
  EXPECT_EQ(st.gemBonusActive, c.stillActive);
  EXPECT_FLOAT_EQ(st.gemEarningsFactor, c.stillActive ? 2.0f : 1.0f);
  // An ended bonus must be cleared from the save too, or the next load would bring it back.
  if (!c.stillActive) {
    auto& save = farm->save();
    EXPECT_FALSE(save.loadBool("tasozellikkullaniliyor2"));
    EXPECT_FLOAT_EQ(save.loadFloat("bolgedetashiz2"), 1);
    EXPECT_EQ(save.loadInt("kullanilantasnumarasi2"), 6);
  }
}

// With the second before the check, 598 becomes 599 and still runs, while 599 becomes 600 and
// ends, so ten minutes exactly is already over.
INSTANTIATE_TEST_SUITE_P(Cases, GemStoneBonus,
                         // The check comes about a second after the set-up.
                         ::testing::Values(GemCase{"NineFiftyNineOldAtTheCheckRuns", 598, true},
                                           GemCase{"TenMinutesOldAtTheCheckEnds", 599, false},
                                           GemCase{"LongAgoEnds", 3600, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GemStoneBonus, ARunningBonusIsReloadedFromTheSave) {
  StationFarm farm;
  farm.open(0);
  // The keys are written by hand, so this covers loading alone, whatever the code that starts a
  // bonus saves.
  auto& save = farm->save();
  save.saveBool("tasozellikkullaniliyor2", true);
  save.saveFloat("bolgedetashiz2", 3);
  save.saveFloat("bolgedetaskazanc2", 2);
  save.saveFloat("bolgedetasyem2", 1.5f);
  save.saveText("timesavedTaslarbolge2", "2026-12-22T09:55:00Z");
  farm.reload({});
  AnimalStation& st = farm.station(0);
  EXPECT_TRUE(st.gemBonusActive);
  EXPECT_FLOAT_EQ(st.gemSpeedTerm, 3);
  // The gem term of 3 joins the normal booster of 1, so 15 / 4 = 3.75 s.
  EXPECT_FLOAT_EQ(st.currentProcessSeconds(), 15.0f / 4.0f);
  // 20 / 3 is cut to 6; with the factor of 1.5 it would have been 30 / 3 = 10.
  EXPECT_EQ(st.foodStock, 6) << "the food factor is not applied at load";
}

}  // namespace
}  // namespace bc
