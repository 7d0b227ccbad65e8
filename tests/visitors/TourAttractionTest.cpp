// The guided tour: parties come in through the gate, a guide takes as many
// as it may along its route of the bought stations, and each stop is
// credited with the group that stood there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/visitors/AttractionFarm.h"
#include "visitors/GuidedTourArrivals.h"
#include "visitors/GuidedTourFollower.h"
#include "visitors/GuidedTourStop.h"
#include "visitors/TourGuide.h"

namespace bc::testing {
namespace {

using platform::Vec3;

// The first farm with `opened` stations counted as bought and a guide of
// this capacity; parties come only when a test sends them.
struct TourFarm : AttractionFarm {
  TourFarm(std::int32_t capacity, std::int32_t opened)
      : AttractionFarm(1, [capacity](nlohmann::json& farm) {
          farm["attractions"]["tour"]["ManagerKapasitesi"] = capacity;
          farm["attractions"]["tour"]["partyEvery"] = 1e6;
        }) {
    state().openedStationCount = opened;
  }
};

GuidedTourStop* stop(AttractionFarm& f, int k) {
  return f.at("Farm/RehberRotasi/RehberDurak" + std::to_string(k))->getComponent<GuidedTourStop>();
}

std::vector<GuidedTourFollower*> followers(AttractionFarm& f) {
  std::vector<GuidedTourFollower*> out;
  for (auto* c : f.game().componentsOfType(GuidedTourFollower::kTypeName)) out.push_back(static_cast<GuidedTourFollower*>(c));
  return out;
}

int following(AttractionFarm& f) {
  int n = 0;
  for (auto* p : followers(f)) n += p->following ? 1 : 0;
  return n;
}

struct CapacityCase {
  std::int32_t capacity;
  std::int32_t party;
  int taken;
};

TEST(GuidedTour, TheGuideTakesAPartyUpToItsCapacity) {
  const CapacityCase cases[] = {{6, 3, 3}, {6, 8, 6}, {2, 5, 2}, {0, 4, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("capacity " + std::to_string(c.capacity) + ", party " + std::to_string(c.party));
    TourFarm f(c.capacity, 1);
    auto* arrivals = f.at("Farm/TurGrubuGelis")->getComponent<GuidedTourArrivals>();
    arrivals->smallest = arrivals->largest = c.party;
    ASSERT_EQ(arrivals->sendParty(), c.party);
    auto* guide = f.at("Farm/Rehber")->getComponent<TourGuide>();
    // Through the gate and over to the hall: the party reaches the guide.
    const double took = f.runUntilTouring(guide, 60);
    ASSERT_GE(took, 0) << "the party never reached the guide";
    f.run(1);
    EXPECT_EQ(guide->taken, c.taken);
    EXPECT_EQ(following(f), c.taken);
    for (auto* p : followers(f))
      EXPECT_EQ(p->gameObject().tag(), p->following ? "Untagged" : "Musteri") << "a follower leaves the free ones";
  }
}

TEST(GuidedTour, EachStopIsCreditedWithTheGroupThatWaitedThere) {
  TourFarm f(6, 2);
  auto* arrivals = f.at("Farm/TurGrubuGelis")->getComponent<GuidedTourArrivals>();
  arrivals->smallest = arrivals->largest = 3;
  arrivals->sendParty();
  auto* guide = f.at("Farm/Rehber")->getComponent<TourGuide>();
  ASSERT_GE(f.runUntilTouring(guide, 60), 0);

  // At the first stop: nothing is credited while the group waits.
  ASSERT_GE(f.runUntil(60, [&] { return guide->atStop; }), 0) << "the guide never reached its first stop";
  EXPECT_EQ(guide->nextStop.get(), stop(f, 1));
  EXPECT_EQ(stop(f, 1)->visitorsBrought, 0);
  f.run(3);  // the group catches up while the guide waits
  for (auto* p : followers(f))
    EXPECT_LT(Vec3::distance(p->gameObject().position(), guide->gameObject().position()), 4) << "the group is with it";
  EXPECT_EQ(stop(f, 1)->visitorsBrought, 0);

  // The wait ends: the stop it waited at counts the three, not the next one.
  ASSERT_GE(f.runUntil(7, [&] { return !guide->atStop; }), 0);
  EXPECT_EQ(stop(f, 1)->visitorsBrought, 3);
  EXPECT_EQ(stop(f, 2)->visitorsBrought, 0);
  EXPECT_EQ(guide->nextStop.get(), stop(f, 2));

  ASSERT_GE(f.runUntil(60, [&] { return guide->atStop; }), 0);
  ASSERT_GE(f.runUntil(7, [&] { return !guide->atStop; }), 0);
  EXPECT_EQ(stop(f, 2)->visitorsBrought, 3);
  EXPECT_EQ(stop(f, 3)->visitorsBrought, 0) << "stop 3 is a station not bought";

  // Both bought stations seen: back to the hall, and the party goes home.
  ASSERT_GE(f.runUntil(90, [&] { return !guide->touring; }), 0) << "the guide never came back";
  EXPECT_LT(Vec3::distance(guide->gameObject().position(), f.at("Farm/BeklemeSalonu")->position()),
            TourGuide::kHomeReach);
  EXPECT_EQ(following(f), 0);
  EXPECT_EQ(stop(f, 2)->visitorsBrought, 3) << "the last stop is waited at once";
  ASSERT_GE(f.runUntil(90, [&] { return followers(f).empty(); }), 0) << "the party never left by the tour exit";
}

TEST(GuidedTour, AMissingStopSendsTheGuideHome) {
  TourFarm f(6, 3);
  f.at("Farm/RehberRotasi/RehberDurak2")->setActive(false);
  auto* arrivals = f.at("Farm/TurGrubuGelis")->getComponent<GuidedTourArrivals>();
  arrivals->smallest = arrivals->largest = 2;
  arrivals->sendParty();
  auto* guide = f.at("Farm/Rehber")->getComponent<TourGuide>();
  ASSERT_GE(f.runUntilTouring(guide, 60), 0);
  ASSERT_GE(f.runUntil(60, [&] { return guide->stopsVisited == 1; }), 0);
  EXPECT_TRUE(guide->stopMissing);
  ASSERT_GE(f.runUntil(90, [&] { return !guide->touring; }), 0);
  EXPECT_EQ(stop(f, 1)->visitorsBrought, 2);
  EXPECT_EQ(stop(f, 3)->visitorsBrought, 0);
}

TEST(GuidedTour, APartyNobodyTakesLeavesWithinItsPatience) {
  TourFarm f(6, 0);  // nothing bought: no tour to take
  auto* arrivals = f.at("Farm/TurGrubuGelis")->getComponent<GuidedTourArrivals>();
  arrivals->smallest = arrivals->largest = 3;
  arrivals->sendParty();
  f.run(30);
  EXPECT_FALSE(f.at("Farm/Rehber")->getComponent<TourGuide>()->touring);
  for (auto* p : followers(f)) EXPECT_TRUE(p->ready || p->finished) << "through the gate, or already leaving";
  ASSERT_GE(f.runUntil(120, [&] { return followers(f).empty(); }), 0) << "45 s of patience at most, then home";
}

}  // namespace
}  // namespace bc::testing
