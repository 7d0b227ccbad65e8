#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tests/farm/FarmTestFarm.h"

namespace bc::testing {
namespace {

// Ten minutes of two working pens fed only by barn taps made whenever one
// starves: no pen stays empty longer than a carrier's trip, no pen is ever
// overfilled and the stock never goes below zero.
TEST(FarmScenario, TappingTheBarnWheneverAPenStarvesKeepsThePensFed) {
  FarmTestFarm f({.stations = true, .beforeBuild = {}});
  std::array<AnimalStation*, 2> pens{&f.station(0), &f.station(1)};
  for (AnimalStation* p : pens) p->OpenStation();

  std::array<double, 2> emptySince{-1, -1};
  double longestEmpty = 0, t = 0, sinceTap = 0;
  int starvings = 0, taps = 0, deliveries = 0;
  std::int32_t lowestStock = f.shared().balesInStock;
  bool wasCarrying = false;
  for (; t < 600; t += TestGame::kFrame) {
    f.frame();
    sinceTap += TestGame::kFrame;
    lowestStock = std::min(lowestStock, f.shared().balesInStock);
    for (std::size_t i = 0; i < pens.size(); ++i) {
      AnimalStation& p = *pens[i];
      ASSERT_LE(p.foodStock, p.foodCapacity) << "at " << t << " s";
      if (p.foodStock <= 0 && emptySince[i] < 0) {
        emptySince[i] = t;
        ++starvings;
      } else if (p.foodStock > 0 && emptySince[i] >= 0) {
        longestEmpty = std::max(longestEmpty, t - emptySince[i]);
        emptySince[i] = -1;
      }
    }
    const bool carrying = f.carrier(0).onTrip;
    if (wasCarrying && !carrying) ++deliveries;
    wasCarrying = carrying;
    const bool starving = std::any_of(pens.begin(), pens.end(), [](auto* p) { return p->isStarving && !p->carrierAssigned; });
    if (starving && sinceTap > 0.5) {
      f->tapObject(&f.barn().gameObject());
      sinceTap = 0;
      ++taps;
    }
  }
  for (double since : emptySince)
    if (since >= 0) longestEmpty = std::max(longestEmpty, t - since);
  RecordProperty("starvings", starvings);
  RecordProperty("longestEmptySeconds", static_cast<int>(longestEmpty));
  EXPECT_GT(starvings, 0) << "the pens never ran out, so nothing was shown";
  EXPECT_GT(deliveries, 0);
  EXPECT_GE(lowestStock, 0);
  // One carrier may be out with the other pen's load: two trips at most.
  EXPECT_LT(longestEmpty, 120.0) << starvings << " starvings, " << taps << " taps, " << deliveries << " deliveries";
  std::printf("farm scenario: %d starvings, %d taps, %d deliveries, longest empty %.1f s, lowest stock %d\n",
              starvings, taps, deliveries, longestEmpty, lowestStock);
}

}  // namespace
}  // namespace bc::testing
