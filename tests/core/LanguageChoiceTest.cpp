// The first-start language choice, driven through its buttons.
#include <gtest/gtest.h>

#include <string>

#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "tests/core/TestGame.h"
#include "tests/support/ScreenClicks.h"
#include "core/Lang.h"
#include "core/SoundManager.h"

namespace bc {
namespace {

using testing::TestGame;

// Boots a fresh game to the language screen, picks a language and checks that the save, the state,
// the language table and the scene agree. The parameterised test clicks the real buttons, so it
// must first get past the two screens that cover them; the other tests invoke the chooser's
// operations by name. The state follows within a frame of the press, but the farm scene needs a
// little more running time.
struct ChoiceCase {
  const char* button;
  std::int32_t code;
  LangTable table;
};

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, PressingAButtonSavesSelectsAndOpensTheFirstFarm) {
  const ChoiceCase& c = GetParam();
  // The zeros expected below for AllGuidesDone and guideDone go with this mode; the restart test
  // builds its game without it and expects 1.
  TestGame t{TestGame::Tutorial::Play};
  t.bootThrough();
  ASSERT_EQ(t->scenes().activeName(), "Languages");
  // The privacy notice and the consent screen cover the choice until answered.
  EXPECT_FALSE(testing::ScreenClicks::click(t.game(), std::string("LanguagesCanvas/LanguageChooseStart/") + c.button));
  t.run(1.2);
  ASSERT_TRUE(testing::ScreenClicks::click(t.game(), "LanguagesCanvas/PrivacyPolicy/Prompt/Kutu/Accept"));
  t->step(TestGame::kFrame);
  ASSERT_TRUE(testing::ScreenClicks::click(t.game(), "LanguagesCanvas/GDPR/Kutu/Agree"));
  t->step(TestGame::kFrame);
  platform::GameObject* loading = t->findPath("LanguagesCanvas/LoadingScreen");
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(loading->activeSelf());
  // The Accept and Agree presses may have left sounds of their own. Without clearing them the
  // check on the last event could pass for an old click.
  t.audio().clear();

  ASSERT_TRUE(testing::ScreenClicks::click(t.game(), std::string("LanguagesCanvas/LanguageChooseStart/") + c.button));
  t->step(TestGame::kFrame);

  EXPECT_EQ(t->save().loadInt("Dilimiz"), c.code);
  EXPECT_EQ(t->state().language, c.code);
  EXPECT_EQ(t->lang().currentLang(), c.table);
  EXPECT_TRUE(loading->activeSelf()) << "the loading screen covers the wait";
  ASSERT_FALSE(t.audio().events().empty());
  EXPECT_EQ(t.audio().events().back().clip, SoundManager::clickClip);
  EXPECT_EQ(t.audio().events().back().source, "SoundManager/efxSource");
  // The choice leaves the tutorial to the farm: a new player plays it.
  EXPECT_EQ(t->save().loadInt("AllGuidesDone"), 0);
  EXPECT_EQ(t->state().guideDone, 0);

  // One frame after the press the loading screen is up; the scene change is checked only after a
  // further 0.1 seconds.
  t.run(0.1);
  EXPECT_EQ(t->scenes().activeName(), "Bolum1");
}

INSTANTIATE_TEST_SUITE_P(Buttons, LanguageChoice,
                         ::testing::Values(ChoiceCase{"Eng", 1, LangTable::English},
                                           ChoiceCase{"SP", 2, LangTable::Spanish},
                                           ChoiceCase{"RU", 3, LangTable::Russian},
                                           ChoiceCase{"FR", 4, LangTable::French},
                                           ChoiceCase{"TR", 5, LangTable::Turkish},
                                           ChoiceCase{"GR", 6, LangTable::German}),
                         [](const auto& info) { return std::string(info.param.button); });

// A plain test may share the fixture's name because the parameterised suite is registered as
// Buttons/LanguageChoice.
TEST(LanguageChoice, ASecondPressWhileLoadingChangesNothing) {
  TestGame t;
  t.bootThrough();
  auto* chooser = t->findPath("LanguagesCanvas/LanguageChooseStart");
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(t->operations().invoke(*chooser, "FR", {}));
  // No frame runs between the two presses. The second is still accepted as an operation, yet the
  // code stays 4 (FR) and does not become 6.
  ASSERT_TRUE(t->operations().invoke(*chooser, "GR", {}));
  EXPECT_EQ(t->state().language, 4);
  EXPECT_EQ(t->save().loadInt("Dilimiz"), 4);
  t.run(0.1);
  EXPECT_EQ(t->scenes().activeName(), "Bolum1");
}

TEST(LanguageChoice, TheChoiceSurvivesARestart) {
  TestGame t;
  t.bootThrough();
  ASSERT_TRUE(t->operations().invoke(*t->findPath("LanguagesCanvas/LanguageChooseStart"), "TR", {}));
  t.run(0.1);
  // Code 5 is now in the save, so this boot goes straight to the farm instead of stopping at
  // Languages.
  t.relaunch();
  t.bootThrough();
  EXPECT_EQ(t->scenes().activeName(), "Bolum1");
  EXPECT_EQ(t->state().language, 5);
  EXPECT_EQ(t->lang().currentLang(), LangTable::Turkish);
  EXPECT_EQ(t->state().guideDone, 1);
}

}  // namespace
}  // namespace bc
