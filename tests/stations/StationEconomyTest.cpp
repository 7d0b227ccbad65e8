// A station's numbers: prices, per-service earnings, processing and birth
// times, opening, reloading from the save and milestones.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/NumberFormat.h"
#include "stations/HayvanYoneticisi.h"
#include "stations/UpgradeStationCanvasShared.h"
#include "tests/stations/StationFarm.h"
#include "ui/CameraHandler.h"

namespace bc {
namespace {

using testing::StationFarm;

struct PriceCase {
  int i;
  std::int32_t age;
  float multiplier;
  double price, manager;
};

class StationPrices : public ::testing::TestWithParam<PriceCase> {};

TEST_P(StationPrices, FollowTheTable) {
  const PriceCase& c = GetParam();
  StationFarm::Options o;
  o.age = c.age;
  o.ageMultiplier = c.multiplier;
  StationFarm farm(o);
  SahilEklentiler& st = farm.station(std::min(c.i, 7));
  // The farm has eight stations; the ninth row is checked on the last one.
  st.kacincisirada = c.i;
  st.GetStart();
  EXPECT_DOUBLE_EQ(st.SonFiyat, c.price);
  EXPECT_DOUBLE_EQ(st.ManagerFiyat, c.manager);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, StationPrices,
    ::testing::Values(PriceCase{0, 1, 1, 20, 400}, PriceCase{1, 1, 1, 16000, 32000}, PriceCase{2, 1, 1, 43000, 86000},
                      PriceCase{3, 1, 1, 72000, 144000}, PriceCase{4, 1, 1, 175000, 350000},
                      PriceCase{5, 1, 1, 690000, 1380000}, PriceCase{6, 1, 1, 2970000, 8910000},
                      PriceCase{7, 1, 1, 4170000, 12510000}, PriceCase{8, 1, 1, 8700000, 34800000},
                      // Second age: multiplier 3.
                      PriceCase{2, 2, 3, 129000, 516000}, PriceCase{0, 2, 3, 20, 800}),
    [](const auto& info) { return "i" + std::to_string(info.param.i) + "age" + std::to_string(info.param.age); });

TEST(StationPrices, IdentityComesFromTheSiblingOrder) {
  StationFarm farm;
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(farm.station(i).kacincisirada, i);
    EXPECT_EQ(farm.station(i).NumKac, i + 2);
    EXPECT_EQ(farm.zone(i).BolgeKac, i + 2);
  }
  // Base earnings and time of the fourth station: 3 + 15 s, 2*3+2 = 8 and 8 + 3 + 3.
  EXPECT_FLOAT_EQ(farm.station(3).baslatildigi_ilkSaniye, 18);
  EXPECT_DOUBLE_EQ(farm.station(3).kesinkazancdatasi, 8);
  EXPECT_DOUBLE_EQ(farm.station(3).kazandirdigi_ilkPara, 14);
}

struct EarningCase {
  const char* name;
  float permanentKazanc;
  std::int32_t booster;
  float variety;
  float gem;
  double expected;
};

class StationEarnings : public ::testing::TestWithParam<EarningCase> {};

TEST_P(StationEarnings, ApplyEveryMultiplier) {
  const EarningCase& c = GetParam();
  StationFarm::Options o;
  o.permanentKazanc = c.permanentKazanc;
  StationFarm farm(o);
  SahilEklentiler& st = farm.open(0);
  farm.state().KazancBooster = c.booster;
  st.Paraartirici = c.variety;
  st.tas_kazancartisi = c.gem;
  EXPECT_DOUBLE_EQ(st.SonKazandirdigiPara(), c.expected);
}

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
  o.permanentKazanc = 50;
  StationFarm farm(o);
  EXPECT_EQ(farm.station(0).SonKazandirdigiPara(), 0) << "a station not bought earns nothing";
  SahilEklentiler& st = farm.open(0);
  auto& cat = HayvanYoneticisi::data(farm.game());
  ASSERT_EQ(cat.tumhayvanlar.size(), cat.hayvankazanclariX.size());
  cat.hayvankazanclariX[0] = 1.25f;
  EXPECT_DOUBLE_EQ(st.SonKazandirdigiPara(), 9 * 1.25);
  // Each queued visitor is charged what the station earns at that moment.
  st.Cashver();
  EXPECT_DOUBLE_EQ(st.UrunKacPara, 9 * 1.25);
  EXPECT_EQ(st.Hp, 19);
}

struct TimeCase {
  const char* name;
  float procces, permanent;
  std::int32_t booster;
  float gem;
  float seconds, unfloored;
};

class ProcessingSeconds : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ProcessingSeconds, NeverBelowTheFloor) {
  const TimeCase& c = GetParam();
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  st.ProccesSec = c.procces;
  farm.state().PermanentProccess = c.permanent;
  farm.state().BoosterProccess = c.booster;
  st.tas_hizartisi = c.gem;
  EXPECT_FLOAT_EQ(st.BirislemKacSaniyeSuruyor(), c.seconds);
  EXPECT_FLOAT_EQ(st.proccessHesaplayici, c.unfloored);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProcessingSeconds,
    ::testing::Values(TimeCase{"NewStationHalvesItsBase", 15, 0, 1, 1, 7.5f, 7.5f},
                      TimeCase{"PermanentBonusShortens", 15, 50, 1, 1, 3.75f, 3.75f},
                      TimeCase{"SpeedBoost", 15, 0, 10, 1, 15.0f / 11.0f, 15.0f / 11.0f},
                      TimeCase{"GemStoneTerm", 15, 0, 1, 2, 5, 5},
                      TimeCase{"FlooredAtSevenTenths", 1, 0, 1, 1, 0.7f, 0.5f},
                      TimeCase{"FloorHoldsUnderEveryBonus", 0.5f, 90, 10, 3, 0.7f, (0.5f - 0.45f) / 13.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessingSeconds, BirthTimeHasNoFloor) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  EXPECT_FLOAT_EQ(st.GuncelDogumSuresi(), 5);  // 10 / (1 + 1)
  farm.state().BoosterProccess = 10;
  farm.state().PermanentProccess = 50;
  st.MaxDogumSuresi = 1;
  EXPECT_FLOAT_EQ(st.GuncelDogumSuresi(), 0.5f / 11.0f);
}

TEST(StationOpening, SetsUpAWorkingStationAndItsSave) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  auto& save = farm->save();
  EXPECT_TRUE(st.alinmis);
  EXPECT_EQ(st.gameObject().tag(), "Dukkan");
  EXPECT_EQ(farm.state().AcilanToplamBolge, 1);
  EXPECT_EQ(save.loadInt("AcilanToplamBolge"), 1);
  EXPECT_EQ(save.loadInt("SatinAlinanBolge2"), 1);
  EXPECT_FLOAT_EQ(save.loadFloat("BolgeProccess2"), 15);
  EXPECT_EQ(save.loadText("BolgeMegaUpgradeEklenenPara2"), "1");
  EXPECT_EQ(save.loadInt("MaxBolgeHp2"), 20);
  EXPECT_EQ(save.loadInt("BolgeUrunSayisi2"), 5);
  EXPECT_EQ(save.loadInt("Managersayisi2"), 1);
  EXPECT_EQ(save.loadInt("GenelUpgradeToplami2"), 2);
  EXPECT_FLOAT_EQ(save.loadFloat("MaxDogumSuresi2"), 14) << "10 + 2 x NumKac";
  EXPECT_FLOAT_EQ(st.MaxDogumSuresi, 10) << "this run keeps the quicker births";
  EXPECT_EQ(save.loadInt("kullanilantasnumarasi2"), 6);
  EXPECT_EQ(save.loadText("kayitliHayvan2"), "chicken");
  EXPECT_EQ(st.Hp, 20);
  EXPECT_EQ(st.MaxUrunSayisi, 5);
  EXPECT_EQ(st.Managersayisi, 1);
  EXPECT_EQ(st._BolgeName, "Chicken");
  EXPECT_TRUE(st._stationBody->activeSelf());
  EXPECT_FALSE(st._placeholder->activeSelf());
  EXPECT_TRUE(st._manager1->activeSelf());
  EXPECT_FALSE(st._manager2->activeSelf());
  st.ManagerAtandi();
  EXPECT_TRUE(st._manager2->activeSelf());
  EXPECT_FALSE(st._manager3->activeSelf());
  EXPECT_FALSE(farm.station(1)._manager1->activeSelf()) << "nobody works at a placeholder";
  EXPECT_EQ(st._balyaContainer->childCount(), 60u);
  // The pen is a small one: the kind joins that list and the full list.
  EXPECT_EQ(save.loadList("kucukalanhayvan"), std::vector<std::string>{"chicken"});
  EXPECT_EQ(save.loadList("tumhayvanlar"), std::vector<std::string>{"chicken"});
  // The mother animal stands in the mother area without behaviour or agent.
  farm.frame();
  ASSERT_EQ(st._motherArea->childCount(), 1u);
  platform::GameObject* mother = st._motherArea->child(0);
  EXPECT_TRUE(mother->activeInHierarchy());
  EXPECT_EQ(mother->getComponent<HayvanAi>(), nullptr);
  EXPECT_EQ(mother->getComponent<platform::NavAgent>(), nullptr);
  EXPECT_NE(farm.births(0)._animMother, nullptr);
}

TEST(StationOpening, AReloadedStationRestoresItselfFromTheSave) {
  StationFarm farm;
  {
    SahilEklentiler& st = farm.open(0, 2);
    st.BolgeBeklemeAyarlandi();
    st.BolgeCesitlilikAyarlandi(1);
    st.istasyonMegaUpgradeAyarlandi(1);
  }
  farm.reload({});
  SahilEklentiler& st = farm.station(0);
  EXPECT_TRUE(st.alinmis);
  EXPECT_EQ(st.gameObject().tag(), "Dukkan");
  EXPECT_EQ(farm.station(1).gameObject().tag(), "Untagged");
  EXPECT_FLOAT_EQ(st.ProccesSec, 14.99f);
  EXPECT_FLOAT_EQ(st.Paraartirici, 2);
  EXPECT_EQ(st.Managersayisi, 1) << "the hire is the panel's to save";
  EXPECT_DOUBLE_EQ(st.MegaUpgradeEklenenPara, 1 + 60);
  EXPECT_EQ(st.Milestoneatlandi, 2);
  EXPECT_EQ(st.MaxHp, 40);
  EXPECT_EQ(st.Hp, 13) << "a third of the capacity";
  // The milestone saved the running value (10 - 0.05) over the 14 written at opening.
  EXPECT_FLOAT_EQ(st.MaxDogumSuresi, 9.95f);
  EXPECT_EQ(st.MaxUrunSayisi, 6);
  EXPECT_EQ(st.kayitliHayvan, "chicken");
  EXPECT_EQ(st.UrunSayisi, 0) << "young animals are not saved";
  EXPECT_FALSE(st._placeholder->activeSelf());
  EXPECT_TRUE(farm.station(1)._placeholder->activeSelf());
  EXPECT_FALSE(farm.station(1)._stationBody->activeSelf());
  // The catalogue came back from its lists.
  EXPECT_EQ(HayvanYoneticisi::data(farm.game()).tumhayvanlar, std::vector<std::string>{"chicken"});
}

TEST(StationMilestones, TwelveMilestonesKeepTheStockCapAtTwelve) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  double added = 1;
  for (int m = 1; m <= 12; ++m) {
    added += (st.Milestoneatlandi + 1) * 20.0 + 20.0;
    st.istasyonMegaUpgradeAyarlandi(m);
  }
  EXPECT_EQ(st.MaxUrunSayisi, 12);
  EXPECT_EQ(st.Milestoneatlandi, 13);
  EXPECT_EQ(st.MaxHp, 20 + 12 * 20);
  EXPECT_DOUBLE_EQ(st.MegaUpgradeEklenenPara, added);
  EXPECT_NEAR(st.MaxDogumSuresi, 10 - 12 * 0.05f, 1e-4);
  EXPECT_EQ(st.MegaKazancKacx, 24);
  auto& save = farm->save();
  EXPECT_EQ(save.loadInt("BolgeUrunSayisi2"), 12);
  EXPECT_EQ(save.loadInt("MaxBolgeHp2"), 260);
  EXPECT_EQ(save.loadInt("BolgeMegaKazancKacX2"), 24);
  EXPECT_EQ(moneyFromText(save.loadText("BolgeMegaUpgradeEklenenPara2")), added);
}

TEST(StationMilestones, BirthTimeStopsShrinkingAtOneSecond) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  st.MaxDogumSuresi = 1.02f;
  st.istasyonMegaUpgradeAyarlandi(1);
  EXPECT_FLOAT_EQ(st.MaxDogumSuresi, 0.97f);
  st.istasyonMegaUpgradeAyarlandi(2);
  EXPECT_FLOAT_EQ(st.MaxDogumSuresi, 0.97f);
}

TEST(StationPanel, ATapOnABoughtStationFillsThePanelValues) {
  StationFarm farm;
  farm->tapObject(&farm.station(1).gameObject());
  farm.run(0.1);
  EXPECT_FALSE(farm.state().PageAcildi) << "a placeholder opens no panel";

  SahilEklentiler& st = farm.open(0);
  farm->tapObject(&st.gameObject());
  farm.frame();
  EXPECT_FALSE(farm.state().PageAcildi) << "the panel waits 0.03 s";
  farm.run(0.05);
  EXPECT_TRUE(farm.state().PageAcildi);
  const auto& p = farm->shared<UpgradeStationCanvasShared>();
  EXPECT_EQ(p._station, &st);
  EXPECT_EQ(p._stationStr, "Chicken");
  EXPECT_EQ(p._stationNum, 2);
  EXPECT_FLOAT_EQ(p._stationWaittime, 7.5f);
  EXPECT_FLOAT_EQ(p._ilkmaxsaniyesi, 15);
  EXPECT_DOUBLE_EQ(p.ManagerSabitfiyat, 400);
  EXPECT_EQ(p.Managersayisi, 1);
  EXPECT_DOUBLE_EQ(p.bolgeBeklemeupgfiyat, st.BolgeProccessupgfiyat);
  EXPECT_FLOAT_EQ(p.bolgeCesitlilikkac, 1);
  EXPECT_EQ(p.MegakazancKacx, 2);
}

TEST(StationPanel, TheStateQueryShowsBoughtStationsAndTheMarket) {
  StationFarm farm;
  registerStationOperations(farm.game());
  registerStationOperations(farm.game());  // a second farm load adds nothing twice
  farm.open(0);
  const auto state = farm->describeState();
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
  ASSERT_EQ(stations.size(), 1u);
  EXPECT_EQ(stations[0]["NumKac"], 2);
  EXPECT_EQ(stations[0]["Hp"], 20);
  EXPECT_EQ(stations[0]["kayitliHayvan"], "chicken");
  EXPECT_EQ(market["chicken"], 1.0);
  // Operations by name, as buttons and scripts call them.
  std::string error;
  ASSERT_TRUE(farm->operations().invoke(farm.station(0).gameObject(), "SahilEklentiler::YemVer", {"-5"}, &error)) << error;
  EXPECT_EQ(farm.station(0).Hp, 15);
}

TEST(StationPanel, TheCameraDecidesWhetherATapCountsAndFliesToThePen) {
  StationFarm farm;
  SahilEklentiler& st = farm.open(0);
  auto* cam = farm->find("Main Camera")->addComponent<CameraHandler>();
  farm->tapObject(&st.gameObject());
  farm.run(0.1);
  EXPECT_FALSE(farm.state().PageAcildi) << "the camera has not settled yet";

  farm.run(1);
  farm->tapObject(&st.gameObject());
  farm.run(0.1);
  EXPECT_TRUE(farm.state().PageAcildi);
  EXPECT_TRUE(cam->BolgeTiklandi);
  EXPECT_EQ(cam->gidilecekCameraPos, st._cameraFocus->position());
  EXPECT_LT(cam->tiklamahazirtimer, 0.2f) << "readiness starts over";
}

}  // namespace
}  // namespace bc
