// Daily quests played on the wall clock through the screen: a day drawn once
// the first station is bought, counted by the farm's own sales and
// treatments, its small rewards and its chest collected from the quest
// panel, then the next day 24 hours on and another after the clock was set
// back, all in one game. A second test kills the game around the chest's
// press: the reward is on disk whole or not at all.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/lib/CrashingRunner.h"
#include "core/DateTimeText.h"
#include "core/EventSubscription.h"
#include "core/GameEvents.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/DailyQuests.h"
#include "scenes/QuestBuilder.h"
#include "scenes/UpgradeBuilder.h"
#include "tests/support/ScriptedGame.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

const std::string kPanel = QuestBuilder::kPanel;
// Script text shared by both tests: opens the upgrade list, buys its first row and closes the list
// again. The short runs between the steps give the screen time to change before the next press.
const std::string kBuyFirstStation = std::string("tap Farm/MerkezUpgrades\nrun 0.5\npress ") + UpgradeBuilder::kList +
                                     "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " + UpgradeBuilder::kList +
                                     "/Kapat\nrun 2\n";

// One game per test, driven by script lines through the screen and read back through its
// components and its save. The seed is fixed, so a run can be repeated.
class QuestDay : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-questday", 11};

  Game& game() { return play.game(); }
  DailyQuests& quests() {
    // Looked up again on each call rather than kept. at(0) throws when the farm holds no such
    // component, so call this only once the farm is built.
    return *static_cast<DailyQuests*>(game().componentsOfType(DailyQuests::kTypeName, false).at(0));
  }
  bool shown(const std::string& path) {
    platform::GameObject* o = game().findPath(path);
    // A path that is not found counts as not shown, so a false result does not tell a hidden
    // object from a missing one.
    return o && o->activeInHierarchy();
  }
  std::string saved(const std::string& key) { return game().save().loadText(key); }
  void openPanel() {
    play.sh("pan " + std::string(QuestBuilder::kGiver) + "\ntap " + QuestBuilder::kGiver + "\nrun 0.5\n");
    // A fatal assertion leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(shown(kPanel)) << "a tap on the giver opens the quest panel";
  }
  void closePanel() {
    play.sh("press " + kPanel + "/Kapat\nrun 1\n");
    EXPECT_FALSE(shown(kPanel));
    EXPECT_FALSE(game().state().panelOpen);
  }
};

TEST_F(QuestDay, DrawnCountedCollectedAndRenewedOnTheWallClock) {
  int sold = 0, treated = 0;
  std::vector<std::int32_t> chests;
  // The counters are declared before the subscriptions, so they are destroyed after them, and the
  // handlers can write to them by reference for the whole test.
  EventSubscription s1 = game().events().subscribe<AnimalSold>([&](const AnimalSold&) { ++sold; });
  EventSubscription s2 = game().events().subscribe<TreatmentPaid>([&](const TreatmentPaid&) { ++treated; });
  EventSubscription s3 =
      game().events().subscribe<DailyChestOpened>([&](const DailyChestOpened& e) { chests.push_back(e.chestsOpened); });

  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  ASSERT_FALSE(quests().ready) << "nothing to draw before an animal is owned";
  // 32 seconds is longer than the 30 s check interval, so at least one check falls after the
  // purchase.
  play.sh(kBuyFirstStation + "run 32\n");
  ASSERT_TRUE(quests().ready) << "the 30 s check drew a day once the chickens were bought";
  // The chicken is the only animal owned, so all four animal quests must name it. The fifth quest
  // counts treatments and has no animal name.
  for (int q = 1; q <= 4; ++q) EXPECT_EQ(saved("GunlukGorev" + std::to_string(q)), "chicken");
  // Kept as text: it is compared as it stands to see whether the day was renewed, and parsed later
  // to work out when 24 hours have passed.
  const std::string firstDay = saved("GunlukGorevSaat");

  // Setup: the day is one sale and one treatment short of every target, as
  // after a long day's play; the farm's own sales and treatments do the rest.
  openPanel();
  EXPECT_EQ(play.text(kPanel + "/Gorev1/Isim"), "Chicken to be sold");
  EXPECT_EQ(play.text(kPanel + "/Gorev5/Isim"), "Veterinary sales.");
  // The farm has been selling since the purchase, so the expected progress is read from the live
  // count instead of being a fixed number.
  EXPECT_EQ(play.text(kPanel + "/Gorev4/Ilerleme"), std::to_string(quests().counts[3]) + "/700");
  EXPECT_FALSE(shown(kPanel + "/Gorev1/Odul"));
  EXPECT_FALSE(game().findPath(kPanel + "/Sandik/Ac")->getComponent<platform::Button>()->interactable);
  closePanel();
  // Written straight into the running component. The targets are 900, 800, 800, 700 and 500, so
  // each quest needs just one more event to complete.
  quests().counts = {899, 799, 799, 699, 499};
  const auto countedBefore = quests().counts;
  const int soldBefore = sold, treatedBefore = treated;
  play.sh("run 400\n");
  // From here both counters hold only what happened during the 400 seconds, which is what the
  // counts are compared with.
  sold -= soldBefore;
  treated -= treatedBefore;
  ASSERT_GT(sold, 0);
  ASSERT_GT(treated, 0);
  // All four quests name the chicken, so each sale adds one to all of them. Counting does not stop
  // at the target: with 12 sales the first count would go from 899 to 911.
  for (std::size_t q = 0; q < 4; ++q)
    EXPECT_EQ(quests().counts[q], countedBefore[q] + sold) << "one sale counts for each chicken quest";
  EXPECT_EQ(quests().counts[4], countedBefore[4] + treated);
  // Both sides include the sales past the target; only the text on the panel is held at 900.
  EXPECT_EQ(game().save().loadInt("GunlukSatilan1"), quests().counts[0]) << "saved when the target was reached";
  ASSERT_TRUE(quests().everyQuestComplete());
  EXPECT_TRUE(shown(std::string(QuestBuilder::kGiver) + "/Bildirim")) << "the giver shows the day is done";

  openPanel();
  EXPECT_FALSE(shown(std::string(QuestBuilder::kGiver) + "/Bildirim"));
  EXPECT_EQ(play.text(kPanel + "/Gorev1/Ilerleme"), "900/900") << "held at the target";
  // Read after the counting run, so the later checks see only what the rewards add: 100 from the
  // five small ones together, then 250 from the chest.
  const std::int32_t crystalsBefore = game().state().crystal();
  for (int q = 1; q <= 5; ++q) {
    const std::string button = kPanel + "/Gorev" + std::to_string(q) + "/Odul";
    ASSERT_TRUE(shown(button)) << q;
    play.sh("press " + button + "\nrun 0.2\n");
    EXPECT_FALSE(shown(button)) << "collected once";
    EXPECT_TRUE(shown(kPanel + "/Gorev" + std::to_string(q) + "/Tik"));
    EXPECT_EQ(game().save().loadBool("miniGorevCollected" + std::to_string(q)), true);
  }
  EXPECT_EQ(game().state().crystal(), crystalsBefore + 100);
  // Calls the component directly, because the button is already hidden and could not be pressed
  // again. The saved crystals below confirm that nothing was added.
  EXPECT_FALSE(quests().collectSmallReward(1)) << "a second collection pays nothing";
  EXPECT_EQ(game().save().loadInt("CRYSTAL"), crystalsBefore + 100);

  // The grand chest: the first one of the game raises farm income by 3 %.
  ASSERT_TRUE(game().findPath(kPanel + "/Sandik/Ac")->getComponent<platform::Button>()->interactable);
  // Money needs a window rather than an exact value, since the farm may earn from sales as well.
  // Crystals are compared exactly.
  const double moneyBefore = game().state().money();
  const float incomeBefore = game().state().permanentEarnings;
  play.sh("press " + kPanel + "/Sandik/Ac\n");
  EXPECT_EQ(game().state().crystal(), crystalsBefore + 100 + 250);
  EXPECT_GE(game().state().money(), moneyBefore + 250000);
  EXPECT_LT(game().state().money(), moneyBefore + 250000 + 1000);
  // The bonus is kept in percentage points, so 3 % adds 3 to the value, not 0.03.
  EXPECT_FLOAT_EQ(game().state().permanentEarnings, incomeBefore + 3);
  EXPECT_FLOAT_EQ(game().save().loadFloat("PermanentpermanentKazancUpgyuzde"), incomeBefore + 3);
  EXPECT_EQ(game().save().loadInt("gunlukgorevkackereyapildi"), 1);
  EXPECT_TRUE(game().save().loadBool("gunlukgorevtoplandi"));
  // Compares the whole list of events: the chest must have been announced exactly once, with 1 as
  // its lifetime number.
  EXPECT_EQ(chests, std::vector<std::int32_t>{1});
  EXPECT_TRUE(shown(kPanel + "/OdulGoster"));
  EXPECT_EQ(play.text(kPanel + "/OdulGoster/Bonus"), "FARM INCOME +3%");
  play.sh("press " + kPanel + "/OdulGoster/Tamam\nrun 0.5\n");
  EXPECT_TRUE(shown(kPanel + "/Tamam")) << "the all-done check";
  EXPECT_FALSE(shown(kPanel + "/Sandik"));
  EXPECT_FALSE(shown(kPanel + "/Sandik/Kafalar/Kafa1")) << "the heads row goes with the chest display";
  closePanel();

  // The next day, 24 h after the first one began, within the 30 s check.
  const auto start = *timeFromText(firstDay);
  // The clock is put 20 seconds before the day's end and then runs 10, which leaves the day 10
  // seconds short of its 24 hours. The 31 seconds that follow carry it 21 seconds past.
  play.sh("clock " + utcToText(start + std::chrono::hours(24) - std::chrono::seconds(20)) + "\nrun 10\n");
  EXPECT_EQ(saved("GunlukGorevSaat"), firstDay) << "not before the 24 h";
  EXPECT_TRUE(quests().chestOpened);
  play.sh("run 31\n");
  const std::string secondDay = saved("GunlukGorevSaat");
  EXPECT_NE(secondDay, firstDay);
  EXPECT_FALSE(quests().chestOpened);
  EXPECT_FALSE(game().save().loadBool("miniGorevCollected1"));
  // An upper bound instead of 0, because chickens sold after the renewal already count for the new
  // day.
  EXPECT_LT(quests().counts[0], 50) << "counting from 0 again";
  EXPECT_EQ(game().save().loadInt("gunlukgorevkackereyapildi"), 1) << "the lifetime count stays";

  openPanel();
  EXPECT_EQ(play.text(kPanel + "/Gorev1/Ilerleme"), std::to_string(quests().counts[0]) + "/900");
  EXPECT_TRUE(shown(kPanel + "/Sandik"));
  EXPECT_TRUE(shown(kPanel + "/Sandik/Kafalar/Kafa1")) << "one head for the one chest opened";
  EXPECT_FALSE(shown(kPanel + "/Sandik/Kafalar/Kafa2"));
  // The countdown shows whole minutes left, so a few seconds into a day it has already dropped
  // from 24h 00m to 23h 59m. Finding that text means the new day began less than about a minute
  // ago.
  EXPECT_NE(play.text(kPanel + "/Sayim").find("<b>23</b>h <b>59</b>m"), std::string::npos) << play.text(kPanel + "/Sayim");
  closePanel();

  // The clock set back two hours: a new day rather than quests frozen until
  // the clock comes round again.
  play.sh("run 40\n");
  const auto second = *timeFromText(secondDay);
  play.sh("clock " + utcToText(second - std::chrono::hours(2)) + "\nrun 31\n");
  EXPECT_NE(saved("GunlukGorevSaat"), secondDay);
  // The new start must lie on the clock as it was set back. After the change the clock ran 31
  // seconds, and the bound of 40 leaves some slack.
  EXPECT_LE(*timeFromText(saved("GunlukGorevSaat")), second - std::chrono::hours(2) + std::chrono::seconds(40));
  openPanel();
  // Had the old start been kept, two hours in the future, the time left would be about 26 hours.
  EXPECT_NE(play.text(kPanel + "/Sayim").find("<b>23</b>h <b>59</b>m"), std::string::npos);
  closePanel();
}

// Picks the script's JSON answers out of the runner's output and skips other lines. A line that
// starts like an object but is malformed makes parse throw.
std::vector<nlohmann::json> jsonLines(const std::string& text) {
  std::vector<nlohmann::json> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    if (!l.empty() && l[0] == '{') out.push_back(nlohmann::json::parse(l));
  return out;
}

// Sweeps the moment of the kill across the press in 11 steps, from 30 frames before it to 30
// after. After each kill the save must match one of two complete states, and a second try must
// then end in the same paid state. Two chests are already saved, so the one due is the third,
// which pays an advertising bonus.
TEST(QuestChestCrash, AKillAroundTheChestsPressNeverLosesNorDoublesItsReward) {
  // A day complete, its chest due, the panel open on it.
  const std::string setup =
      "clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n" + kBuyFirstStation +
      "run 32\nsave.set GunlukSatilan1 int 900\nsave.set GunlukSatilan2 int 800\nsave.set GunlukSatilan3 int 800\n"
      "save.set GunlukSatilan4 int 700\nsave.set GunlukSatilanveteriner int 500\nsave.set CRYSTAL int 40\n"
      "save.set PermanentpermanentAdsUpgyuzde float 25\nsave.set gunlukgorevkackereyapildi int 2\nrestart\nrun 8\n"
      "pan Farm/GunlukGorev\ntap Farm/GunlukGorev\nrun 0.5\n";
  const std::string press = "press " + kPanel + "/Sandik/Ac\n";
  const std::string query =
      "save.get CRYSTAL\nsave.get Para\nsave.get gunlukgorevkackereyapildi\nsave.get gunlukgorevtoplandi\n"
      "save.get PermanentpermanentAdsUpgyuzde\n";
  // After the reboot the player opens the panel again and clicks where the
  // chest was: a chest still due pays now, an opened one is not there.
  const std::string retry = "pan Farm/GunlukGorev\ntap Farm/GunlukGorev\nrun 0.5\nclick 240 1500\nrun 0.5\n";
  int opened = 0, due = 0;
  for (int frames = -30; frames <= 30; frames += 6) {
    SCOPED_TRACE("killed " + std::to_string(frames) + " frames from the press");
    // Script time is in seconds at 60 frames each: 30 frames become 0.5 and 6 become 0.1. The sign
    // only decides whether the press is sent at all.
    const std::string wait = "run " + std::to_string(std::abs(frames) / 60.0) + "\n";
    // With a negative offset the game is killed without the press. At 0 the kill follows the press
    // with no time between.
    const std::string beforeKill = frames < 0 ? wait : press + wait;
    // A new directory on each pass, so the save left by one kill cannot reach the next.
    testing::TempDir d("bc-chestcrash");
    std::ostringstream out;
    GameOptions o;
    o.dataDir = d.path;
    o.seed = 9;
    o.skipTutorial = true;
    o.ratingAnswered = true;
    CrashingRunner runner(o, out);
    // The query runs twice, once after the reboot and once after the retry. It reads five keys,
    // which gives the ten answers expected below.
    runner.run(ScriptRunner::parse(setup + beforeKill + "crash\nrun 8\n" + query + retry + query, "t"), "t");
    const auto got = jsonLines(out.str());
    ASSERT_EQ(got.size(), 10u) << out.str();
    // Reads one query's five answers starting at the given index: 0 for the reboot, 5 for the
    // retry. The offsets follow the order of the save.get lines, so the two must change together.
    // Money arrives as text and is converted.
    const auto read = [&](std::size_t from) {
      struct Saved {
        int crystals;
        double money;
        int chests;
        bool taken;
        float ads;
      };
      return Saved{got[from]["value"].get<int>(), std::stod(got[from + 1]["value"].get<std::string>()),
                   got[from + 2]["value"].get<int>(), got[from + 3]["value"].get<bool>(),
                   got[from + 4]["value"].get<float>()};
    };
    const auto atBoot = read(0);
    // The saved chest count decides which state the other values must match; a mixture of the two,
    // such as the crystals without the chest, fails in either branch.
    if (atBoot.chests == 3) {
      ++opened;
      EXPECT_TRUE(atBoot.taken);
      EXPECT_EQ(atBoot.crystals, 40 + 250);
      EXPECT_GE(atBoot.money, 250000);
      EXPECT_FLOAT_EQ(atBoot.ads, 28) << "the third chest's advertising bonus";
    } else {
      ++due;
      EXPECT_EQ(atBoot.chests, 2) << out.str();
      EXPECT_FALSE(atBoot.taken) << "the chest is still due";
      EXPECT_EQ(atBoot.crystals, 40);
      EXPECT_LT(atBoot.money, 250000);
      EXPECT_FLOAT_EQ(atBoot.ads, 25);
    }
    // Both branches must end here: a chest still due is paid by the retry, and one already opened
    // is not paid again, so crystals are 290 in either case.
    const auto afterRetry = read(5);
    EXPECT_EQ(afterRetry.chests, 3) << "one chest opened in all";
    EXPECT_TRUE(afterRetry.taken);
    EXPECT_EQ(afterRetry.crystals, 40 + 250) << "paid once";
    EXPECT_FLOAT_EQ(afterRetry.ads, 28);
  }
  // Both outcomes must occur at least once, otherwise the sweep has not covered both sides of the
  // press.
  EXPECT_GT(opened, 0);
  EXPECT_GT(due, 0);
  std::cout << "kills: " << opened + due << ", chest opened whole: " << opened << ", chest still due: " << due << "\n";
}

}  // namespace
}  // namespace bc
