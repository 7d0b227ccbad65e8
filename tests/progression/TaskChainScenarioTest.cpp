// A new farm plays its task chain from the main screen's quests button: the
// first task earned by real play, then every kind the farm can offer in turn
// with its target and crystals, the warehouse task never offered, the
// history keeping the last four, and the chain finished once the car park
// is full and every other total stands at its cap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/lib/ScriptPointer.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/TaskChainPanel.h"
#include "scenes/TaskChainBuilder.h"
#include "scenes/UpgradeBuilder.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

const std::string kPanel = TaskChainBuilder::kPanel;
const std::string kCollect = kPanel + "/Gorev/Topla";

class TaskChainScenario : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-taskchain", 11};
  Game& game() { return play.game(); }
  bool shown(const std::string& path) {
    platform::GameObject* o = game().findPath(path);
    return o && o->activeInHierarchy();
  }
  TaskChainPanel& panel() { return *game().findPath(kPanel)->getComponent<TaskChainPanel>(); }
  std::string title() { return play.text(kPanel + "/Gorev/Baslik"); }
  std::string subtitle() { return play.text(kPanel + "/Gorev/Altyazi"); }
  std::string reward() { return play.text(kPanel + "/Gorev/Odul"); }
  bool collectEnabled() { return game().findPath(kCollect)->getComponent<platform::Button>()->interactable; }
  // A player's press on the collect button wherever it is drawn, lock or not.
  void pressCollectSpot() {
    const auto aim = ScriptPointer::aimJson(game(), *game().findPath(kCollect));
    play.sh("click " + std::to_string(aim["point"][0].get<long>()) + " " + std::to_string(aim["point"][1].get<long>()) +
            "\nrun 0.1\n");
  }
  std::string history(int n) { return play.text(kPanel + "/Gecmis/Satir" + std::to_string(n) + "/Baslik"); }
};

struct Step {
  int kind;
  const char* title;
  int target;
  int crystals;
};

TEST_F(TaskChainScenario, EveryKindInTurnWithItsTargetAndCrystalsUntilTheChainIsFinished) {
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  ASSERT_EQ(game().scenes().activeName(), "Bolum1");
  ASSERT_TRUE(shown("CanvasPages/Row/Quests")) << "the quests button shows once the chain's panel is built";

  // First task of a new farm: serve 20 visitors for 7 crystals, locked.
  play.sh("tap CanvasPages/Row/Quests\nrun 0.5\n");
  ASSERT_TRUE(shown(kPanel));
  EXPECT_EQ(title(), "Serve Visitors");
  EXPECT_NE(subtitle().find(">20<"), std::string::npos) << subtitle();
  EXPECT_EQ(reward(), "<sprite index=1 tint=1>7");
  EXPECT_FALSE(collectEnabled());
  EXPECT_TRUE(shown(kPanel + "/Gorev/Kilit"));
  const int startCrystals = game().state().crystal();
  pressCollectSpot();
  EXPECT_EQ(game().state().crystal(), startCrystals) << "a locked task pays nothing";
  play.sh("press " + kPanel + "/Kapat\nrun 0.5\n");
  ASSERT_FALSE(game().state().panelOpen);

  // Real play: a station bought, visitors served at the desk.
  const std::string list = UpgradeBuilder::kList;
  play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + list + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " +
          list + "/Kapat\nrun 2\n");
  play.sh("run 150\n");
  ASSERT_GT(game().state().servedVisitorCount, 0);
  ASSERT_LT(game().state().servedVisitorCount, 20);
  // A while later (a relaunch: the farm's save says 19 served), the next
  // visitors paying at the desk complete the task.
  play.sh("save.set HizmetverileninsanSayisi int 19\nrestart\nrun 8\n");
  for (int i = 0; i < 30 && game().state().servedVisitorCount < 20; ++i) play.sh("run 10\n");
  ASSERT_GE(game().state().servedVisitorCount, 20);
  play.sh("run 10.5\n");
  EXPECT_TRUE(shown(TaskChainBuilder::kCheckMark)) << "the main screen tells the task is done";

  play.sh("tap CanvasPages/Row/Quests\nrun 0.5\n");
  ASSERT_TRUE(collectEnabled());
  EXPECT_FALSE(shown(kPanel + "/Gorev/Kilit"));
  play.sh("press " + kCollect + "\nrun 0.1\n");
  EXPECT_EQ(game().state().crystal(), startCrystals + 7);
  EXPECT_EQ(game().save().loadInt("Kacgorevtamamlandi"), 1);
  EXPECT_FALSE(shown(TaskChainBuilder::kCheckMark));
  EXPECT_EQ(history(1), "Serve Visitors");
  // Next: parking, 10 places, and the farm has 5.
  EXPECT_EQ(title(), "Build Parking");
  EXPECT_NE(subtitle().find(">10<"), std::string::npos) << subtitle();
  pressCollectSpot();
  EXPECT_EQ(game().state().crystal(), startCrystals + 7) << "the second press finds a task not done";
  play.sh("press " + kPanel + "/Kapat\nrun 0.5\n");

  // The farm grows (set in the save, loaded by the next start): a full car
  // park and totals short of their caps. The warehouse starts at 100, past
  // its cap of 70, so its task is never offered.
  play.sh("save.set parkyerisayisi int 60\nsave.set HizmetverileninsanSayisi int 100\n"
          "save.set RestoranSatilanYemek int 80\nsave.set ToplananOtomat int 30\n"
          "save.set EnCokUpgradeYapilanYer int 200\nrestart\nrun 8\n");
  play.sh("tap CanvasPages/Row/Quests\nrun 0.5\n");
  const Step grown[] = {
      {2, "Build Parking", 10, 10},       {3, "Veterinary Sales", 45, 10},
      {4, "Collect Crystals", 20, 12},    {6, "Upgrade a Barn", 150, 8},
  };
  for (const Step& s : grown) {
    SCOPED_TRACE(s.title);
    ASSERT_EQ(panel().currentKind(), s.kind);
    EXPECT_EQ(title(), s.title);
    EXPECT_NE(subtitle().find(">" + std::to_string(s.target) + "<"), std::string::npos) << subtitle();
    EXPECT_EQ(reward(), "<sprite index=1 tint=1>" + std::to_string(s.crystals));
    const int before = game().state().crystal();
    play.sh("press " + kCollect + "\nrun 0.1\n");
    EXPECT_EQ(game().state().crystal(), before + s.crystals);
  }
  // Five done: the history keeps the last four, newest first.
  EXPECT_EQ(game().state().completedTaskCount, 5);
  const std::vector<std::string> newestFirst = {"Upgrade a Barn", "Collect Crystals", "Veterinary Sales", "Build Parking"};
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(history(n), newestFirst[static_cast<std::size_t>(n - 1)]);
  // Back to serving: (5 x 20 + 20) = 120 against 100 served, so it waits.
  EXPECT_EQ(panel().currentKind(), 1);
  EXPECT_NE(subtitle().find(">120<"), std::string::npos) << subtitle();
  EXPECT_FALSE(collectEnabled());
  play.sh("press " + kPanel + "/Kapat\nrun 0.5\n");

  // Every total but parking at its cap: only the parking task is left, at 10
  // more places a step, until it asks for more than the car park holds.
  play.sh("save.set HizmetverileninsanSayisi int 10000\nsave.set RestoranSatilanYemek int 10000\n"
          "save.set ToplananOtomat int 10000\nsave.set EnCokUpgradeYapilanYer int 10000\nrestart\nrun 8\n");
  play.sh("tap CanvasPages/Row/Quests\nrun 0.5\n");
  for (int target = 20; target <= 60; target += 10) {
    SCOPED_TRACE(target);
    ASSERT_EQ(panel().currentKind(), 2);
    EXPECT_NE(subtitle().find(">" + std::to_string(target) + "<"), std::string::npos) << subtitle();
    const int before = game().state().crystal();
    play.sh("press " + kCollect + "\nrun 0.1\n");
    EXPECT_EQ(game().state().crystal(), before + 10);
  }
  EXPECT_TRUE(panel().finished());
  EXPECT_EQ(title(), "ALL TASKS DONE");
  EXPECT_FALSE(shown(kCollect)) << "nothing left to collect";
  const int done = game().state().crystal();
  pressCollectSpot();
  EXPECT_EQ(game().state().crystal(), done);
  EXPECT_EQ(game().save().loadInt("otoparkgorevsayisi"), 7);
  play.sh("run 11\n");
  EXPECT_FALSE(shown(TaskChainBuilder::kCheckMark));
  play.sh("press " + kPanel + "/Kapat\nrun 0.5\n");
  EXPECT_FALSE(game().state().panelOpen);

  // A relaunch finds the same finished chain and the same history.
  play.sh("restart\nrun 8\ntap CanvasPages/Row/Quests\nrun 0.5\n");
  EXPECT_EQ(title(), "ALL TASKS DONE");
  EXPECT_EQ(history(1), "Build Parking");
  EXPECT_EQ(game().state().completedTaskCount, 10);
  play.sh("press " + kPanel + "/Kapat\nrun 0.5\ntap Farm/MerkezUpgrades\nrun 0.5\n");
  EXPECT_TRUE(game().state().panelOpen) << "the farm takes taps again";
}

}  // namespace
}  // namespace bc
