// A new farm played for some minutes with a listener on the game's events,
// as statistics or quests will listen: what it hears agrees with the game's
// own books.
#include <gtest/gtest.h>

#include <cstdio>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "app/lib/ScriptRunner.h"
#include "core/GameEvents.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "stations/AnimalStation.h"
#include "tests/support/ScriptedGame.h"
#include "visitors/ComplaintReportShared.h"
#include "visitors/Visitor.h"

namespace bc {
namespace {

constexpr const char* kList = "UpgradeCanvas/BuyStationList";
constexpr const char* kPanel = "UpgradeCanvas/UpgradeStationCanvas";

struct Tally {
  std::vector<std::int32_t> taps;
  std::vector<AnimalSold> sales;
  std::vector<VisitorPaid> payments;
  std::vector<TreatmentPaid> treatments;
  int served = 0;
  std::vector<std::string> opened, closed;
  std::vector<PurchaseMade> purchases;
  std::vector<EventSubscription> subs;

  explicit Tally(EventChannel& ch) {
    subs.push_back(ch.subscribe<StationTapped>([this](const StationTapped& e) { taps.push_back(e.stationNumber); }));
    subs.push_back(ch.subscribe<AnimalSold>([this](const AnimalSold& e) { sales.push_back(e); }));
    subs.push_back(ch.subscribe<VisitorPaid>([this](const VisitorPaid& e) { payments.push_back(e); }));
    subs.push_back(ch.subscribe<TreatmentPaid>([this](const TreatmentPaid& e) { treatments.push_back(e); }));
    subs.push_back(ch.subscribe<VisitorServed>([this](const VisitorServed&) { ++served; }));
    subs.push_back(ch.subscribe<PanelOpened>([this](const PanelOpened& e) { opened.push_back(e.name); }));
    subs.push_back(ch.subscribe<PanelClosed>([this](const PanelClosed& e) { closed.push_back(e.name); }));
    subs.push_back(ch.subscribe<PurchaseMade>([this](const PurchaseMade& e) { purchases.push_back(e); }));
  }
  // Bills at the desks and treatments at the clinic.
  double paid() const {
    return std::accumulate(payments.begin(), payments.end(), 0.0, [](double a, const VisitorPaid& p) { return a + p.amount; }) +
           std::accumulate(treatments.begin(), treatments.end(), 0.0,
                           [](double a, const TreatmentPaid& p) { return a + p.amount; });
  }
  double spent() const {
    return std::accumulate(purchases.begin(), purchases.end(), 0.0,
                           [](double a, const PurchaseMade& p) { return a + p.price; });
  }
};

TEST(FarmEvents, AListenerHearsWhatTheGameCounts) {
  testing::ScriptedGame play{"bc-farmevents", 17};
  Game& g = play.game();
  Tally t(g.events());
  auto sh = [&](const std::string& script) { play.sh(script); };
  // What the save holds as each visitor pays: the money earned and the
  // served count arrive together, never one without the other.
  struct Saved {
    std::int32_t served;
    double earned, earnedInGame;
  };
  std::vector<Saved> savedAtPayment;
  const EventSubscription onPaid = g.events().subscribe<VisitorPaid>([&](const VisitorPaid&) {
    savedAtPayment.push_back({g.save().loadInt(keys::servedVisitorCount),
                              std::stod("0" + g.save().loadText(keys::totalMoneyEarned)), g.state().totalMoneyEarned});
  });

  sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 8\n");
  ASSERT_EQ(g.scenes().activeName(), "Bolum1");
  const double money0 = g.state().money();
  ASSERT_EQ(g.state().servedVisitorCount, 0);
  ASSERT_EQ(g.state().totalMoneyEarned, 0);
  auto* station = static_cast<AnimalStation*>(g.componentsOfType(AnimalStation::kTypeName).front());

  // The first station, bought from the central building's list.
  sh(std::string("tap Farm/MerkezUpgrades\nrun 0.5\npress ") + kList + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " +
     kList + "/Kapat\nrun 0.5\n");
  ASSERT_TRUE(station->isBought);
  ASSERT_EQ(t.purchases.size(), 1u);
  EXPECT_EQ(t.purchases[0].what, Purchase::Station);
  EXPECT_EQ(t.purchases[0].number, station->stationNumber);
  EXPECT_DOUBLE_EQ(t.purchases[0].price, money0 - g.state().money());
  EXPECT_EQ(t.opened, (std::vector<std::string>{"BuyStationList"}));
  EXPECT_EQ(t.closed, t.opened);
  EXPECT_TRUE(t.taps.empty());

  // Visitors come, buy young animals, pay and go; the player keeps the pen fed.
  for (int f = 0; f < 300 * 60; ++f) {
    g.step(ScriptRunner::kFrame);
    if (station->foodStock == 0 && f % 60 == 0) station->giveFood(20);
  }

  // One wait-time step from the station's panel.
  sh(std::string("tap Farm/Istasyonlar/Istasyon1\nrun 0.5\npress ") + kPanel + "/UpgSayfa/Bekleme/Buton\nrun 0.2\npress " +
     kPanel + "/Kapat\nrun 0.5\n");
  EXPECT_EQ(t.taps, (std::vector<std::int32_t>{station->stationNumber}));
  EXPECT_EQ(t.opened, (std::vector<std::string>{"BuyStationList", "UpgradeStationCanvas"}));
  EXPECT_EQ(t.closed, t.opened);
  ASSERT_EQ(t.purchases.size(), 2u);
  EXPECT_EQ(t.purchases[1].what, Purchase::StationWaitTime);
  EXPECT_EQ(t.purchases[1].number, station->stationNumber);

  const auto& s = g.state();
  ASSERT_GT(s.servedVisitorCount, 5);
  EXPECT_EQ(t.served, s.servedVisitorCount);
  EXPECT_EQ(static_cast<int>(t.payments.size()), s.servedVisitorCount);
  EXPECT_DOUBLE_EQ(t.paid(), s.totalMoneyEarned);
  EXPECT_DOUBLE_EQ(s.money() - money0, t.paid() - t.spent()) << "every coin in or out was heard";
  for (const VisitorPaid& p : t.payments) EXPECT_EQ(p.deskNumber, 1);
  ASSERT_EQ(savedAtPayment.size(), t.payments.size());
  for (std::size_t i = 0; i < savedAtPayment.size(); ++i) {
    EXPECT_EQ(savedAtPayment[i].served, static_cast<std::int32_t>(i + 1)) << "payment " << i;
    EXPECT_NEAR(savedAtPayment[i].earned, savedAtPayment[i].earnedInGame, 1e-9 * savedAtPayment[i].earnedInGame)
        << "payment " << i;
  }

  // Each sale went on one visitor's bill: those who paid, paid exactly for
  // their animal; the rest still lead theirs around the farm unpaid.
  ASSERT_NE(g.shared<ComplaintReportShared>().problemCode, 3) << "nobody left a desk without paying";
  int unpaid = 0;
  for (platform::Component* c : g.componentsOfType(Visitor::kTypeName)) {
    auto* v = static_cast<Visitor*>(c);
    if (v->boughtAnimal() && !v->isLeaving()) ++unpaid;
  }
  EXPECT_EQ(static_cast<int>(t.sales.size()), s.servedVisitorCount + unpaid);
  for (const AnimalSold& a : t.sales) {
    EXPECT_EQ(a.stationNumber, station->stationNumber);
    EXPECT_EQ(a.animalKind, station->animalKind);
  }
  std::multiset<double> prices;
  for (const AnimalSold& a : t.sales) prices.insert(a.price);
  for (const VisitorPaid& p : t.payments) {
    auto it = prices.find(p.amount);
    ASSERT_NE(it, prices.end()) << "a bill of " << p.amount << " that no sale made";
    prices.erase(it);
  }
  std::printf("served %d, sales %zu, still unpaid %d, paid %.0f, spent %.0f\n", s.servedVisitorCount, t.sales.size(),
              unpaid, t.paid(), t.spent());
}

// Panels other than the station's and what is bought in them, on a farm
// with money in the bank and no station yet.
TEST(FarmEvents, DeskAndFarmPanelsAndTheirPurchasesAreHeard) {
  testing::ScriptedGame play{"bc-farmevents", 1};
  auto sh = [&](const std::string& script) { play.sh(script); };
  sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 8\n"
     "save.set Para text \"60000\"\nrestart\nrun 7\n");
  Game& g = play.game();  // the game after the restart
  ASSERT_EQ(g.scenes().activeName(), "Bolum1");
  Tally t(g.events());

  struct Case {
    const char* name;
    const char* script;  // opens the panel, buys once, closes it
    const char* panel;
    Purchase what;
    std::int32_t number;
  };
  const Case cases[] = {
      {"a second desk",
       "pan Farm/YazarKasaAyarlayici\ntap Farm/YazarKasaAyarlayici\nrun 0.6\ncall @KasiyerSatinalUi#0 KasaAl\nrun 0.2\n"
       "call @KasiyerSatinalUi#0 KameraDuzelt\nrun 1\n", "KasiyerUi", Purchase::CashDesk, 2},
      {"the first desk's cashier",
       "pan Farm/YazarKasaAyarlayici\ntap Farm/YazarKasaAyarlayici\nrun 0.6\ncall @KasiyerUpgradeUi#0 UpgradeKasiyer\n"
       "run 0.2\ncall @KasiyerSatinalUi#0 KameraDuzelt\nrun 1\n", "KasiyerUi", Purchase::CashierTraining, 1},
      {"a farmer", "pan Farm/FarmerArea\ntap Farm/FarmerArea\nrun 0.6\ncall @AlisverisSepetiUi#0 FarmerHire\nrun 0.2\n"
       "call @AlisverisSepetiUi#0 KameraDuzelt\nrun 1\n", "FarmPanel", Purchase::FarmFarmer, 0},
      {"a block of parking", "pan Farm/Parkbina\ntap Farm/Parkbina\nrun 0.6\n"
       "press Farm/ParkReklamCanvas/ParkReklamUi/Parking/UpgradeBtn\nrun 0.2\n"
       "press Farm/ParkReklamCanvas/ParkReklamUi/CloseBtn\nrun 1\n", "ParkReklamCanvas", Purchase::ParkingSpaces, 0},
      {"advertising", "pan Farm/Parkbina\ntap Farm/Parkbina\nrun 0.6\n"
       "press Farm/ParkReklamCanvas/ParkReklamUi/Advertising/UpgradeBtn\nrun 0.2\n"
       "press Farm/ParkReklamCanvas/ParkReklamUi/CloseBtn\nrun 1\n", "ParkReklamCanvas", Purchase::Advertising, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    t.opened.clear();
    t.closed.clear();
    t.purchases.clear();
    const double before = g.state().money();
    sh(c.script);
    EXPECT_EQ(t.opened, (std::vector<std::string>{c.panel}));
    EXPECT_EQ(t.closed, t.opened);
    ASSERT_EQ(t.purchases.size(), 1u);
    EXPECT_EQ(t.purchases[0].what, c.what);
    EXPECT_EQ(t.purchases[0].number, c.number);
    EXPECT_GT(t.purchases[0].price, 0);
    // Within rounding of the balance: a price with cents leaves a remainder
    // of the money's last bits in the difference.
    EXPECT_NEAR(before - g.state().money(), t.purchases[0].price, 1e-6) << "no station earns meanwhile";
  }
}

}  // namespace
}  // namespace bc
