// Cash desks: choosing a desk, queueing, paying, and the desks panel with
// its training rows.
#include <gtest/gtest.h>

#include "facilities/CashDeskPanel.h"
#include "facilities/CashierTrainingRow.h"
#include "facilities/CashDesk.h"
#include "facilities/CashDeskManager.h"
#include "platform/SaveStore.h"
#include "tests/visitors/VisitorFarm.h"
#include "visitors/ComplaintReportShared.h"

namespace bc::testing {
namespace {

using platform::GameObject;
using platform::Vec3;

// Each test builds a fresh farm with a chosen number of desks and no traffic, sets up desks,
// visitors or money directly, then lets game time pass or calls a method, and checks the result.
// Desks, training rows and their save keys are all numbered from 1. A visitor comes ready at a
// desk's arrival point, so no walking time enters the measurements. The panel must be opened
// before its rows are looked up or the figures it holds are read. Several tests compare live state
// with the save store, because a purchase has to appear in both.
VisitorFarmOptions desksOnly(std::int32_t desks = 1) {
  VisitorFarmOptions o;
  o.desks = desks;
  o.traffic = false;
  return o;
}

CashDesk* desk(VisitorFarm& f, int n) {
  // The lookup is used without a check, so n must name a desk present in the scene, 1 to 5.
  return f.game().findPath("Bolum1/YazarKasaAyarlayici/YazarKasa" + std::to_string(n))->getComponent<CashDesk>();
}

// A finished visitor standing at desk n's arrival point, heading for it.
Visitor* arrivedAt(VisitorFarm& f, int n, double bill) {
  Visitor* v = f.visitorAt(desk(f, n)->arrivalPoint->position());
  // The visitor looks as if it had already chosen once, so deskChoiceCount starts at 1 and later
  // choices count up from there.
  v->arrange({.debt = bill,
              .chosenDeskNumber = n,
              .chosenDeskPoint = desk(f, n)->arrivalPoint,
              .reachedDesk = true,
              .deskChoiceCount = 1});
  return v;
}

// Opens the panel by a tap on the farm, which works only while state().panelOpen is false.
CashDeskPanel* openPanel(VisitorFarm& f) {
  f.game().tapObject(f.game().find("YazarKasaAyarlayici"));
  f.run(0.6);  // shown, rows started and their first texts written
  return f.game().findObjectOfType<CashDeskPanel>();
}

CashierTrainingRow* row(VisitorFarm& f, int n) {
  // Rows are found by their registered component name; the cast relies on that name belonging to
  // CashierTrainingRow alone.
  for (platform::Component* c : f.game().componentsOfType("KasiyerUpgradeUi"))
    if (auto* r = static_cast<CashierTrainingRow*>(c); r->deskNumber == n) return r;
  return nullptr;
}

TEST(CashDesk, ShortestQueueWinsAndTiesGoToTheFirstListed) {
  struct Case {
    std::array<std::int32_t, 3> queues;
    std::int32_t chosen;
  };
  // In {2, 1, 1} desks 2 and 3 tie at one visitor and the earlier wins; {5, 5, 5} goes to desk 1
  // for the same reason.
  const Case cases[] = {{{0, 0, 0}, 1}, {{2, 1, 1}, 2}, {{1, 1, 0}, 3}, {{5, 5, 5}, 1}, {{4, 0, 3}, 2}};
  VisitorFarm f(desksOnly(3));
  f.run(0.1);
  for (const auto& c : cases) {
    // The counts are written without real visitors, and no frame runs before the choice, so the
    // desks cannot change them in between.
    for (int n = 1; n <= 3; ++n) desk(f, n)->waitingCount = c.queues[static_cast<std::size_t>(n - 1)];
    CashDeskManager::chooseShortestQueueDesk(f.game());
    const auto& sh = f.game().shared<CashDeskManagerShared>();
    EXPECT_EQ(sh.pickedDeskNumber, c.chosen) << c.queues[0] << "," << c.queues[1] << "," << c.queues[2];
    // Visitors are sent to the desk's first child, so the order of a desk's children matters.
    EXPECT_EQ(sh.pickedDeskPoint, desk(f, c.chosen)->gameObject().child(0));
  }
  // Desks 4 and 5 are not bought: even an empty queue there is never chosen.
  for (int n = 1; n <= 3; ++n) desk(f, n)->waitingCount = 9;
  CashDeskManager::chooseShortestQueueDesk(f.game());
  EXPECT_LE(f.game().shared<CashDeskManagerShared>().pickedDeskNumber, 3);
}

TEST(CashDesk, ServiceTimeFollowsPermanentBonusAndBoost) {
  struct Case {
    float base, permanent;
    std::int32_t boost;
    float seconds;
  };
  // The bonus is a percentage taken off the base, and the boost divides what is left: 15 * (1 -
  // 0.20) / 10 = 1.2, and 10 * (1 - 0.50) / 2 = 2.5.
  const Case cases[] = {{15, 20, 1, 12}, {15, 20, 10, 1.2f}, {15, 0, 1, 15}, {10, 50, 2, 2.5f}};
  VisitorFarm f(desksOnly());
  for (const auto& c : cases) {
    f.state().permanentSpeed = c.permanent;
    f.state().speedBoost = c.boost;
    desk(f, 1)->processSeconds = c.base;
    EXPECT_NEAR(desk(f, 1)->serviceSeconds(), c.seconds, 1e-5) << c.base << " " << c.permanent << " " << c.boost;
  }
}

TEST(CashDesk, ServedVisitorPaysItsBillAndIsCounted) {
  const double bills[] = {120, 0};  // a clinic visitor may owe nothing and is still served
  for (double bill : bills) {
    SCOPED_TRACE(bill);
    VisitorFarm f(desksOnly());
    const double money = f.state().money();
    Visitor* v = arrivedAt(f, 1, bill);
    // A negative result from runUntil means the condition was not met in time.
    ASSERT_GE(f.runUntil(10, [&] { return desk(f, 1)->serving; }), 0) << "admitted and called";
    EXPECT_EQ(v->gameObject().tag(), "Untagged");
    // The visitor being served is a child of serviceSpot. A child there marks the desk as taken,
    // which the queue tests use to block it.
    EXPECT_EQ(v->gameObject().parent(), desk(f, 1)->serviceSpot);
    const double calledAt = f.game().time().time;
    ASSERT_GE(f.runUntil(30, [&] { return v->isLeaving(); }), 0);
    EXPECT_NEAR(f.game().time().time - calledAt, 0.5 + 15, 0.1) << "0.4 + 0.1 s, then the 15 s service";
    // The bill is paid by the time the visitor starts to leave; the desk's flag and the counters
    // are checked only after a further 0.3 s.
    EXPECT_DOUBLE_EQ(f.state().money(), money + bill);
    EXPECT_DOUBLE_EQ(f.state().totalMoneyEarned, bill);
    EXPECT_EQ(v->gameObject().parent(), nullptr);
    f.run(0.3);
    EXPECT_FALSE(desk(f, 1)->serving);
    // The count and the reputation come out the same for a bill of 0 as for 120, so neither
    // depends on the amount paid.
    EXPECT_EQ(f.state().servedVisitorCount, 1);
    EXPECT_EQ(f.game().save().loadInt("HizmetverileninsanSayisi"), 1);
    EXPECT_DOUBLE_EQ(f.state().reputation(), 10);
    EXPECT_EQ(v->targetDestination(), f.game().find("CikisKapisi")->position());
  }
}

TEST(CashDesk, QueueReachesSeventeenThenVisitorsChooseAgainAndFinallyLeaveAngry) {
  VisitorFarm f(desksOnly(1));
  f.state().cashDeskCount = 2;  // a second desk is owned, so a turned-away visitor tries again
  CashDesk* d = desk(f, 1);
  f.game().createObject("Blocker", d->serviceSpot);  // nobody is called while the spot is taken
  std::vector<Visitor*> queued;
  for (int i = 0; i < 17; ++i) {
    queued.push_back(arrivedAt(f, 1, 50));
    // Half a second between arrivals lets each visitor be admitted before the next, so visitor i
    // stands at queue place i, as checked below.
    f.run(0.5);
  }
  EXPECT_EQ(d->waitingCount, 17);
  EXPECT_EQ(d->queuedVisitors.size(), 17u);
  for (std::size_t i = 0; i < queued.size(); ++i) {
    EXPECT_EQ(queued[i]->gameObject().tag(), "Untagged");
    EXPECT_EQ(queued[i]->targetDestination(), d->queuePlaces[i]->position());
  }

  Animal* pet = f.animal();
  // Outside its pool and active, the animal is in the state of one that has been bought; the angry
  // exit must undo both.
  pet->gameObject().setParent(nullptr);
  pet->gameObject().setActive(true);
  Visitor* late = arrivedAt(f, 1, 50);
  // This second call names only the animal. The desk, bill and choice count set by arrivedAt must
  // survive it, since the recorded choices are expected to begin with 1.
  late->arrange({.boughtAnimal = pet});
  const double money = f.state().money();
  std::vector<std::int32_t> choices;
  ASSERT_GE(f.runUntil(30, [&] {
    // The count is recorded before the anger check, so the last value is kept even if both change
    // in the same frame.
    if (choices.empty() || choices.back() != late->deskChoiceCount()) choices.push_back(late->deskChoiceCount());
    return late->isAngry();
  }), 0);
  EXPECT_EQ(choices, (std::vector<std::int32_t>{1, 2, 3, 4})) << "three more choices of a desk, then it gives up";
  EXPECT_EQ(d->queuedVisitors.size(), 17u);
  EXPECT_TRUE(late->isLeaving());
  EXPECT_EQ(late->gameObject().tag(), "Untagged");
  EXPECT_EQ(late->targetDestination(), f.game().find("CikisKapisi")->position());
  EXPECT_TRUE(late->expressionSigns->child(5)->activeSelf()) << "angry";
  EXPECT_EQ(f.game().shared<ComplaintReportShared>().problemCode, 3);
  EXPECT_EQ(late->boughtAnimal(), nullptr);
  EXPECT_EQ(pet->gameObject().parent(), pet->homePool);
  EXPECT_FALSE(pet->gameObject().activeSelf());
  EXPECT_DOUBLE_EQ(f.state().money(), money) << "nothing paid";
}

TEST(CashDesk, WithOneDeskAFullQueueSendsTheVisitorAwayAtOnce) {
  VisitorFarm f(desksOnly(1));
  CashDesk* d = desk(f, 1);
  // The entries are null and serve only to give the queue its length, so the desk must never take
  // one from the front. The list and waitingCount are set together because they have to agree.
  d->queuedVisitors.assign(17, nullptr);  // a full queue as the desk counts it
  d->waitingCount = 17;
  d->serviceSpot->setParent(nullptr);  // keep the desk from calling the stand-ins
  // The replacement spot gets a child before any frame runs, so the desk finds it taken from the
  // start.
  d->serviceSpot = f.game().createObject("Occupied");
  f.game().createObject("Blocker", d->serviceSpot);
  Visitor* late = arrivedAt(f, 1, 50);
  f.run(0.6);
  EXPECT_TRUE(late->isAngry());
  // Still 1: with a single desk owned there is no second choice, unlike the three retries in the
  // test above.
  EXPECT_EQ(late->deskChoiceCount(), 1);
}

TEST(DesksPanel, TapOpensThePanelOnlyWhenNoOtherIsOpen) {
  VisitorFarm f(desksOnly());
  GameObject* ui = f.game().findPath("Bolum1/KasiyerCanvas/KasiyerUi");
  // One flag covers every panel, so setting it by hand is enough to act as another open panel.
  f.state().panelOpen = true;
  f.game().tapObject(f.game().find("YazarKasaAyarlayici"));
  f.run(0.2);
  EXPECT_FALSE(ui->activeSelf());
  f.state().panelOpen = false;
  CashDeskPanel* panel = openPanel(f);
  EXPECT_TRUE(ui->activeSelf());
  EXPECT_TRUE(f.state().panelOpen);
  f.game().findPath("Bolum1/KasiyerCanvas/KasiyerUi/CloseBtn")->getComponent<platform::Button>()->click();
  EXPECT_TRUE(panel->animator->getBool("close"));
  // The two runs bracket the closing delay: still visible after 0.2 s, hidden and the flag cleared
  // by 0.3 s.
  f.run(0.2);
  EXPECT_TRUE(ui->activeSelf()) << "the closing animation plays first";
  f.run(0.1);
  EXPECT_FALSE(ui->activeSelf());
  EXPECT_FALSE(f.state().panelOpen);
}

TEST(DesksPanel, DeskPricesGrowWithTheCubeOfDesksAndStopAtFive) {
  VisitorFarmOptions o = desksOnly(1);
  o.age = 2;
  VisitorFarm f(o);
  CashDeskPanel* panel = openPanel(f);
  f.game().balances().earnMoney(1e9, Income::NotCounted);
  for (std::int32_t k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    // The last factor matches the farm's age of 2, so the prices are 800, 6400, 21600 and 51200,
    // together far below the money given.
    const double price = 400.0 * k * k * k * 2;
    // Brings deskPrice up to date for the current number of desks without waiting for a frame.
    panel->refreshTexts();
    EXPECT_DOUBLE_EQ(panel->deskPrice, price);
    const double before = f.state().money();
    if (k == 1) {
      f.run(0.05);
      panel->buyButton->click();  // through the button's binding
    } else {
      panel->buyDesk();
    }
    EXPECT_DOUBLE_EQ(before - f.state().money(), price);
    EXPECT_EQ(f.state().cashDeskCount, k + 1);
    EXPECT_EQ(f.game().save().loadInt("KasaSayisi"), k + 1);
    EXPECT_EQ(f.game().save().loadInt("kasiyerLevel" + std::to_string(k + 1)), 0);
    EXPECT_TRUE(desk(f, k + 1)->gameObject().activeSelf());
    // Placeholders count from 0, so child k belongs to desk k + 1, the one just bought.
    EXPECT_FALSE(panel->deskPlaceholders->child(static_cast<std::size_t>(k))->activeSelf());
  }
  f.run(0.1);
  EXPECT_EQ(panel->buyPriceText->text, "MAX");
  EXPECT_FALSE(panel->buyButton->interactable);
  const double before = f.state().money();
  // A direct call bypasses the disabled button, so buyDesk itself has to hold the limit of five.
  panel->buyDesk();
  EXPECT_EQ(f.state().cashDeskCount, 5);
  EXPECT_DOUBLE_EQ(f.state().money(), before);
}

TEST(DesksPanel, ThroughputIsVisitorsPerMinuteOverAllDesks) {
  VisitorFarm f(desksOnly(3));
  CashDeskPanel* panel = openPanel(f);
  // The list is indexed by desk number and entry 0 is unused. It is filled after the panel opens,
  // and no frame runs before it is read.
  panel->deskServiceSeconds = {0, 15, 15, 12, 0, 0, 0};
  // The service times are averaged first: 42 / 3 = 14 s, and 60 / 14 * 3 = 12.86. Adding up each
  // desk's own rate would give 4 + 4 + 5 = 13 instead.
  EXPECT_NEAR(panel->visitorsPerMinute(), 60.0f / (42.0f / 3) * 3, 1e-4);
  panel->refreshTexts();
  EXPECT_NE(panel->throughputText->text.find("<b>12.86/"), std::string::npos) << panel->throughputText->text;
}

TEST(TrainingRow, PriceFollowsDeskLevelAndAge) {
  struct Case {
    int desk, level, age;
    double price;
  };
  // The prices fit 18 * desk * desk * age + 4 * desk * level. Desk 2 at level 10 in age 3 gives
  // 216 + 80 = 296; desk 5 at level 3 in age 2 gives 900 + 60 = 960.
  const Case cases[] = {{2, 10, 3, 296}, {1, 0, 1, 18}, {5, 3, 2, 960}, {3, 0, 7, 1134}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.desk);
    VisitorFarmOptions o = desksOnly(5);
    o.age = c.age;
    VisitorFarm f(o);
    openPanel(f);
    CashierTrainingRow* r = row(f, c.desk);
    ASSERT_NE(r, nullptr);
    r->level = c.level;
    r->refreshTexts();
    EXPECT_DOUBLE_EQ(r->trainingPrice, c.price);
    EXPECT_EQ(r->levelText->text, std::to_string(c.level));
  }
}

TEST(TrainingRow, TrainingStopsAfter220StepsFromFifteenSeconds) {
  VisitorFarm f(desksOnly(1));
  openPanel(f);
  f.game().balances().earnMoney(1e12, Income::NotCounted);
  CashierTrainingRow* r = row(f, 1);
  // Each step takes 0.05 s off, so 220 steps bring 15 s down to 4 s. The other 80 calls must
  // change nothing, and money is plentiful enough not to be what stops them.
  for (int i = 0; i < 300; ++i) r->trainCashier();
  EXPECT_EQ(r->level, 220);
  EXPECT_LE(desk(f, 1)->processSeconds, 4.0f);
  EXPECT_GT(desk(f, 1)->processSeconds, 3.9f);
  f.run(0.1);
  EXPECT_EQ(r->priceText->text, "MAX");
  EXPECT_FALSE(r->trainButton->interactable);
  // The panel keeps its own copy of each desk's time for the throughput figure, so training has to
  // update it too.
  EXPECT_NEAR(f.game().findObjectOfType<CashDeskPanel>()->deskServiceSeconds[1], desk(f, 1)->processSeconds, 1e-6);
}

TEST(TrainingRow, HoldRepeatsAfterATenthAndSavesOnReleaseOrPause) {
  struct Case {
    const char* name;
    bool guideDone;
    int ending;  // 0 release, 1 the game goes to the background, 2 the game quits
  };
  const Case cases[] = {{"released", true, 0},
                        {"game paused while held", true, 1},
                        {"game quit while held", true, 2},
                        {"tutorial running", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VisitorFarm f(desksOnly(2));
    f.state().guideDone = c.guideDone ? 1 : 0;
    openPanel(f);
    f.game().balances().earnMoney(1e6, Income::NotCounted);
    f.run(0.05);  // the button becomes pressable once the money is there
    CashierTrainingRow* r = row(f, 2);
    r->trainButton->pointerDown();
    f.run(0.1);
    EXPECT_EQ(r->level, 0) << "nothing during the first tenth of a second";
    f.run(0.9);
    const int held = r->level;
    if (c.guideDone) {
      // One step each time 0.05 s have run past, counted in whole frames.
      EXPECT_GE(held, 12);
      EXPECT_LE(held, 18);
    } else {
      EXPECT_EQ(held, 0);
    }
    // The key may already exist with level 0, so only a value other than 0 counts as an early
    // save.
    EXPECT_FALSE(f.game().save().exists("kasiyerLevel2") && f.game().save().loadInt("kasiyerLevel2") != 0)
        << "nothing is saved while the button is held";
    if (c.ending == 1) {
      f.game().notifyPause(true);
    } else if (c.ending == 2) {
      f.game().notifyQuit();
    } else {
      r->trainButton->pointerUp();
    }
    // No frame runs after the ending, so the release, pause or quit handler must write level, time
    // and money itself.
    EXPECT_EQ(f.game().save().loadInt("kasiyerLevel2"), held);
    EXPECT_NEAR(f.game().save().loadFloat("kasasaniye2"), desk(f, 2)->processSeconds, 1e-6);
    // Money is saved as text, so the tolerance scales with the amount.
    EXPECT_NEAR(std::stod(f.game().save().loadText("Para")), f.state().money(), 1e-6 * f.state().money());
  }
}

TEST(TrainingRow, ASingleTapBuysOneStepAndKeepsIt) {
  VisitorFarm f(desksOnly(1));
  openPanel(f);
  f.game().balances().earnMoney(100, Income::NotCounted);
  f.run(0.05);
  CashierTrainingRow* r = row(f, 1);
  // Down and up come with no time between them, so holding buys nothing and the one step comes
  // from the click. A step bought on press as well would make the level 2.
  r->trainButton->pointerDown();
  r->trainButton->pointerUp();
  r->trainButton->click();
  EXPECT_EQ(r->level, 1);
  EXPECT_EQ(f.game().save().loadInt("kasiyerLevel1"), 1);
  EXPECT_NEAR(f.game().save().loadFloat("kasasaniye1"), 14.95f, 1e-5);
  // 18 is the price for desk 1 at level 0 in the first age.
  EXPECT_DOUBLE_EQ(f.state().money(), 100 - 18);
}

}  // namespace
}  // namespace bc::testing
