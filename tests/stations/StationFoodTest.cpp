// Feeding and starving, the bale display and the gem-stone timer.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "facilities/AlisverisSepeti.h"
#include "platform/WallClock.h"
#include "stations/BalyaYemBolge.h"
#include "tests/stations/StationFarm.h"

namespace bc {
namespace {

using testing::StationFarm;

int balesShown(const SahilEklentiler& st) {
  int n = 0;
  for (const platform::GameObject* b : st._balyaContainer->children()) n += b->activeSelf();
  return n;
}

struct MealCase {
  std::int32_t milestones;
  std::int32_t cost;
};

class PenMeals : public ::testing::TestWithParam<MealCase> {};

TEST_P(PenMeals, CostGrowsWithMilestones) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  farm.stock(st, 1);
  st.Milestoneatlandi = GetParam().milestones;
  st.Hp = 20;
  st.yemekyemetimer = 0;
  st.randomyemektimer = 0.5f;
  farm.run(0.55);
  EXPECT_EQ(st.Hp, 20 - GetParam().cost);
  EXPECT_LT(st.yemekyemetimer, 0.1f) << "the eating timer restarts";
  EXPECT_GE(st.randomyemektimer, 3.3f);
  EXPECT_LE(st.randomyemektimer, GetParam().milestones * 0.3f + 9.0f);
}

INSTANTIATE_TEST_SUITE_P(Milestones, PenMeals,
                         ::testing::Values(MealCase{1, 1}, MealCase{2, 2}, MealCase{4, 3}, MealCase{5, 3},
                                           MealCase{9, 5}),
                         [](const auto& info) { return "m" + std::to_string(info.param.milestones); });

TEST(PenMeals, NoMealWithoutYoungAnimalsOrBeforeTheTutorialEnds) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  st.randomyemektimer = 0.5f;
  farm.run(2);
  EXPECT_EQ(st.Hp, 20) << "an empty pen does not eat";

  StationFarm::Options o;
  o.guideDone = 0;
  StationFarm tutorial(o);
  SahilEklentiler& t = tutorial.open(0);
  tutorial.stock(t, 1);
  t.randomyemektimer = 0.5f;
  tutorial.run(2);
  EXPECT_EQ(t.Hp, 20);
  EXPECT_FLOAT_EQ(t.yemekyemetimer, 0.0f) << "the timer stays idle during the tutorial";
}

TEST(PenMeals, StarvingLaysTheAnimalsDownAndFoodBringsThemBack) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  farm.stock(st, 2);
  farm.run(1);  // the young animals land in the pen
  st.Hp = 1;
  st.Milestoneatlandi = 5;  // a meal of 3 takes the pen below zero
  st.yemekyemetimer = 0;
  st.randomyemektimer = 0.2f;
  farm.run(0.3);
  EXPECT_TRUE(st.isdead);
  EXPECT_EQ(st.Hp, 0);
  EXPECT_TRUE(st._yemYokSign->activeSelf());
  EXPECT_FALSE(st._yemGeliyorSign->activeSelf());
  for (platform::GameObject* a : st._urunContainer->children()) EXPECT_TRUE(a->getComponent<HayvanAi>()->isdead);
  farm.run(0.2);
  for (platform::GameObject* a : st._urunContainer->children()) {
    auto* ai = a->getComponent<HayvanAi>();
    EXPECT_TRUE(ai->yattim);
    EXPECT_EQ(ai->_anim->getInteger("animation"), 8) << "lying down";
  }

  st.YemVer(10);
  EXPECT_EQ(st.Hp, 10);
  EXPECT_FALSE(st._yemYokSign->activeSelf());
  for (platform::GameObject* a : st._urunContainer->children()) {
    EXPECT_FALSE(a->getComponent<HayvanAi>()->isdead);
    EXPECT_FALSE(a->getComponent<HayvanAi>()->yattim);
  }
  EXPECT_TRUE(st.isdead) << "the pen itself recovers at its next meal check";
  st.randomyemektimer = 0.1f;
  farm.run(0.2);
  EXPECT_FALSE(st.isdead);
}

TEST(PenMeals, AStarvingPenPointsThePlayerAtTheBarn) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  auto& barn = farm->shared<AlisverisSepetiShared>();
  barn.AktifToplnanMal = 5;  // bales waiting in the barn
  barn._showpress = farm->createObject("BarnHint");
  barn._showpress->setActive(false);
  farm.frame();
  EXPECT_FALSE(barn._showpress->activeSelf());
  st.Hp = 0;
  farm.frame();
  EXPECT_TRUE(barn._showpress->activeSelf());
}

TEST(PenMeals, NoSignWhileAPanelIsOpenOrFoodIsComing) {
  for (int variant = 0; variant < 2; ++variant) {
    StationFarm farm;
    SahilEklentiler& st = farm.open(0);
    if (variant == 0)
      farm.state().PageAcildi = true;
    else
      st.yemgeliyorbool = true;
    st.Hp = 0;
    farm.frame();
    EXPECT_TRUE(st.isdead);
    EXPECT_FALSE(st._yemYokSign->activeSelf()) << "variant " << variant;
  }
}

TEST(PenMeals, APlaceholderNeverStarves) {
  StationFarm farm;
  farm.run(1);
  EXPECT_FALSE(farm.station(3).isdead);
  EXPECT_FALSE(farm.station(3)._yemYokSign->activeSelf());
}

struct FeedCase {
  const char* name;
  std::int32_t hp, amount;
  float foodFactor;
  std::int32_t expected;
};

class FeedCap : public ::testing::TestWithParam<FeedCase> {};

TEST_P(FeedCap, NeverAboveTheCapacity) {
  const FeedCase& c = GetParam();
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  st.Hp = c.hp;
  st.tas_yemartisi = c.foodFactor;
  st.yemekyemetimer = 3;
  st.YemVer(c.amount);
  EXPECT_EQ(st.Hp, c.expected);
  EXPECT_FLOAT_EQ(st.yemekyemetimer, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FeedCap,
                         ::testing::Values(FeedCase{"BelowTheCap", 5, 10, 1, 15}, FeedCase{"CappedAtTwenty", 15, 10, 1, 20},
                                           FeedCase{"GemStoneRaisesTheCap", 15, 20, 1.5f, 30},
                                           FeedCase{"CapIsTruncated", 0, 100, 1.33f, 26}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FeedCap, StartFeedFillsThePen) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  st.Hp = 0;
  st.StartYemVer();  // ceil(20 x 0.5) = 10 portions of 10, capped at 20
  EXPECT_EQ(st.Hp, 20);
}

TEST(Bales, OneBalePerTenFood) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  const std::pair<std::int32_t, int> cases[] = {{125, 12}, {9, 0}, {20, 2}, {0, 0}, {-5, 0}, {700, 60}};
  for (auto [hp, shown] : cases) {
    st.Hp = hp;
    st.YemObjs();
    EXPECT_EQ(balesShown(st), shown) << "Hp " << hp;
  }
}

TEST(Bales, AShownBaleFliesFromTheLaunchPointIntoPlace) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  st.Hp = 0;
  st.YemObjs();
  platform::GameObject* bale = st._balyaContainer->child(0);
  auto* b = bale->getComponent<BalyaYemBolge>();
  ASSERT_NE(b->_firepos, nullptr);
  st.Hp = 10;
  st.YemObjs();
  EXPECT_TRUE(b->fired);
  EXPECT_TRUE(b->saldim);
  EXPECT_EQ(bale->position(), b->_firepos->position());
  farm.run(3);
  EXPECT_FALSE(b->fired);
  EXPECT_LT(platform::Vec3::distance(bale->position(), b->savedpos), 0.1f);
  EXPECT_FALSE(b->saldim) << "the landing flag lasts 2 s";
}

struct GemCase {
  const char* name;
  int secondsAgo;
  bool stillActive;
};

class GemStoneBonus : public ::testing::TestWithParam<GemCase> {};

TEST_P(GemStoneBonus, EndsAfterTenMinutes) {
  const GemCase& c = GetParam();
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  st.tasozellikkullaniliyor = true;
  st.tas_hizartisi = st.tas_kazancartisi = st.tas_yemartisi = 2;
  st.TasstartTime = farm->wallClock().nowUtc() - std::chrono::seconds(c.secondsAgo);
  farm.run(1.05);
  EXPECT_EQ(st.tasozellikkullaniliyor, c.stillActive);
  EXPECT_FLOAT_EQ(st.tas_kazancartisi, c.stillActive ? 2.0f : 1.0f);
  if (!c.stillActive) {
    auto& save = farm->save();
    EXPECT_FALSE(save.loadBool("tasozellikkullaniliyor2"));
    EXPECT_FLOAT_EQ(save.loadFloat("bolgedetashiz2"), 1);
    EXPECT_EQ(save.loadInt("kullanilantasnumarasi2"), 6);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GemStoneBonus,
                         // The check comes about a second after the set-up.
                         ::testing::Values(GemCase{"NineFiftyNineOldAtTheCheckRuns", 598, true},
                                           GemCase{"TenMinutesOldAtTheCheckEnds", 599, false},
                                           GemCase{"LongAgoEnds", 3600, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GemStoneBonus, ARunningBonusIsReloadedFromTheSave) {
  StationFarm farm;
  farm.open(0);
  auto& save = farm->save();
  save.saveBool("tasozellikkullaniliyor2", true);
  save.saveFloat("bolgedetashiz2", 3);
  save.saveFloat("bolgedetaskazanc2", 2);
  save.saveFloat("bolgedetasyem2", 1.5f);
  save.saveText("timesavedTaslarbolge2", "2026-12-22T09:55:00Z");
  farm.reload({});
  SahilEklentiler& st = farm.station(0);
  EXPECT_TRUE(st.tasozellikkullaniliyor);
  EXPECT_FLOAT_EQ(st.tas_hizartisi, 3);
  EXPECT_FLOAT_EQ(st.BirislemKacSaniyeSuruyor(), 15.0f / 4.0f);
  EXPECT_EQ(st.Hp, 6) << "the food factor is not applied at load";
}

}  // namespace
}  // namespace bc
