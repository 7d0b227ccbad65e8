// Money that arrives at a desk or from the vending machine is shown on the
// main screen, in the farm the game builds: a line in the info stack and the
// top bar's cash highlight, at the moment the money arrives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvents.h"
#include "core/Lang.h"
#include "platform/ui/Graphic.h"
#include "scenes/UpgradeBuilder.h"
#include "tests/support/ScriptedGame.h"
#include "ui/InfoLineStack.h"
#include "ui/TopCanvas.h"

namespace bc {
namespace {

class PaymentFeedback : public ::testing::Test {
 protected:
  void SetUp() override {
    play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
    const std::string list = UpgradeBuilder::kList;
    play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + list + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " + list +
            "/Kapat\nrun 2\n");
    stack = game().findObjectOfType<InfoLineStack>();
    ASSERT_NE(stack, nullptr);
    highlight = game().findPath(std::string("MainCanvas/TopBar/Money/") + TopCanvas::kCashHighlightName);
    ASSERT_NE(highlight, nullptr);
  }
  Game& game() { return play.game(); }
  std::string newestLine() {
    platform::GameObject* lines = stack->lineContainer ? stack->lineContainer : &stack->gameObject();
    if (lines->childCount() == 0) return "";
    return lines->child(0)->getComponentInChildren<platform::Text>(true)->text;
  }
  // What the screen shows at the moment money arrives.
  struct Seen {
    std::string line;
    bool highlighted;
  };
  Seen seen() { return {newestLine(), highlight->activeSelf()}; }

  testing::ScriptedGame play{"bc-paymentfeedback", 3};
  InfoLineStack* stack = nullptr;
  platform::GameObject* highlight = nullptr;
};

TEST_F(PaymentFeedback, ADeskPaymentShowsItsBillAndLightsTheBar) {
  std::vector<Seen> paid, served;
  auto a = game().events().subscribe<VisitorPaid>([&](const VisitorPaid&) { paid.push_back(seen()); });
  auto b = game().events().subscribe<VisitorServed>([&](const VisitorServed&) { served.push_back(seen()); });
  play.sh("run 90\n");
  ASSERT_GE(paid.size(), 2u);
  EXPECT_EQ(served.size(), paid.size());
  EXPECT_EQ(paid.front().line, "9 Earned") << "one chicken's bill, with no dollar sign at a desk";
  for (const Seen& s : paid) EXPECT_TRUE(s.highlighted);
  for (const Seen& s : served) EXPECT_EQ(s.line, game().lang().Get("infoboxhizmet"));
  play.sh("run 1\n");
  EXPECT_FALSE(highlight->activeSelf()) << "the highlight goes out on its own";
}

TEST_F(PaymentFeedback, TheVendingMachinesPayoutShowsWithADollarSignAndLightsTheBar) {
  game().state().currentAge = 3;  // the machine pays from the third age
  play.sh("run 31\n");
  std::vector<Seen> collected;
  std::vector<double> amounts;
  auto a = game().events().subscribe<VendingCollected>([&](const VendingCollected& e) {
    collected.push_back(seen());
    amounts.push_back(e.amount);
  });
  play.sh("pan Farm/OtomatMachine\nrun 1\ntap Farm/OtomatMachine\nrun 0.1\n");
  ASSERT_EQ(collected.size(), 1u) << "a ready machine pays out on a tap";
  EXPECT_GT(amounts[0], 0);
  EXPECT_EQ(collected[0].line, InfoLineStack::moneyLine(game(), amounts[0]));
  EXPECT_EQ(collected[0].line.front(), '$');
  EXPECT_TRUE(collected[0].highlighted);
}

}  // namespace
}  // namespace bc
