// The task chain's panel on a real farm: a collect pays once however often it
// is asked, and a done task is told by an info line when the quests button
// cannot be seen.
#include <gtest/gtest.h>

#include <string>

#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/TaskChainChecker.h"
#include "progression/TaskChainPanel.h"
#include "scenes/TaskChainBuilder.h"
#include "tests/support/ScriptedGame.h"
#include "ui/InfoLineStack.h"

namespace bc {
namespace {

// Each test plays on its own farm. The helpers look their objects up again on each call instead of
// keeping pointers, so they can be used after firstTaskDone() has restarted the game.
class TaskChainPanelTest : public ::testing::Test {
 protected:
  testing::ScriptedGame play{"bc-taskpanel", 5};
  Game& game() { return play.game(); }
  TaskChainPanel& panel() { return *game().findPath(TaskChainBuilder::kPanel)->getComponent<TaskChainPanel>(); }
  // A farm whose first task is done: 20 visitors served.
  void firstTaskDone() {
    // The count is put into the save, so the restart has to come after it: the next start is what
    // loads it into the farm.
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
            "save.set HizmetverileninsanSayisi int 20\nrestart\nrun 8\n");
  }
  int infoLinesSaying(const std::string& text) {
    auto* stack = game().findObjectOfType<InfoLineStack>();
    platform::GameObject* box = stack->lineContainer ? stack->lineContainer : &stack->gameObject();
    int n = 0;
    // Only a text equal to the whole message counts, and a line adds at most one.
    for (std::size_t i = 0; i < box->childCount(); ++i)
      if (auto* t = box->child(i)->getComponentInChildren<platform::Text>(true); t && t->text == text) ++n;
    return n;
  }
};

TEST_F(TaskChainPanelTest, ASecondCollectOfTheSameTaskPaysNothing) {
  firstTaskDone();
  play.sh("tap CanvasPages/Row/Quests\nrun 0.5\n");
  // The checks below use the difference from this balance, so they don't depend on what a new farm
  // starts with.
  const int crystals = game().state().crystal();
  EXPECT_TRUE(panel().Collectit());
  EXPECT_FALSE(panel().Collectit()) << "the next task (10 parking places, 5 owned) is not done";
  EXPECT_EQ(game().state().crystal(), crystals + 7);
  EXPECT_EQ(game().save().loadInt("CRYSTAL"), crystals + 7) << "the crystals are saved with the step";
  EXPECT_EQ(game().save().loadInt("Kacgorevtamamlandi"), 1);
  // Had the second call also taken a step, this would have moved past 2, the parking task, and a
  // second history title would exist.
  EXPECT_EQ(game().save().loadInt("Gorevsirasikimde"), 2);
  EXPECT_EQ(game().save().loadText("oldquesttitle1"), "Serve Visitors");
  EXPECT_FALSE(game().save().exists("oldquesttitle2"));
  play.sh("press " + std::string(TaskChainBuilder::kPanel) + "/Kapat\nrun 0.5\n");
}

TEST_F(TaskChainPanelTest, ADoneTaskShowsTheCheckMarkOrAnInfoLineWhenTheButtonIsOutOfSight) {
  firstTaskDone();
  const std::string told = "A quest completed.";
  auto* checker = game().findObjectOfType<TaskChainChecker>();
  ASSERT_NE(checker, nullptr);
  checker->check();
  EXPECT_TRUE(game().findPath(TaskChainBuilder::kCheckMark)->activeInHierarchy());
  EXPECT_EQ(infoLinesSaying(told), 0);

  // Hiding the row hides the quests button inside it while the task stays done. The count was 0
  // just before, so the one line found next comes from the second check.
  game().findPath("CanvasPages/Row")->setActive(false);
  checker->check();
  EXPECT_EQ(infoLinesSaying(told), 1);
  game().findPath("CanvasPages/Row")->setActive(true);
}

}  // namespace
}  // namespace bc
