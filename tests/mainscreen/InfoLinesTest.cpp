// The info line stack: newest on top, older lines lower, smaller and
// shorter-lived, at most four, each leaving with its exit cue.
#include <gtest/gtest.h>

#include <algorithm>

#include "MainScreenRig.h"
#include "platform/Animator.h"
#include "ui/InfoLine.h"
#include "ui/InfoLineStack.h"

namespace bc {
namespace {

using testing::MainScreenRig;

platform::GameObject* container(MainScreenRig& rig) { return rig.at("MainCanvas/Infos"); }

std::string lineText(platform::GameObject* line) {
  return line->getComponentInChildren<platform::Text>(true)->text;
}

// The exit cue is the animator trigger "cikis". The whole trigger list is searched, so a cue given
// in an earlier frame still counts.
bool gaveExitCue(platform::GameObject* line) {
  const auto& t = line->getComponent<platform::Animator>()->triggers();
  return std::find(t.begin(), t.end(), "cikis") != t.end();
}

TEST(InfoLines, TwoEarningsInOneFrameStackAndTheOlderLeavesSooner) {
  MainScreenRig rig;
  InfoLineStack::showInfo(*rig.game, "first", 1);
  InfoLineStack::showInfo(*rig.game, "second", 2);
  ASSERT_EQ(container(rig)->childCount(), 2u);
  // The newest line is child 0, so the line shown first has already moved to index 1.
  platform::GameObject* first = container(rig)->child(1);
  platform::GameObject* second = container(rig)->child(0);
  EXPECT_EQ(lineText(first), "first");
  EXPECT_EQ(lineText(second), "second");
  // The id is kept because the line is destroyed later, when its pointer can no longer be
  // compared.
  const std::uint64_t firstId = first->id();

  rig.frames(2);
  EXPECT_FLOAT_EQ(first->localScale().x, 0.85f);
  EXPECT_FLOAT_EQ(first->getComponent<platform::RectTransform>()->anchoredPosition.y, -59.915f);
  EXPECT_FLOAT_EQ(second->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(second->getComponent<platform::RectTransform>()->anchoredPosition.y, -16.965f);
  EXPECT_FLOAT_EQ(first->getComponent<platform::Animator>()->speed, 0.7f);

  // Counted from the start, the runs end at frames 140 and 152, on either side of the older line's
  // 2.4 s (frame 144).
  rig.run(2.3);
  EXPECT_FALSE(gaveExitCue(first));
  rig.run(0.2);
  EXPECT_TRUE(gaveExitCue(first)) << "2.4 s of display at place 1";
  EXPECT_FALSE(gaveExitCue(second));
  // Frame 188 is past the second line's 3 s (frame 180) but short of 3.4 s, when the first line's
  // extra second ends.
  rig.run(0.6);
  EXPECT_TRUE(gaveExitCue(second)) << "the newest shows for 3 s";
  ASSERT_EQ(container(rig)->childCount(), 2u) << "the first stays a second after its cue";
  // Frame 209 is past that 3.4 s (frame 204), so one line is left.
  rig.run(0.35);
  ASSERT_EQ(container(rig)->childCount(), 1u);
  EXPECT_NE(container(rig)->child(0)->id(), firstId);
  // Frame 245 is past the second line's 3 s plus its extra second, frame 240.
  rig.run(0.6);
  EXPECT_EQ(container(rig)->childCount(), 0u);
}

TEST(InfoLines, AFifthLinePushesTheOldestOutAtOnce) {
  MainScreenRig rig;
  for (int i = 1; i <= 4; ++i) InfoLineStack::showInfo(*rig.game, "line " + std::to_string(i), 1);
  rig.frames(2);
  ASSERT_EQ(container(rig)->childCount(), 4u);
  // One row for each place from the top. Lower places sit further down, shrink and show for less
  // time; the code under test has to match these numbers exactly.
  struct Row {
    float y, scale, display;
  };
  const Row rows[] = {{-16.965f, 1, 3}, {-59.915f, 0.85f, 2.4f}, {-96.8f, 0.72f, 1.3f}, {-129.9f, 0.65f, 0.6f}};
  for (std::size_t place = 0; place < 4; ++place) {
    platform::GameObject* line = container(rig)->child(place);
    EXPECT_EQ(lineText(line), "line " + std::to_string(4 - place));
    EXPECT_FLOAT_EQ(line->getComponent<platform::RectTransform>()->anchoredPosition.y, rows[place].y);
    EXPECT_FLOAT_EQ(line->localScale().x, rows[place].scale);
    EXPECT_FLOAT_EQ(line->getComponent<InfoLine>()->displayDuration, rows[place].display);
  }
  InfoLineStack::showInfo(*rig.game, "line 5", 1);
  rig.frames(2);
  ASSERT_EQ(container(rig)->childCount(), 4u);
  EXPECT_EQ(lineText(container(rig)->child(0)), "line 5");
  EXPECT_EQ(lineText(container(rig)->child(3)), "line 2");
}

TEST(InfoLines, EachStyleHasItsTemplateAndTheMoneyLineReads) {
  MainScreenRig rig;
  for (int style : {1, 2, 3, 5}) InfoLineStack::showInfo(*rig.game, "style " + std::to_string(style), style);
  EXPECT_EQ(container(rig)->childCount(), 4u);
  // Style 4 has no template, so the call adds no line.
  InfoLineStack::showInfo(*rig.game, "no such style", 4);
  EXPECT_EQ(container(rig)->childCount(), 4u);
  EXPECT_EQ(InfoLineStack::moneyLine(*rig.game, 1250), "$1,250 Earned");
  // Millions are cut to two decimals, not rounded: 3.456789 reads 3.45, not 3.46.
  EXPECT_EQ(InfoLineStack::moneyLine(*rig.game, 3456789), "$3.45 M Earned");
}

}  // namespace
}  // namespace bc
