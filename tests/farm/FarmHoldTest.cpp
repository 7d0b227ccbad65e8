/*
 * Checks buying by holding an upgrade button on the farm panel. Pressing starts a timer; after a
 * pause it buys step after step while money lasts, and the levels are written to the save on
 * release or when the game pauses or quits. Time advances in fixed 0.03 second frames, so the
 * number of purchases per hold is exact.
 */
#include <gtest/gtest.h>

#include "facilities/FarmHoldButton.h"
#include "platform/ui/Widgets.h"
#include "tests/farm/FarmTestFarm.h"

namespace bc::testing {
namespace {

constexpr float kStep = 0.03f;  // a frame length that keeps the repeat timings off the float edges

// Opens the panel at once and puts the next milestone out of reach, since its free steps would
// disturb the counted purchases. Passing 0 leaves the tutorial unfinished.
struct HoldFarm : FarmTestFarm {
  HoldFarm(std::int32_t guideDone = 1)
      : FarmTestFarm({.guideDone = guideDone, .beforeBuild = [](Game& g) {
                        g.save().saveInt("AktifMilestoneMegaUpgradeTarla", 100000);
                      }}) {
    openPanel();
  }
  platform::Button& button(const char* row) {
    return *game().findPath(std::string("TarlaCanvas/FarmPanel/") + row + "/Button")->getComponent<platform::Button>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) game().step(kStep);
  }
};

TEST(FarmHold, HoldingRepeatsAfterAPauseAndReleasingSaves) {
  struct Case {
    const char* row;
    const char* key;
  } cases[] = {{"Yenileme", "sepetyenilemeupgsayisi"}, {"Satinal", "sepetsatinalupgsayisi"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    HoldFarm f;
    f.giveMoney(1e6);
    FarmPanel& ui = f.panel();
    auto count = [&] { return std::string(c.row) == "Yenileme" ? ui.irrigationLevel : ui.warehouseLevel; };
    f.button(c.row).pointerDown();
    f.frames(3);  // 0.09 s: still the first wait
    EXPECT_EQ(count(), 1);
    // From 0.12 s the check timer runs and buys on every second frame.
    f.frames(7);
    EXPECT_EQ(count(), 4);
    EXPECT_EQ(f.save().loadInt(c.key), 1) << "nothing written while held";
    f.button(c.row).pointerUp();
    // Release saves at once, with no frame in between.
    EXPECT_EQ(f.save().loadInt(c.key), 4);
    EXPECT_EQ(f.save().loadText("Para"), std::to_string(static_cast<long long>(f.state().money())));
    f.frames(10);
    EXPECT_EQ(count(), 4);
  }
}

TEST(FarmHold, LeavingTheGameWhileHoldingKeepsWhatWasBought) {
  for (bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "pause");
    HoldFarm f;
    f.giveMoney(1e6);
    f.button("Satinal").pointerDown();
    f.frames(10);
    ASSERT_EQ(f.panel().warehouseLevel, 4);
    // Taken before leaving, so the reload must bring back both the purchases and the money already
    // paid for them.
    const double balance = f.state().money();
    if (quit) f->notifyQuit();
    else f->notifyPause(true);
    // The process may end here without the release ever arriving.
    f.reload();
    // Three steps above the starting 100.
    EXPECT_EQ(f.shared().baleCapacity, 103);
    EXPECT_EQ(f.save().loadInt("sepetsatinalupgsayisi"), 4);
    EXPECT_DOUBLE_EQ(f.state().money(), balance);
  }
}

TEST(FarmHold, NoRepeatBeforeTheTutorialIsDoneOrWithoutMoney) {
  {
    // With the tutorial open the hold timer must not even start, hence the check for zero held
    // seconds.
    HoldFarm f(0);
    f.giveMoney(1e6);
    f.button("Yenileme").pointerDown();
    f.frames(20);
    EXPECT_EQ(f.panel().irrigationLevel, 1);
    auto* hold = f.button("Yenileme").gameObject().getComponent<FarmHoldButton>();
    EXPECT_EQ(hold->repeat.heldSeconds(), 0);
  }
  {
    HoldFarm f;
    f.giveMoney(42 + 44 + 10);  // two irrigation steps and change
    f.button("Yenileme").pointerDown();
    // Time is not the limit here, as ten frames already allow three steps. The third would cost 46
    // and just 10 is left.
    f.frames(30);
    EXPECT_EQ(f.panel().irrigationLevel, 3);
    EXPECT_DOUBLE_EQ(f.state().money(), 10);
    f.button("Yenileme").pointerUp();
  }
}

TEST(FarmHold, ShowingTheButtonAgainForgetsAStaleHold) {
  HoldFarm f;
  f.giveMoney(1e6);
  auto* hold = f.button("Yenileme").gameObject().getComponent<FarmHoldButton>();
  // Pressed without a release, as when the panel closes under the finger. If the hold survived,
  // the ten frames below would buy three steps.
  hold->press();
  f.panelObject().setActive(false);
  f.panelObject().setActive(true);
  EXPECT_FALSE(hold->repeat.held());
  f.frames(10);
  EXPECT_EQ(f.panel().irrigationLevel, 1);
}

}  // namespace
}  // namespace bc::testing
