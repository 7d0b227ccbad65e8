// What the player reads when a visitor pays at a desk: the bill as a line of
// the info stack ("9 Earned"), then the served line, in the farm the game
// builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventSubscription.h"
#include "core/GameEvents.h"
#include "core/Lang.h"
#include "platform/ui/Graphic.h"
#include "scenes/UpgradeBuilder.h"
#include "tests/support/ScriptedGame.h"
#include "ui/InfoLineStack.h"

namespace bc {
namespace {

TEST(DeskInfoLines, APaidBillAndTheServedVisitorEachShowALine) {
  testing::ScriptedGame play{"bc-deskinfo", 3};
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
  const std::string list = UpgradeBuilder::kList;
  play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + list + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " + list +
          "/Kapat\nrun 2\n");
  Game& game = play.game();
  InfoLineStack* stack = game.findObjectOfType<InfoLineStack>();
  ASSERT_NE(stack, nullptr);
  platform::GameObject* lines = stack->lineContainer ? stack->lineContainer : &stack->gameObject();
  auto newest = [&](std::size_t i) -> std::string {
    if (lines->childCount() <= i) return "";
    return lines->child(i)->getComponentInChildren<platform::Text>(true)->text;
  };

  std::vector<std::string> paidLines, servedLines;
  auto paid = game.events().subscribe<VisitorPaid>([&](const VisitorPaid& e) {
    paidLines.push_back(newest(0));
    EXPECT_EQ(newest(0), InfoLineStack::earnedLine(game, e.amount));
  });
  auto served = game.events().subscribe<VisitorServed>([&](const VisitorServed&) {
    servedLines.push_back(newest(0));
    EXPECT_EQ(newest(0), game.lang().Get("infoboxhizmet"));
  });
  play.sh("run 120\n");
  // A bill paid in the last moments is counted served 0.2 s later: let that
  // one finish, hearing no new bills (the next is seconds away).
  paid = EventSubscription();
  play.sh("run 0.5\n");

  ASSERT_GE(paidLines.size(), 3u) << "two minutes bring visitors to the desk";
  EXPECT_EQ(servedLines.size(), paidLines.size());
  EXPECT_EQ(paidLines.front(), "9 Earned") << "one chicken's bill, with no dollar sign at a desk";
}

}  // namespace
}  // namespace bc
