// Thirty minutes of a farm with three working pens, fed only by tapping the
// barn whenever a pen starves. With a carrier for every pen no pen stays
// empty for longer than one delivery takes once there is feed and a carrier
// to send.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

#include "app/lib/ScriptRunner.h"
#include "facilities/Barn.h"
#include "facilities/FeedCarrier.h"
#include "stations/AnimalStation.h"
#include "tests/support/ScreenClicks.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

TEST(Feeding, ThirtyMinutesOfBarnTapsKeepEveryPenFed) {
  testing::TempDir dir("bc-feeding");
  std::ostringstream out;
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = dir.path;
  o.seed = 23;
  ScriptRunner r(o, out);
  // Three pens open and money for two more carriers, hired through the farm
  // panel, so each pen has a carrier of its own.
  r.run(ScriptRunner::parse("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
                            "call @SahilEklentiler#0 OpenStation\ncall @SahilEklentiler#1 OpenStation\n"
                            "call @SahilEklentiler#2 OpenStation\nsave.set Para text \"100000\"\nrestart\nrun 7\n"
                            "tap Farm/FarmerArea\nrun 1\n"
                            "call @AlisverisSepetiUi CalisanHire\ncall @AlisverisSepetiUi CalisanHire\n"
                            "call @AlisverisSepetiUi KameraDuzelt\nrun 1\n",
                            "setup"),
        "setup");
  Game& g = r.game();
  ASSERT_EQ(g.shared<BarnShared>().carrierCount, 3);
  std::vector<AnimalStation*> pens;
  for (auto* c : g.componentsOfType(AnimalStation::kTypeName, false))
    if (auto* s = static_cast<AnimalStation*>(c); s->isBought) pens.push_back(s);
  ASSERT_EQ(pens.size(), 3u);

  const int frames = 30 * 60 * 60;
  std::vector<int> emptySince(pens.size(), -1), tappedAt(pens.size(), -1);
  std::vector<double> spells, deliveries;
  int taps = 0;
  for (int f = 0; f < frames; ++f) {
    g.step(ScriptRunner::kFrame);
    bool tapNow = false;
    bool idleCarrier = false;
    for (auto* c : g.componentsOfType(FeedCarrier::kTypeName, false))
      if (auto* t = static_cast<FeedCarrier*>(c); t->isBought && !t->onTrip) idleCarrier = true;
    const bool canSend = idleCarrier && g.shared<BarnShared>().balesInStock > 0;
    for (std::size_t i = 0; i < pens.size(); ++i) {
      AnimalStation& p = *pens[i];
      ASSERT_LE(p.foodStock, p.foodCapacity);
      // A spell counts from when the pen shows it is starving, which is what
      // the player sees (an empty pen eats again only after its own wait), and
      // only while a tap can send feed: waiting for the farmers' next bales, or
      // for a carrier to walk back when every pen starved at once, is not a
      // delivery's to answer for.
      if (p.foodStock == 0 && p.isStarving && (emptySince[i] < 0 || !canSend)) emptySince[i] = f;
      // A tap with every carrier still out sends nobody: the player sees no
      // carrier set off and taps again.
      if (tappedAt[i] >= 0 && !p.foodOnTheWay && p.foodStock == 0 && f - tappedAt[i] >= 60) tappedAt[i] = -1;
      if (p.foodStock > 0 && emptySince[i] >= 0) {
        spells.push_back((f - emptySince[i]) / 60.0);
        if (tappedAt[i] >= 0) deliveries.push_back((f - tappedAt[i]) / 60.0);
        emptySince[i] = tappedAt[i] = -1;
      }
      // The player notices a starving pen within a second; one tap sends one
      // carrier, so two pens that starve together take a tap each.
      if (!tapNow && p.isStarving && !p.foodOnTheWay && emptySince[i] >= 0 && f - emptySince[i] >= 60 &&
          tappedAt[i] < 0) {
        tapNow = true;
        tappedAt[i] = f;
      }
    }
    if (tapNow && !g.state().panelOpen) {
      ASSERT_TRUE(testing::ScreenClicks::click(g, "Farm/AlisverisSepeti")) << "at frame " << f;
      ++taps;
    }
  }
  ASSERT_FALSE(spells.empty());
  ASSERT_FALSE(deliveries.empty());
  const double longestSpell = *std::max_element(spells.begin(), spells.end());
  const double longestDelivery = *std::max_element(deliveries.begin(), deliveries.end());
  std::printf("30 min: %zu empty spells, %d barn taps, %zu deliveries; longest empty %.1f s, longest delivery %.1f s, "
              "stock at the end %d\n",
              spells.size(), taps, deliveries.size(), longestSpell, longestDelivery,
              g.shared<BarnShared>().balesInStock);
  // An empty spell is the second the player takes to notice plus the walk.
  EXPECT_LE(longestSpell, longestDelivery + 1.05);
  EXPECT_LT(longestDelivery, 60.0) << "a carrier walks from the barn to any pen well within a minute";
  // A pen that is empty as the half hour ends has only just run out.
  for (std::size_t i = 0; i < pens.size(); ++i) {
    if (emptySince[i] >= 0) {
      EXPECT_LE((frames - emptySince[i]) / 60.0, longestDelivery + 1.05);
    }
  }
}

}  // namespace
}  // namespace bc
