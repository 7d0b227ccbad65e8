// Killing the game while it buys: a held wait-time button buys a step every
// few frames, and a SIGKILL at a random moment must leave a save in which the
// money spent is exactly the price of the steps whose effect is on disk, and
// the milestones those steps passed are there with them.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

#include "core/Checkout.h"
#include "core/Game.h"
#include "core/SaveKeys.h"
#include "facilities/CashierTrainingRow.h"
#include "facilities/FarmPanel.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "scenes/FarmLayout.h"
#include "scenes/GameFactory.h"
#include "scenes/StationBuilder.h"
#include "scenes/UpgradeBuilder.h"
#include "stations/AnimalStation.h"
#include "stations/BuyStationCanvas.h"
#include "stations/StationEconomy.h"
#include "stations/UpgradeStationCanvas.h"
#include "tests/farm/FarmTestFarm.h"
#include "tests/visitors/VisitorFarm.h"

namespace bc {
namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kStartMoney = 1'000'000'000;
// Long enough for a hold to reach the wait-time limit (some 1430 steps).
constexpr std::int32_t kFrames = 8000;

// The first farm's stations and upgrade panel, and nothing that earns: no
// visitors, no desks, so the only change to the money is what is bought.
class BuyingFarm {
 public:
  explicit BuyingFarm(const fs::path& dir) : layout_(FarmLayout::load(BC_SOURCE_ASSET_DIR, 1)) {
    GameOptions o;
    o.skipTutorial = true;  // not about the first-play tutorial
    o.ratingAnswered = true;  // nor about the rating prompt
    o.dataDir = dir;
    game_ = GameFactory::make(o);
    game_->log().setSink([](const std::string&) {});
    game_->wallClock().set(*platform::WallClock::parseUtc("2026-12-22T10:00:00Z"));
    GameState& s = game_->state();
    s.currentAge = 1;
    s.ageMultiplier = 1;
    s.guideDone = 1;
    s.language = 1;
    platform::SaveStore& save = game_->save();
    if (save.exists(keys::money)) game_->balances().loadMoney(std::stod(save.loadText(keys::money)));
    s.openedStationCount = save.exists(keys::openedStationCount) ? save.loadInt(keys::openedStationCount) : 0;
    platform::GameObject* root = game_->createObject("Bolum1");
    FarmLayout::buildPoints(*game_, layout_, root);
    buildStations(*game_, layout_, root);
    buildUpgradePanels(*game_, layout_, root);
    registerStationOperations(*game_);
    registerUpgradeOperations(*game_);
    game_->step(kFrame);
  }

  Game& game() { return *game_; }
  void run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) game_->step(kFrame);
  }
  AnimalStation& station() { return *game_->find("Istasyonlar")->child(0)->getComponent<AnimalStation>(); }
  UpgradeStationCanvas& panel() {
    return *game_->findPath(UpgradeBuilder::kPanel)->getComponent<UpgradeStationCanvas>();
  }
  // The first station, bought through the central building's list.
  void buyFirstStation() {
    game_->findPath(std::string(UpgradeBuilder::kList) + "/Satirlar/Satir1")->getComponent<BuyStationCanvas>()->buyNow();
    run(0.1);
  }
  void openPanel() {
    game_->tapObject(&station().gameObject());
    run(0.15);
  }

 private:
  nlohmann::json layout_;
  std::unique_ptr<Game> game_;
};

enum class Held { WaitTime, Variety };

void PrintTo(Held h, std::ostream* os) { *os << (h == Held::WaitTime ? "wait-time" : "variety"); }

// What the game charges for the held button's steps and where their
// milestones fall, followed step by step from a newly bought station (one
// step of each kind, the first milestone at 20) with the game's own formulas.
struct Ledger {
  Held held = Held::WaitTime;
  double basePrice = 0;
  float priceFactor = 1;
  std::int32_t stationNumber = 0;

  struct After {
    double money = kStartMoney;
    std::int32_t milestoneRow = 1;
    std::int32_t nextMilestoneAt = 20;
  };
  // The saved state after `steps` steps.
  After after(int steps) const {
    After a;
    std::int32_t waitSteps = 1, varietySteps = 1, band = UpgradeStationCanvas::kStartBandWidth;
    // The variety price is recomputed by its own steps, before a milestone
    // adds its free count.
    std::int32_t pricedVariety = varietySteps;
    for (int k = 0; k < steps; ++k) {
      if (held == Held::WaitTime) {
        a.money -= StationEconomy::stepPrice({basePrice, priceFactor, waitSteps, 1, stationNumber});
        ++waitSteps;
      } else {
        a.money -= StationEconomy::stepPrice({basePrice, priceFactor, pricedVariety, 1, stationNumber});
        pricedVariety = ++varietySteps;
      }
      if (waitSteps + varietySteps >= a.nextMilestoneAt) {
        band = StationEconomy::milestoneBand(a.milestoneRow, band);
        ++a.milestoneRow;
        a.nextMilestoneAt += band;
        ++varietySteps;  // the milestone's free count
      }
    }
    return a;
  }
};

platform::Button* heldButton(UpgradeStationCanvas& p, Held held) {
  return held == Held::WaitTime ? p.ui.waitTimeButton : p.ui.varietyButton;
}

std::int32_t stepsBought(UpgradeStationCanvas& p, Held held) {
  return held == Held::WaitTime ? p.waitTimeSteps : p.varietySteps;
}

// The steps whose effect the station has on disk, from what it loaded.
std::optional<int> savedSteps(const AnimalStation& st, Held held, float startSeconds) {
  if (held == Held::Variety) return static_cast<int>(st.varietyFactor) - 1;
  int steps = 0;
  for (float s = startSeconds; s != st.processSeconds; s -= 0.01f)
    if (++steps > 2000) return std::nullopt;
  return steps;
}

struct Marker {
  std::int32_t frame = 0;
  std::int32_t boughtSteps = -1;  // -1: the frame starts; otherwise it ended having bought this many
};

// The killed child: opens the prepared save, opens the station's panel,
// holds the wait-time button down and steps frames, telling the pipe when
// each frame starts and ends.
[[noreturn]] void buyer(const fs::path& dir, Held held, int fd) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  BuyingFarm f(dir);
  f.openPanel();
  UpgradeStationCanvas& p = f.panel();
  heldButton(p, held)->pointerDown();
  auto send = [fd](Marker m) {
    if (write(fd, &m, sizeof m) != static_cast<ssize_t>(sizeof m)) _exit(3);
  };
  send({0, 0});  // holding
  for (std::int32_t frame = 1; frame < kFrames; ++frame) {
    const std::int32_t before = stepsBought(p, held);
    send({frame, -1});
    f.game().step(kFrame);
    send({frame, stepsBought(p, held) - before});
  }
  _exit(0);
}

// Reads markers until the deadline (or until the pipe closes when null).
void drain(int fd, std::optional<Marker>& last, std::optional<std::chrono::steady_clock::time_point> deadline) {
  for (;;) {
    int waitMs = -1;
    if (deadline) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return;
      waitMs = static_cast<int>(left.count());
    }
    pollfd pf{fd, POLLIN, 0};
    if (poll(&pf, 1, waitMs) <= 0) {
      if (deadline) continue;
      return;
    }
    Marker m;
    const ssize_t got = read(fd, &m, sizeof m);
    if (got == 0) return;
    if (got == static_cast<ssize_t>(sizeof m)) last = m;
  }
}

class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (fs::temp_directory_path() / "bc_purchase_kill_XXXXXX").string();
    dir_ = mkdtemp(tmpl.data());
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  const fs::path& dir() const { return dir_; }

 private:
  fs::path dir_;
};

class PurchaseKill : public ::testing::TestWithParam<Held> {};

TEST_P(PurchaseKill, TheSavedMoneyPaysForExactlyTheSavedSteps) {
  const Held held = GetParam();
  TempFolder base, trial;
  Ledger ledger;
  float startSeconds = 0;
  {
    BuyingFarm f(base.dir());
    f.game().balances().setMoneyStores(kStartMoney + 20, 0);  // the first station costs 20
    f.buyFirstStation();
    ASSERT_TRUE(f.station().isBought);
    ASSERT_EQ(f.game().state().money(), kStartMoney);
    f.game().balances().saveMoney();
    f.openPanel();
    const UpgradeStationCanvasShared& sh = f.game().shared<UpgradeStationCanvasShared>();
    ledger = {held, held == Held::WaitTime ? sh.shownWaitTimeBasePrice : sh.shownVarietyBasePrice,
              f.panel().stepPriceFactor, f.station().stationNumber};
    startSeconds = f.station().processSeconds;
  }
  // Which frames of a hold buy, so that a kill inside one is known to have
  // landed in the middle of a purchase: the simulation is the same in every
  // life.
  std::set<std::int32_t> buyingFrames;
  {
    fs::copy(base.dir(), trial.dir(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    BuyingFarm f(trial.dir());
    f.openPanel();
    UpgradeStationCanvas& p = f.panel();
    heldButton(p, held)->pointerDown();
    for (std::int32_t frame = 1; frame < kFrames; ++frame) {
      const std::int32_t before = stepsBought(p, held);
      f.game().step(kFrame);
      if (stepsBought(p, held) != before) buyingFrames.insert(frame);
    }
    // The whole hold as the ledger tells it: every step paid at its price.
    const std::optional<int> steps = savedSteps(f.station(), held, startSeconds);
    ASSERT_TRUE(steps.has_value());
    ASSERT_GT(*steps, 1000);
    ASSERT_EQ(f.game().state().money(), ledger.after(*steps).money);
  }

  std::mt19937 rng(held == Held::WaitTime ? 20261225 : 20261226);
  int kills = 0, midPurchase = 0, moneyMismatches = 0, milestoneMismatches = 0, stepsSeen = 0;
  constexpr int kMidPurchaseKills = 50;
  for (int round = 0; midPurchase < kMidPurchaseKills && round < 400; ++round) {
    SCOPED_TRACE("kill " + std::to_string(round));
    fs::remove_all(trial.dir());
    fs::copy(base.dir(), trial.dir(), fs::copy_options::recursive);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      buyer(trial.dir(), held, fds[1]);
    }
    close(fds[1]);
    std::optional<Marker> last;
    // Wait until the button is held, then kill somewhere in the purchases.
    while (!last) {
      drain(fds[0], last, std::chrono::steady_clock::now() + std::chrono::milliseconds(50));
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the buyer died before holding the button";
    }
    const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 60'000)(rng));
    drain(fds[0], last, std::chrono::steady_clock::now() + delay);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the buyer ended on its own";
    drain(fds[0], last, std::nullopt);
    close(fds[0]);
    ++kills;
    if (last->boughtSteps == -1 && buyingFrames.count(last->frame)) ++midPurchase;

    // Restart on what the kill left and read it back as the game does.
    BuyingFarm again(trial.dir());
    const double money = again.game().state().money();
    const std::optional<int> steps = savedSteps(again.station(), held, startSeconds);
    ASSERT_TRUE(steps.has_value()) << "saved processing seconds " << again.station().processSeconds
                                   << " are no whole number of steps";
    stepsSeen += *steps;
    const Ledger::After want = ledger.after(*steps);
    platform::SaveStore& save = again.game().save();
    const std::int32_t n = ledger.stationNumber;
    if (money != want.money) {
      ++moneyMismatches;
      ADD_FAILURE() << "money " << money << " after " << *steps << " saved steps, which cost "
                    << kStartMoney - want.money << " of " << kStartMoney;
    }
    if (save.loadInt(keys::stationMilestoneRow(n)) != want.milestoneRow ||
        save.loadInt(keys::stationNextMilestoneAt(n)) != want.nextMilestoneAt ||
        save.loadInt(keys::stationMilestonesPassed(n)) != want.milestoneRow) {
      ++milestoneMismatches;
      ADD_FAILURE() << "after " << *steps << " saved steps the milestone row is "
                    << save.loadInt(keys::stationMilestoneRow(n)) << " (next at "
                    << save.loadInt(keys::stationNextMilestoneAt(n)) << ", station passed "
                    << save.loadInt(keys::stationMilestonesPassed(n)) << "), expected " << want.milestoneRow
                    << " (next at " << want.nextMilestoneAt << ")";
    }
  }
  EXPECT_GE(midPurchase, kMidPurchaseKills);
  std::printf("%s held: kills: %d, mid-purchase: %d, money mismatches: %d, milestone mismatches: %d, saved steps seen: %d\n",
              held == Held::WaitTime ? "wait-time" : "variety", kills, midPurchase, moneyMismatches,
              milestoneMismatches, stepsSeen);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PurchaseKill, ::testing::Values(Held::WaitTime, Held::Variety),
                         [](const auto& info) { return info.param == Held::WaitTime ? "WaitTime" : "Variety"; });

// A kill at a chosen moment of each kind of change: inside its effect, after
// the effect has saved, the save must hold none of it; once the call has
// returned, all of it.
struct ChangeCase {
  const char* name;
  std::function<void(Game&, const std::function<void()>&)> run;  // runs the change around an effect
  std::int32_t crystalsAfter;                                      // the saved balances once it is done
  const char* moneyAfter;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class KillInChange : public ::testing::TestWithParam<std::tuple<ChangeCase, bool>> {};

TEST_P(KillInChange, KeepsAllOrNothing) {
  const auto& [c, insideEffect] = GetParam();
  TempFolder dir;
  {
    GameOptions o;
    o.skipTutorial = true;  // not about the first-play tutorial
    o.ratingAnswered = true;  // nor about the rating prompt
    o.dataDir = dir.dir();
    auto g = GameFactory::make(o);
    g->balances().setMoneyStores(100, 0);
    g->balances().saveMoney();
    g->balances().earnCrystals(50);
    g->save().saveInt(keys::cashDeskCount, 1);
  }
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    GameOptions o;
    o.skipTutorial = true;  // not about the first-play tutorial
    o.ratingAnswered = true;  // nor about the rating prompt
    o.dataDir = dir.dir();
    auto g = GameFactory::make(o);
    g->balances().loadMoney(std::stod(g->save().loadText(keys::money)));
    g->balances().loadCrystals(g->save().loadInt(keys::crystals));
    c.run(*g, [&] {
      g->save().saveInt(keys::cashDeskCount, 2);
      if (insideEffect) raise(SIGKILL);
    });
    raise(SIGKILL);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  platform::SaveStoreOptions o;
  o.dataDir = dir.dir();
  platform::SaveStore save(o);
  EXPECT_EQ(save.loadText(keys::money), insideEffect ? "100" : c.moneyAfter);
  EXPECT_EQ(save.loadInt(keys::crystals), insideEffect ? 50 : c.crystalsAfter);
  EXPECT_EQ(save.loadInt(keys::cashDeskCount), insideEffect ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KillInChange,
    ::testing::Combine(
        ::testing::Values(
            ChangeCase{"Purchase",
                       [](Game& g, const std::function<void()>& e) { Checkout(g).pay({Purchase::CashDesk, 30, 2}, e); },
                       50, "70"},
            ChangeCase{"CrystalPurchase",
                       [](Game& g, const std::function<void()>& e) { Checkout(g).payCrystals(20, e); }, 30, "100"},
            ChangeCase{"Grant", [](Game& g, const std::function<void()>& e) { Checkout(g).grant(25, Income::Counted, e); },
                       50, "125"},
            ChangeCase{"CrystalGrant", [](Game& g, const std::function<void()>& e) { Checkout(g).grantCrystals(7, e); },
                       57, "100"},
            ChangeCase{"GrantInsidePurchase",
                       [](Game& g, const std::function<void()>& e) {
                         Checkout(g).pay({Purchase::CashDesk, 30, 2}, [&] { Checkout(g).grant(5, Income::NotCounted, e); });
                       },
                       50, "75"},
            ChangeCase{"Together", [](Game& g, const std::function<void()>& e) {
                         Checkout(g).together([&] {
                           g.balances().saveMoney();  // unchanged, written again with the effect
                           e();
                         });
                       },
                       50, "100"}),
        ::testing::Bool()),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "KilledInsideTheEffect" : "KilledAfter");
    });

// A purchase the money cannot pay runs nothing, saves nothing and tells no one.
TEST(Checkout, ARefusedPurchaseLeavesEverythingAsItWas) {
  TempFolder dir;
  GameOptions o;
  o.skipTutorial = true;  // not about the first-play tutorial
  o.ratingAnswered = true;  // nor about the rating prompt
  o.dataDir = dir.dir();
  auto g = GameFactory::make(o);
  g->balances().setMoneyStores(29, 0);
  g->balances().saveMoney();
  int heard = 0, ran = 0;
  auto sub = g->events().subscribe<PurchaseMade>([&](const PurchaseMade&) { ++heard; });
  EXPECT_FALSE(Checkout(*g).pay({Purchase::CashDesk, 30, 2}, [&] { ++ran; }));
  EXPECT_FALSE(Checkout(*g).pay({Purchase::CashDesk, -1, 2}, [&] { ++ran; }));
  EXPECT_FALSE(Checkout(*g).payCrystals(1, [&] { ++ran; }));
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(g->state().money(), 29);
  EXPECT_TRUE(Checkout(*g).pay({Purchase::CashDesk, 29, 2}, [&] { ++ran; }));
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(g->save().loadText(keys::money), "0");
}

// The farm panel keeps its upgrade levels in memory until its own save, but
// a hire and a milestone save at once: whatever the save holds at any moment,
// which is what a kill would leave, its money pays for exactly what it holds.
platform::Button& farmButton(testing::FarmTestFarm& f, const char* row) {
  return *f->findPath(std::string("TarlaCanvas/FarmPanel/") + row + "/Button")->getComponent<platform::Button>();
}

TEST(FarmPurchaseSave, NoSaveHoldsThePriceOfUpgradesNotWrittenYet) {
  testing::FarmTestFarm f({.beforeBuild = [](Game& g) {
    g.save().saveInt(keys::farmNextMilestoneAt, 100000);
    g.save().saveText(keys::money, "100000");
  }});
  FarmPanel& ui = f.openPanel();
  const double irrigation = ui.upgradePrice(FarmPanel::IrrigationRow);
  farmButton(f, "Yenileme").click();
  f.frame();
  ASSERT_DOUBLE_EQ(f.state().money(), 100000 - irrigation);
  f->balances().saveMoney();  // as the top bar does every 25 s
  EXPECT_EQ(f.save().loadText(keys::money), "100000");
  EXPECT_EQ(f.save().loadInt(keys::irrigationLevel), 1);
  const double farmer = ui.upgradePrice(FarmPanel::FarmerRow);
  farmButton(f, "Farmer").click();
  f.frame();
  ASSERT_EQ(f.save().loadInt(keys::farmerCount), 2);
  EXPECT_EQ(std::stod(f.save().loadText(keys::money)), 100000 - farmer);
  EXPECT_EQ(f.save().loadInt(keys::irrigationLevel), 1);
  ui.savePurchases();
  EXPECT_EQ(std::stod(f.save().loadText(keys::money)), 100000 - farmer - irrigation);
  EXPECT_EQ(f.save().loadInt(keys::irrigationLevel), 2);
  // Once written, the irrigation's price is not kept out again.
  const double carrier = ui.upgradePrice(FarmPanel::CarrierRow);
  ui.hireCarrier();  // its row's path is shared with a stat line
  f.frame();
  EXPECT_EQ(std::stod(f.save().loadText(keys::money)), 100000 - farmer - irrigation - carrier);
}

TEST(FarmPurchaseSave, AMilestoneSavesTheLevelsItCountedWithTheirPrice) {
  testing::FarmTestFarm f({.beforeBuild = [](Game& g) { g.save().saveText(keys::money, "1000"); }});
  FarmPanel& ui = f.openPanel();
  const double price = ui.upgradePrice(FarmPanel::IrrigationRow);
  farmButton(f, "Yenileme").click();  // a fresh farm's first purchase passes a milestone
  EXPECT_EQ(f.save().loadInt(keys::fieldCount), 4);
  EXPECT_EQ(f.save().loadInt(keys::irrigationLevel), 3);
  EXPECT_EQ(f.save().loadInt(keys::warehouseLevel), 2);
  EXPECT_EQ(std::stod(f.save().loadText(keys::money)), 1000 - price);
}

// Held trainings are written on release; a save of the money while the
// button is held leaves their price out.
TEST(TrainingHoldSave, MoneySavedWhileHeldLeavesTheUnsavedTrainingsOut) {
  testing::VisitorFarmOptions o;
  o.desks = 1;
  o.traffic = false;
  testing::VisitorFarm f(o);
  f.game().tapObject(f.game().find("YazarKasaAyarlayici"));
  f.run(0.6);
  f.game().balances().earnMoney(1e6, Income::NotCounted);
  f.game().balances().saveMoney();
  f.run(0.05);
  CashierTrainingRow* row = nullptr;
  for (platform::Component* c : f.game().componentsOfType("KasiyerUpgradeUi"))
    if (auto* r = static_cast<CashierTrainingRow*>(c); r->deskNumber == 1) row = r;
  ASSERT_NE(row, nullptr);
  row->trainButton->pointerDown();
  f.run(1);
  ASSERT_GT(row->level, 5);
  f.game().balances().saveMoney();  // as the top bar does every 25 s
  EXPECT_EQ(std::stod(f.game().save().loadText(keys::money)), 1e6);
  EXPECT_EQ(f.game().save().loadInt(keys::cashierLevel(1)), 0);
  row->trainButton->pointerUp();
  EXPECT_EQ(f.game().save().loadInt(keys::cashierLevel(1)), row->level);
  EXPECT_EQ(std::stod(f.game().save().loadText(keys::money)), f.state().money());
  f.game().balances().saveMoney();
  EXPECT_EQ(std::stod(f.game().save().loadText(keys::money)), f.state().money());
}

}  // namespace
}  // namespace bc
