// A zone worker's own side of a service: its bar runs for the station's
// service time while it talks, and between visitors it throws feed into a
// pen that still has some.
#include <gtest/gtest.h>

#include "platform/Animator.h"
#include "platform/ui/Slider.h"
#include "scenes/AttractionsBuilder.h"
#include "tests/stations/StationFarm.h"
#include "visitors/ZoneWorker.h"

namespace bc::testing {
namespace {

// The station farm with the workers' own behaviour added, as the farm
// scene adds it.
struct WorkerFarm : StationFarm {
  WorkerFarm() {
    buildAttractions(game(), nlohmann::json::object(), game().find("Bolum1"));
    frame();
  }
  ZoneWorker& worker(int station, int k) {
    return *zone(station).workerAgent(k)->gameObject().getComponent<ZoneWorker>();
  }
};

TEST(ZoneWorker, ItsBarRunsWhileItServesAndStopsWithTheService) {
  WorkerFarm farm;
  AnimalStation& st = farm.open(0);
  farm.stock(st, 1);
  farm.frame();  // the hired worker shows and starts
  ZoneWorker& w = farm.worker(0, 1);
  EXPECT_EQ(w.station, &st) << "its station is its zone's parent";
  farm.queuer(0);
  StationZone& z = farm.zone(0);
  for (int i = 0; i < 120 && !z.serving1; ++i) farm.frame();
  ASSERT_TRUE(z.serving1);
  farm.frame();
  farm.frame();
  EXPECT_TRUE(w.serving);
  EXPECT_TRUE(w.barReady);
  EXPECT_FLOAT_EQ(w.serviceBar->maxValue, st.currentProcessSeconds());
  EXPECT_GT(w.serviceBar->value(), 0);
  EXPECT_LT(w.serviceBar->value(), 4 / 60.0) << "the bar starts with the service";
  EXPECT_FALSE(w.idleSign->activeSelf()) << "no idle sign while it talks";
  farm.run(0.3);
  EXPECT_TRUE(w.animator->getBool("konusma"));
  EXPECT_FALSE(w.animator->getBool("kosma"));

  for (int i = 0; i < 300 && z.serving1; ++i) farm.frame();
  EXPECT_FALSE(w.serving) << "the zone clears it with the service";
  EXPECT_FALSE(w.barReady);
  farm.frame();
  EXPECT_TRUE(w.idleSign->activeSelf());
  EXPECT_FALSE(w.animator->getBool("konusma"));
}

TEST(ZoneWorker, ThrowsFeedWhileIdleOnlyIntoAPenThatHasSome) {
  struct Case {
    const char* name;
    std::int32_t food;
    bool throws;
  };
  const Case cases[] = {{"a fed pen", 10, true}, {"an empty pen", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WorkerFarm farm;
    AnimalStation& st = farm.open(0);
    st.foodStock = c.food;
    farm.frame();
    ZoneWorker& w = farm.worker(0, 1);
    ASSERT_GE(w.feedDelay, 10);
    ASSERT_LE(w.feedDelay, 20);
    w.feedTimer = 0;
    farm.run(w.feedDelay - 0.2);
    EXPECT_FALSE(w.feed->activeSelf());
    farm.run(0.4);
    EXPECT_EQ(w.feed->activeSelf(), c.throws);
    EXPECT_EQ(w.animator->getBool("yemat"), c.throws);
    farm.run(2);
    EXPECT_FALSE(w.feed->activeSelf()) << "a throw lasts two seconds";
    EXPECT_FALSE(w.animator->getBool("yemat"));
    EXPECT_LT(w.feedTimer, 1) << "and the wait starts again";
  }
}

}  // namespace
}  // namespace bc::testing
