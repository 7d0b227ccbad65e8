// Each place the speed boost reaches divides by it in its own formula: the
// station's processing and birth times add it to the gem-stone term, the
// desk, the clinic and the fields divide their whole time by it (a boosted
// field grows and is cut faster, never slower).
#include <gtest/gtest.h>

#include "facilities/Barn.h"
#include "facilities/CashDesk.h"
#include "facilities/VetClinic.h"
#include "facilities/WheatPlot.h"
#include "stations/AnimalStation.h"
#include "tests/progression/RewardFarm.h"

namespace bc {
namespace {

TEST(SpeedBoostDivisor, EachFarmTimeAppliesItByItsOwnFormula) {
  testing::RewardFarm f("bc-speed-divisor");
  Game& g = f.game();
  auto* station = g.findObjectOfType<AnimalStation>();
  auto* desk = g.findObjectOfType<CashDesk>();
  auto* clinic = g.findObjectOfType<VetClinic>();
  auto* barn = g.findObjectOfType<Barn>();
  auto* plot = g.findObjectOfType<WheatPlot>();
  ASSERT_TRUE(station && desk && clinic && barn && plot);
  station->processSeconds = 10;
  desk->processSeconds = 15;
  clinic->baseTreatmentSeconds = 40;
  barn->baseGrowSeconds = 60;
  g.state().permanentSpeed = 20;

  struct Case {
    std::int32_t boost;
    float stationSeconds, deskSeconds, clinicSeconds, growSeconds, cutSeconds;
  };
  // With no gem stone the station's term is 1: (10 - 2) / (1 + boost).
  const Case cases[] = {
      {1, 4.0f, 12.0f, 32.0f, 48.0f, 8.0f},
      {10, 8.0f / 11.0f, 1.2f, 3.2f, 4.8f, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("boost " + std::to_string(c.boost));
    g.state().speedBoost = c.boost;
    EXPECT_FLOAT_EQ(station->currentProcessSeconds(), c.stationSeconds);
    EXPECT_FLOAT_EQ(desk->serviceSeconds(), c.deskSeconds);
    EXPECT_FLOAT_EQ(clinic->treatmentSeconds(), c.clinicSeconds);
    EXPECT_FLOAT_EQ(barn->growSeconds(), c.growSeconds);
    EXPECT_FLOAT_EQ(plot->cutSeconds(), c.cutSeconds);
  }
  g.state().speedBoost = 1;
}

}  // namespace
}  // namespace bc
