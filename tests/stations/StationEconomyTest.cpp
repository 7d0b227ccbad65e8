// A station's numbers: prices, per-service earnings, processing and birth
// times, opening, reloading from the save and milestones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/NumberFormat.h"
#include "stations/AnimalCatalogue.h"
#include "stations/UpgradeStationCanvasShared.h"
#include "tests/stations/StationFarm.h"
#include "ui/CameraHandler.h"

namespace bc {
namespace {

using testing::StationFarm;

// Runs stations of a built farm and checks their numbers in their fields, in the save and in the
// values shown on the panel. A test makes its own StationFarm, buys a pen with open(), sets the
// fields or game state it cares about and then calls the station's own method, so the figures pass
// through the live station and not just the plain formulas. Save keys of a station end in its
// number, which is its index plus 2, so the first pen's keys end in 2. Reloading builds the farm
// again from the same save, which shows what opening and milestones wrote there.
struct PriceCase {
  int i;
  std::int32_t age;
  float multiplier;
  double price, workerBase;
};

class StationPrices : public ::testing::TestWithParam<PriceCase> {};

// Age and multiplier go in through the options, so they are in the game state before the stations
// are built. The table index is written onto the station afterwards.
TEST_P(StationPrices, FollowTheTable) {
  const PriceCase& c = GetParam();
  StationFarm::Options o;
  o.age = c.age;
  o.ageMultiplier = c.multiplier;
  StationFarm farm(o);
  AnimalStation& st = farm.station(std::min(c.i, 7));
  // The farm has eight stations; the ninth row is checked on the last one.
  st.stationIndex = c.i;
  // Prices are worked out again here because the index was just overwritten; for the ninth row the
  // result must follow index 8 and not the place of the eighth station.
  st.computePrices();
  EXPECT_DOUBLE_EQ(st.stationPrice, c.price);
  EXPECT_DOUBLE_EQ(st.workerBasePrice, c.workerBase);
}

// Worker base over price is 20 in the first row, 2 up to index 5, 3 for indices 6 and 7 and 4 for
// index 8, then times the age number. Test names are built from index and age alone, so a second
// row with the same pair would clash even with another multiplier.
INSTANTIATE_TEST_SUITE_P(
    Rows, StationPrices,
    ::testing::Values(PriceCase{0, 1, 1, 20, 400}, PriceCase{1, 1, 1, 16000, 32000}, PriceCase{2, 1, 1, 43000, 86000},
                      PriceCase{3, 1, 1, 72000, 144000}, PriceCase{4, 1, 1, 175000, 350000},
                      PriceCase{5, 1, 1, 690000, 1380000}, PriceCase{6, 1, 1, 2970000, 8910000},
                      PriceCase{7, 1, 1, 4170000, 12510000}, PriceCase{8, 1, 1, 8700000, 34800000},
                      // Second age: multiplier 3.
                      PriceCase{2, 2, 3, 129000, 516000}, PriceCase{0, 2, 3, 20, 800}),
    [](const auto& info) { return "i" + std::to_string(info.param.i) + "age" + std::to_string(info.param.age); });

// A station's number and its zone's number are both the index plus 2, so the fourth station has
// number 5. Visitors name their target by that number and save keys end in it, so a changed
// sibling order would attach old saves to other pens.
TEST(StationPrices, IdentityComesFromTheSiblingOrder) {
  StationFarm farm;
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(farm.station(i).stationIndex, i);
    EXPECT_EQ(farm.station(i).stationNumber, i + 2);
    EXPECT_EQ(farm.zone(i).zoneNumber, i + 2);
  }
  // Base earnings and time of the fourth station: 3 + 15 s, 2*3+2 = 8 and 8 + 3 + 3.
  EXPECT_FLOAT_EQ(farm.station(3).startProcessSeconds, 18);
  EXPECT_DOUBLE_EQ(farm.station(3).fixedEarnings, 8);
  EXPECT_DOUBLE_EQ(farm.station(3).baseEarnings, 14);
}

// The permanent bonus is a percentage, while the booster, variety and gem values are plain factors
// where 1 changes nothing.
struct EarningCase {
  const char* name;
  float permanentEarningsBonus;
  std::int32_t booster;
  float variety;
  float gem;
  double expected;
};

class StationEarnings : public ::testing::TestWithParam<EarningCase> {};

// The bonus is set before the farm is built, the other factors after the pen is opened. That works
// because earningsPerService() reads the current values at each call.
TEST_P(StationEarnings, ApplyEveryMultiplier) {
  const EarningCase& c = GetParam();
  StationFarm::Options o;
  o.permanentEarningsBonus = c.permanentEarningsBonus;
  StationFarm farm(o);
  AnimalStation& st = farm.open(0);
  farm.state().earningsBoost = c.booster;
  st.varietyFactor = c.variety;
  st.gemEarningsFactor = c.gem;
  EXPECT_DOUBLE_EQ(st.earningsPerService(), c.expected);
}

// A fresh first pen holds 1 of milestone money and 5 of base earnings, which gives the 6 under
// these rows. The gem row has no permanent bonus, so it is 6 x 1.5 = 9, and the boosted row is 6 x
// 1.5 x 2 = 18.
INSTANTIATE_TEST_SUITE_P(
    Cases, StationEarnings,
    ::testing::Values(
        // (1 + 5) x 1.5: the first station's example.
        EarningCase{"FirstStationEarnsNine", 50, 1, 1, 1, 9}, EarningCase{"NoBonusEarnsSix", 0, 1, 1, 1, 6},
        EarningCase{"EarnBoostDoubles", 50, 2, 1, 1, 18},
        // a = 5 x 3 = 15; (1 + 15) x 1.5.
        EarningCase{"VarietyMultipliesTheBase", 50, 1, 3, 1, 24}, EarningCase{"GemStoneFactor", 0, 1, 1, 1.5f, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StationEarnings, MarketFactorAndPurchaseState) {
  StationFarm::Options o;
  o.permanentEarningsBonus = 50;
  StationFarm farm(o);
  // This must be read before open(), since buying the pen is what makes it earn.
  EXPECT_EQ(farm.station(0).earningsPerService(), 0) << "a station not bought earns nothing";
  AnimalStation& st = farm.open(0);
  auto& cat = AnimalCatalogue::data(farm.game());
  // The two lists run in parallel: a kind's market factor sits at the same position as the kind.
  // Opening the pen added its kind first, so position 0 below is this pen's factor.
  ASSERT_EQ(cat.ownedKinds.size(), cat.marketFactors.size());
  cat.marketFactors[0] = 1.25f;
  EXPECT_DOUBLE_EQ(st.earningsPerService(), 9 * 1.25);
  // Each queued visitor is charged what the station earns at that moment.
  st.chargeQueuedVisitor();
  EXPECT_DOUBLE_EQ(st.currentCharge, 9 * 1.25);
  // Charging a visitor also uses one portion of food, so the 20 from opening drops to 19.
  EXPECT_EQ(st.foodStock, 19);
}

// The booster stands before the gem term here, the reverse of the order in the formula tests'
// inputs; swapping them in a row would go unnoticed, as only their sum counts.
struct TimeCase {
  const char* name;
  float baseSeconds, permanent;
  std::int32_t booster;
  float gem;
  float seconds, unfloored;
};

class ProcessingSeconds : public ::testing::TestWithParam<TimeCase> {};

// The base time is written over the 15 s that opening set, and the boosts go into the shared game
// state that the station reads.
TEST_P(ProcessingSeconds, NeverBelowTheFloor) {
  const TimeCase& c = GetParam();
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  st.processSeconds = c.baseSeconds;
  farm.state().permanentSpeed = c.permanent;
  farm.state().speedBoost = c.booster;
  st.gemSpeedTerm = c.gem;
  // This call has to come first: it also stores the value before flooring, which the next line
  // reads.
  EXPECT_FLOAT_EQ(st.currentProcessSeconds(), c.seconds);
  EXPECT_FLOAT_EQ(st.unflooredProcessSeconds, c.unfloored);
}

// Time is the base less the permanent percentage, divided by gem term plus booster. The last row
// gives (0.5 - 0.45) / (3 + 10), about 0.004 s, which is reported as 0.7 while the unfloored field
// keeps the small value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProcessingSeconds,
    ::testing::Values(TimeCase{"NewStationHalvesItsBase", 15, 0, 1, 1, 7.5f, 7.5f},
                      TimeCase{"PermanentBonusShortens", 15, 50, 1, 1, 3.75f, 3.75f},
                      TimeCase{"SpeedBoost", 15, 0, 10, 1, 15.0f / 11.0f, 15.0f / 11.0f},
                      TimeCase{"GemStoneTerm", 15, 0, 1, 2, 5, 5},
                      TimeCase{"FlooredAtSevenTenths", 1, 0, 1, 1, 0.7f, 0.5f},
                      TimeCase{"FloorHoldsUnderEveryBonus", 0.5f, 90, 10, 3, 0.7f, (0.5f - 0.45f) / 13.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The last check lands at about 0.045 s, far under the 0.7 s that processing would be held to.
TEST(ProcessingSeconds, BirthTimeHasNoFloor) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  EXPECT_FLOAT_EQ(st.currentBirthSeconds(), 5);  // 10 / (1 + 1)
  farm.state().speedBoost = 10;
  farm.state().permanentSpeed = 50;
  st.birthSeconds = 1;
  EXPECT_FLOAT_EQ(st.currentBirthSeconds(), 0.5f / 11.0f);
}

// Compares the live fields with the keys a reload will read, so a renamed key or changed starting
// value shows up here. Money is saved as text, the other numbers as int or float.
TEST(StationOpening, SetsUpAWorkingStationAndItsSave) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  auto& save = farm->save();
  EXPECT_TRUE(st.isBought);
  EXPECT_EQ(st.gameObject().tag(), "Dukkan");
  EXPECT_EQ(farm.state().openedStationCount, 1);
  EXPECT_EQ(save.loadInt("AcilanToplamBolge"), 1);
  EXPECT_EQ(save.loadInt("SatinAlinanBolge2"), 1);
  EXPECT_FLOAT_EQ(save.loadFloat("BolgeProccess2"), 15);
  EXPECT_EQ(save.loadText("BolgeMegaUpgradeEklenenPara2"), "1");
  EXPECT_EQ(save.loadInt("MaxBolgeHp2"), 20);
  EXPECT_EQ(save.loadInt("BolgeUrunSayisi2"), 5);
  EXPECT_EQ(save.loadInt("Managersayisi2"), 1);
  EXPECT_EQ(save.loadInt("GenelUpgradeToplami2"), 2);
  EXPECT_FLOAT_EQ(save.loadFloat("MaxDogumSuresi2"), 14) << "10 + 2 x NumKac";
  EXPECT_FLOAT_EQ(st.birthSeconds, 10) << "this run keeps the quicker births";
  // The same number is written back when a gem-stone bonus runs out.
  EXPECT_EQ(save.loadInt("kullanilantasnumarasi2"), 6);
  EXPECT_EQ(save.loadText("kayitliHayvan2"), "chicken");
  EXPECT_EQ(st.foodStock, 20);
  EXPECT_EQ(st.youngAnimalCap, 5);
  EXPECT_EQ(st.workerCount, 1);
  EXPECT_EQ(st.displayName, "Chicken");
  EXPECT_TRUE(st.stationBody->activeSelf());
  EXPECT_FALSE(st.placeholderObject->activeSelf());
  EXPECT_TRUE(st.workerObject1->activeSelf());
  EXPECT_FALSE(st.workerObject2->activeSelf());
  // Workers appear in order: a hire shows the next worker object and leaves the later ones hidden.
  st.addWorker();
  EXPECT_TRUE(st.workerObject2->activeSelf());
  EXPECT_FALSE(st.workerObject3->activeSelf());
  EXPECT_FALSE(farm.station(1).workerObject1->activeSelf()) << "nobody works at a placeholder";
  // The container holds 60 bales however little food there is; showing food switches them on and
  // off, so 60 is also the most that can be seen.
  EXPECT_EQ(st.baleContainer->childCount(), 60u);
  // The pen is a small one: the kind joins that list and the full list.
  EXPECT_EQ(save.loadList("kucukalanhayvan"), std::vector<std::string>{"chicken"});
  EXPECT_EQ(save.loadList("tumhayvanlar"), std::vector<std::string>{"chicken"});
  // The mother animal stands in the mother area without behaviour or agent.
  farm.frame();
  ASSERT_EQ(st.motherDisplayArea->childCount(), 1u);
  platform::GameObject* mother = st.motherDisplayArea->child(0);
  EXPECT_TRUE(mother->activeInHierarchy());
  // The mother is for display: with neither component she cannot act as an animal of the pen or
  // walk about.
  EXPECT_EQ(mother->getComponent<Animal>(), nullptr);
  EXPECT_EQ(mother->getComponent<platform::NavAgent>(), nullptr);
  EXPECT_NE(farm.births(0).motherAnimator, nullptr);
}

TEST(StationOpening, AReloadedStationRestoresItselfFromTheSave) {
  StationFarm farm;
  {
    // This reference belongs to the game that reload() closes, so the braces end it before then
    // and the station is fetched afresh afterwards.
    AnimalStation& st = farm.open(0, 2);
    // One step takes 0.01 s off the base, which is the 14.99 expected after the reload.
    st.applyWaitTimeStep();
    st.applyVarietyStep(1);
    st.applyMilestone(1);
  }
  farm.reload({});
  AnimalStation& st = farm.station(0);
  EXPECT_TRUE(st.isBought);
  EXPECT_EQ(st.gameObject().tag(), "Dukkan");
  EXPECT_EQ(farm.station(1).gameObject().tag(), "Untagged");
  EXPECT_FLOAT_EQ(st.processSeconds, 14.99f);
  EXPECT_FLOAT_EQ(st.varietyFactor, 2);
  EXPECT_EQ(st.workerCount, 1) << "the hire is the panel's to save";
  EXPECT_DOUBLE_EQ(st.milestoneEarnings, 1 + 60);
  EXPECT_EQ(st.milestonesPassed, 2);
  EXPECT_EQ(st.foodCapacity, 40);
  // 40 / 3 is 13.33, cut to 13. The stock is refilled from the restored capacity, so the
  // milestone's capacity must be loaded first.
  EXPECT_EQ(st.foodStock, 13) << "a third of the capacity";
  // The milestone saved the running value (10 - 0.05) over the 14 written at opening.
  EXPECT_FLOAT_EQ(st.birthSeconds, 9.95f);
  EXPECT_EQ(st.youngAnimalCap, 6);
  EXPECT_EQ(st.animalKind, "chicken");
  EXPECT_EQ(st.youngAnimalCount, 0) << "young animals are not saved";
  EXPECT_FALSE(st.placeholderObject->activeSelf());
  EXPECT_TRUE(farm.station(1).placeholderObject->activeSelf());
  EXPECT_FALSE(farm.station(1).stationBody->activeSelf());
  // The catalogue came back from its lists.
  EXPECT_EQ(AnimalCatalogue::data(farm.game()).ownedKinds, std::vector<std::string>{"chicken"});
}

TEST(StationMilestones, TwelveMilestonesKeepTheStockCapAtTwelve) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  double added = 1;
  for (int m = 1; m <= 12; ++m) {
    // The reward depends on the milestones passed so far, so it must be added up before
    // applyMilestone() raises the count. The first adds 2 x 20 + 20 = 60, the twelfth 13 x 20 + 20
    // = 280, and with the opening 1 the total is 2041.
    added += (st.milestonesPassed + 1) * 20.0 + 20.0;
    st.applyMilestone(m);
  }
  // Starting from 5, the cap is reached at the seventh milestone; the other five must leave it
  // alone.
  EXPECT_EQ(st.youngAnimalCap, 12);
  EXPECT_EQ(st.milestonesPassed, 13);
  EXPECT_EQ(st.foodCapacity, 20 + 12 * 20);
  EXPECT_DOUBLE_EQ(st.milestoneEarnings, added);
  // Twelve float subtractions pile up rounding, hence the tolerance around 9.4.
  EXPECT_NEAR(st.birthSeconds, 10 - 12 * 0.05f, 1e-4);
  // The multiplier is twice the row passed in, 2 x 12, and does not follow the count of 13
  // milestones.
  EXPECT_EQ(st.milestoneMultiplier, 24);
  auto& save = farm->save();
  EXPECT_EQ(save.loadInt("BolgeUrunSayisi2"), 12);
  EXPECT_EQ(save.loadInt("MaxBolgeHp2"), 260);
  EXPECT_EQ(save.loadInt("BolgeMegaKazancKacX2"), 24);
  EXPECT_EQ(moneyFromText(save.loadText("BolgeMegaUpgradeEklenenPara2")), added);
}

// The limit is tested before the subtraction, so 1.02 may still drop to 0.97, but from there the
// time stays put.
TEST(StationMilestones, BirthTimeStopsShrinkingAtOneSecond) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  st.birthSeconds = 1.02f;
  st.applyMilestone(1);
  EXPECT_FLOAT_EQ(st.birthSeconds, 0.97f);
  st.applyMilestone(2);
  EXPECT_FLOAT_EQ(st.birthSeconds, 0.97f);
}

TEST(StationPanel, ATapOnABoughtStationFillsThePanelValues) {
  StationFarm farm;
  farm->tapObject(&farm.station(1).gameObject());
  // This is longer than the panel's delay, so a closed panel means the tap was refused and not
  // that it is still waiting.
  farm.run(0.1);
  EXPECT_FALSE(farm.state().panelOpen) << "a placeholder opens no panel";

  AnimalStation& st = farm.open(0);
  farm->tapObject(&st.gameObject());
  farm.frame();
  EXPECT_FALSE(farm.state().panelOpen) << "the panel waits 0.03 s";
  farm.run(0.05);
  EXPECT_TRUE(farm.state().panelOpen);
  const auto& p = farm->shared<UpgradeStationCanvasShared>();
  EXPECT_EQ(p.shownStation, &st);
  EXPECT_EQ(p.shownStationName, "Chicken");
  EXPECT_EQ(p.shownStationNumber, 2);
  // The panel shows the time with bonuses applied, 15 / 2, beside the plain base of 15.
  EXPECT_FLOAT_EQ(p.shownProcessSeconds, 7.5f);
  EXPECT_FLOAT_EQ(p.shownStartProcessSeconds, 15);
  EXPECT_DOUBLE_EQ(p.shownWorkerBasePrice, 400);
  EXPECT_EQ(p.workerCount, 1);
  EXPECT_DOUBLE_EQ(p.shownWaitTimeBasePrice, st.waitTimeBasePrice);
  EXPECT_FLOAT_EQ(p.shownVarietyFactor, 1);
  EXPECT_EQ(p.shownMilestoneMultiplier, 2);
}

TEST(StationPanel, TheStateQueryShowsBoughtStationsAndTheMarket) {
  StationFarm farm;
  registerStationOperations(farm.game());
  registerStationOperations(farm.game());  // a second farm load adds nothing twice
  farm.open(0);
  const auto state = farm->describeState();
  // Entries are counted because a second registration that added its own query would show up as a
  // second one with the same name.
  int stationsEntries = 0;
  nlohmann::json stations, market;
  for (const auto& [name, value] : state) {
    if (name == "stations") {
      ++stationsEntries;
      stations = nlohmann::json::parse(value);
    }
    if (name == "hayvankazanclariX") market = nlohmann::json::parse(value);
  }
  EXPECT_EQ(stationsEntries, 1);
  // The farm has eight stations, and the seven placeholders are left out.
  ASSERT_EQ(stations.size(), 1u);
  EXPECT_EQ(stations[0]["NumKac"], 2);
  EXPECT_EQ(stations[0]["Hp"], 20);
  EXPECT_EQ(stations[0]["kayitliHayvan"], "chicken");
  EXPECT_EQ(market["chicken"], 1.0);
  // Operations by name, as buttons and scripts call them.
  std::string error;
  // Arguments travel as text, and a negative amount takes food away: 20 - 5 = 15.
  ASSERT_TRUE(farm->operations().invoke(farm.station(0).gameObject(), "SahilEklentiler::YemVer", {"-5"}, &error)) << error;
  EXPECT_EQ(farm.station(0).foodStock, 15);
}

TEST(StationPanel, TheCameraDecidesWhetherATapCountsAndFliesToThePen) {
  StationFarm farm;
  AnimalStation& st = farm.open(0);
  auto* cam = farm->find("Main Camera")->addComponent<CameraHandler>();
  // This tap comes straight after the handler was added. In the earlier tap test no handler is
  // added and a tap counts at once.
  farm->tapObject(&st.gameObject());
  farm.run(0.1);
  EXPECT_FALSE(farm.state().panelOpen) << "the camera has not settled yet";

  farm.run(1);
  farm->tapObject(&st.gameObject());
  farm.run(0.1);
  EXPECT_TRUE(farm.state().panelOpen);
  EXPECT_TRUE(cam->zoneFocused);
  EXPECT_EQ(cam->targetPosition, st.cameraFocus->position());
  // More than a second had passed before the accepted tap, so a value this low 0.1 s later shows
  // that the tap set the timer back.
  EXPECT_LT(cam->tapReadyTimer, 0.2f) << "readiness starts over";
}

}  // namespace
}  // namespace bc
