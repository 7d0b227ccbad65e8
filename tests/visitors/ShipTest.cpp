// The ship a reward calls: it sails in, lets its clowns out one every 0.25 s
// once alongside, completes when the crowd is out (a call for none too) and
// sails off; its visitors leave for good with a bus, and nothing is left
// holding them.
#include <gtest/gtest.h>

#include <string>

#include "platform/Animator.h"
#include "platform/Visual.h"
#include "tests/visitors/BusShipFarm.h"
#include "visitors/MaterialPalette.h"

namespace bc::testing {
namespace {

using platform::GameObject;
using platform::Vec3;

// The name becomes part of the test's name, so it must be unique and made of letters and digits
// only.
struct CrowdCase {
  const char* name;
  std::int32_t crowd;
};

class ShipCall : public ::testing::TestWithParam<CrowdCase> {};

TEST_P(ShipCall, LetsOutExactlyItsCrowdCompletesAndSailsOff) {
  const std::int32_t crowd = GetParam().crowd;
  BusShipFarm f;
  ShipManager& ship = f.ship();
  GameObject* vessel = ship.ship;
  const Vec3 landing = f.game().find("GemiIskele")->position();
  EXPECT_FALSE(vessel->activeSelf()) << "no ship before a call";

  for (int call = 0; call < 2; ++call) {  // a second call after the first has closed works the same
    ship.maxVisitors = crowd;
    // Called by its operation name and not as a C++ method, so the name itself is tested too.
    ASSERT_TRUE(f.game().operations().invoke(ship.gameObject(), "GemiyiCagir", {}));
    EXPECT_TRUE(vessel->activeSelf());
    const Vec3 offshore = vessel->position();
    const std::size_t before = f.arrivals(true).size();  // the first call's crowd is still about

    // Sailing in: nobody steps off into the water.
    const double alongside = f.runUntil(10, [&] { return ship.lettingOut; });
    // The ship reaches its mooring at the hold time of its route, and only then may the crowd
    // start.
    EXPECT_NEAR(alongside, ship.route->holdAt, 0.1);
    EXPECT_EQ(f.arrivals(true).size(), before) << "nobody steps off before it is alongside";
    EXPECT_GT(Vec3::distance(offshore, vessel->position()), 50.0f) << "it sailed down the coast";
    const Vec3 moored = vessel->position();

    std::vector<double> stepOffs;
    double t = 0;
    // The condition runs once per frame, so it also serves as a clock: each call adds a sixtieth
    // of a second.
    const double done = f.runUntil(15, [&] {
      t += 1.0 / 60;
      // Takes in at most one visitor per frame. Two stepping off together would be noted one frame
      // apart and fail the 0.25 s check below.
      if (f.arrivals(true).size() - before > stepOffs.size()) stepOffs.push_back(t);
      // Returns before the mooring check, because the ship may already move in the frame that
      // completes the call.
      if (ship.complete) return true;  // released this frame
      EXPECT_EQ(vessel->position(), moored) << "it lies still while its crowd steps off";
      return false;
    });
    ASSERT_GE(done, 0) << "a call completes, whatever its crowd";
    EXPECT_EQ(ship.visitorsLetOut, crowd);
    // Earlier crowds stay on the farm, so the total grows: 24 after the first call, 48 after the
    // second.
    EXPECT_EQ(static_cast<std::int32_t>(f.arrivals(true).size()), crowd * (call + 1));
    for (std::size_t i = 1; i < stepOffs.size(); ++i) EXPECT_NEAR(stepOffs[i] - stepOffs[i - 1], 0.25, 0.02);
    // 24 visitors have 23 gaps of 0.25 s, or 5.75 s, within the 0.3 allowed around 6. The
    // condition also keeps front and back away from the empty list of a call for none.
    if (crowd == 24) {
      EXPECT_NEAR(stepOffs.back() - stepOffs.front(), 6.0, 0.3) << "24 visitors over about 6 s";
    }

    const double hidden = f.runUntil(10, [&] { return !vessel->activeSelf(); });
    EXPECT_NEAR(hidden, ShipManager::kLeavesAfter, 0.1);
    EXPECT_GT(Vec3::distance(moored, vessel->position()), 30.0f) << "it sailed off before it was hidden";
    // The count and both flags must be clear again, or the next call would start as if its crowd
    // were already out.
    EXPECT_EQ(ship.visitorsLetOut, 0);
    EXPECT_FALSE(ship.lettingOut);
    EXPECT_FALSE(ship.complete);
    // Long enough for about four more visitors, had the closed call gone on letting them out.
    f.run(1);
    EXPECT_EQ(static_cast<std::int32_t>(f.arrivals(true).size()), crowd * (call + 1)) << "no more once closed";
  }

  auto* costumes = f.game().find("palyacomats")->getComponent<MaterialPalette>();
  for (Visitor* v : f.arrivals(true)) {
    EXPECT_TRUE(v->cameByBusOrShip());
    EXPECT_EQ(v->vehicle(), &f.stand()) << "ship visitors leave from the bus stand";
    EXPECT_TRUE(v->hatSet->child(22)->activeSelf()) << "the clown's hat";
    EXPECT_GE(v->bodyMaterial, 1);
    EXPECT_LE(v->bodyMaterial, 7);
    // The colour must be the palette's entry for the stored number, so the two cannot drift apart.
    EXPECT_EQ(v->gameObject().getComponent<platform::Visual>()->color, costumes->color(v->bodyMaterial));
    EXPECT_NE(v->gameObject().parent(), &f.pool());
  }
  EXPECT_LT(Vec3::distance(landing, f.game().find("GemiIskele")->position()), 0.01f);
}

// The crowd of none matters most for completion: no last visitor steps off to end the call, yet it
// must still end.
INSTANTIATE_TEST_SUITE_P(Crowds, ShipCall,
                         ::testing::Values(CrowdCase{"TheAnnouncedTwentyFour", 24}, CrowdCase{"One", 1},
                                           CrowdCase{"NoneStillCompletes", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShipCall, DecliningBeforeTheShipCameOnlyResetsAndHides) {
  BusShipFarm f;
  ShipManager& ship = f.ship();
  ship.maxVisitors = 24;
  // Declined with no call made before it, so there is no voyage to finish, only the closing delay.
  ASSERT_TRUE(f.game().operations().invoke(ship.gameObject(), "gemiGidiyor", {}));
  EXPECT_TRUE(ship.closing());
  // A call while the declined one is closing is not taken: the offer is gone.
  ship.callShip();
  // The call made during closing must leave no trace, neither now nor after the delay has passed.
  EXPECT_FALSE(ship.ship->activeSelf());
  f.run(ShipManager::kLeavesAfter + 0.1);
  EXPECT_FALSE(ship.closing());
  EXPECT_FALSE(ship.ship->activeSelf());
  EXPECT_EQ(ship.visitorsLetOut, 0);
  EXPECT_TRUE(f.arrivals(true).empty());

  ship.callShip();
  EXPECT_TRUE(ship.ship->activeSelf()) << "the next reward calls it as usual";
}

TEST(ShipCall, DecliningWhileItsCrowdStepsOffStopsTheCrowdAndSailsOff) {
  BusShipFarm f;
  ShipManager& ship = f.ship();
  ship.maxVisitors = 24;
  ship.callShip();
  // Waits until some are out and most are still aboard, so the decline falls in the middle of the
  // crowd.
  ASSERT_GE(f.runUntil(10, [&] { return ship.visitorsLetOut >= 4; }), 0);
  ship.closeCall();
  f.run(ShipManager::kLeavesAfter + 0.1);
  EXPECT_FALSE(ship.ship->activeSelf());
  // Not an exact number, as it depends on the frame of the decline. Letting the rest out would
  // have brought it to 24.
  EXPECT_LT(f.arrivals(true).size(), 24u);
  EXPECT_EQ(ship.visitorsLetOut, 0);
}

// ---------------------------------------------------------------- gone for good

TEST(ShipVisitorsGone, NothingKeepsPointingAtThemAndTheFarmRunsOn) {
  VisitorFarmOptions o;
  o.opened = 1;
  BusShipFarm f(o);
  ShipManager& ship = f.ship();
  ship.maxVisitors = 2;
  ship.callShip();
  ASSERT_GE(f.runUntil(10, [&] { return ship.complete; }), 0);
  std::vector<Visitor*> clowns = f.arrivals(true);
  ASSERT_EQ(clowns.size(), 2u);
  // One walked its animal home; both reached the stand.
  Animal* led = f.animal();
  // Leading ties the visitor and the animal together, which gives the checks below a link that
  // could outlive its visitor.
  BusShipFarm::lead(clowns[0], led);
  // These references turn null when their visitor is destroyed. The plain pointers in `clowns` do
  // not, so they must not be used once the bus has collected the two.
  std::vector<platform::Ref<Visitor>> refs;
  for (Visitor* v : clowns) {
    refs.emplace_back(v);
    // Placed at the stand so that they need not walk there and both are waiting before the bus
    // comes.
    placeWithAgent(v->gameObject(), f.stand().gameObject().position());
    v->goToVehicle();
  }
  f.run(0.5);
  for (Visitor* v : clowns) ASSERT_TRUE(v->gameObject().compareTag("OtobusBekliyorum"));

  ASSERT_GE(f.runUntil(20, [&] { return f.bus().stoppedToUnload; }), 0);
  for (const auto& r : refs) EXPECT_EQ(r, nullptr) << "destroyed, not pooled";
  for (const auto& r : f.bus().collected) EXPECT_EQ(r, nullptr);
  EXPECT_EQ(ship.lastVisitorOut, nullptr);
  EXPECT_EQ(led->ownerVisitor, nullptr);
  EXPECT_EQ(led->buyerFollowPoint, nullptr) << "it follows no hand that is gone";
  EXPECT_FALSE(led->gameObject().activeSelf());
  EXPECT_EQ(led->gameObject().parent(), led->homePool);
  // A ship visitor put into the pool would come back later as an ordinary one, still marked as a
  // clown.
  for (GameObject* o : f.pool().children()) EXPECT_FALSE(o->getComponent<Visitor>()->cameByShip());

  // The farm goes on: the bus's own group walks in and the next ship comes.
  f.run(30);
  ship.maxVisitors = 3;
  ship.callShip();
  ASSERT_GE(f.runUntil(15, [&] { return ship.complete; }), 0);
  // Exactly three: the two from the first ship are gone and must not be counted again.
  EXPECT_EQ(f.arrivals(true).size(), 3u);
}

}  // namespace
}  // namespace bc::testing
