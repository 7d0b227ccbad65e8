// The earnings summary that rewards scale with: every 30 s, the sum of the
// bought stations' earnings per service, a tenth of it saved as text.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "stations/AnimalCatalogue.h"
#include "stations/EarningsSummary.h"
#include "tests/stations/StationFarm.h"

namespace bc {
namespace {

class EarningsSummaryTest : public ::testing::Test {
 protected:
  testing::StationFarm farm;
  EarningsSummary* summary = nullptr;

  EarningsSummaryTest() {
    summary = farm->createObject("KazancHesapla")->addComponent<EarningsSummary>();
    farm.frame();
  }
  std::string secondlyCash() { return farm->save().loadText(keys::secondlyCash); }
};

TEST_F(EarningsSummaryTest, TwoStationsEarningNineAndTwentyOneGiveThreeASecond) {
  AnimalStation& a = farm.open(0);
  AnimalStation& b = farm.open(1);
  // Fix what each earns per service, whatever the layout's prices and the market are.
  for (auto [st, base] : {std::pair{&a, 9.0}, std::pair{&b, 21.0}}) {
    st->baseEarnings = base;
    st->varietyFactor = 1;
    st->milestoneEarnings = 0;
    st->gemEarningsFactor = 1;
  }
  farm.state().permanentEarnings = 0;
  AnimalCatalogue::data(farm.game()).marketFactors.assign(AnimalCatalogue::data(farm.game()).ownedKinds.size(), 1.0f);
  ASSERT_NEAR(a.earningsPerService(), 9, 1e-9);
  ASSERT_NEAR(b.earningsPerService(), 21, 1e-9);
  b.displayName = "Rabbit";

  farm.run(29.5);
  EXPECT_FALSE(farm->save().exists(keys::secondlyCash)) << "nothing is summed before 30 s";
  farm.run(1);
  EXPECT_EQ(secondlyCash(), "3");
  EXPECT_DOUBLE_EQ(farm.state().earningsTally, 30);
  EXPECT_EQ(farm->save().loadText(keys::lastRunTime), "2026-12-22T10:00:30Z");
  EXPECT_EQ(farm.state().topEarningStationName, "") << "the best earner is named a second later";
  farm.run(1);
  EXPECT_EQ(farm.state().topEarningStationName, "Rabbit");
}

TEST_F(EarningsSummaryTest, WithNoStationBoughtTheLastSumIsWrittenAgain) {
  summary->total = 12;
  summary->summarise();
  EXPECT_EQ(secondlyCash(), "1.2");
  EXPECT_DOUBLE_EQ(farm.state().earningsTally, 12);
  farm.run(1.5);
  EXPECT_EQ(farm.state().topEarningStationName, "") << "no station earns, so none is named";
}

}  // namespace
}  // namespace bc
