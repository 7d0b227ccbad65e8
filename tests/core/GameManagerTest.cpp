// The farm scene's keeper: display presets on creation, consistent balances
// every frame.
#include <gtest/gtest.h>

#include <string>

#include "platform/SaveStore.h"
#include "tests/core/TestGame.h"

namespace bc {
namespace {

using testing::TestGame;

// Loads farm scenes on a fresh TestGame and checks what creating one does to the display settings,
// the saved render scale and the shared state, and what each later frame does to the balances.
// Creation reads its settings from the save and the state, so tests write those before calling
// loadImmediate. Display fields are first given odd values, which shows whether a preset wrote
// them or left them alone. The last test covers the text form of the state and needs no farm.
struct PresetCase {
  const char* name;
  std::int32_t qualityPreset;
  int quality, vSync;
  int width, height;  // requested resolution afterwards
  float zoom;
};

class DisplayPreset : public ::testing::TestWithParam<PresetCase> {};

TEST_P(DisplayPreset, IsAppliedWhenTheFarmIsCreated) {
  const PresetCase& c = GetParam();
  TestGame t;
  t->save().saveInt("grafikayar", c.qualityPreset);
  // The reduced presets derive their size from this stored size, not from the 1234 x 5678
  // requested below. Dividing by 11 in whole numbers and multiplying by 10 gives 98 x 10 = 980 and
  // 212 x 10 = 2120.
  t->state().deviceResolution = {1080, 2340};
  // The medium preset also ends at 0.8, so for that row only the other fields prove that the
  // preset was applied.
  t->state().camera.zoomMultiplier = 0.8f;
  platform::ScreenSettings& screen = t->screen();
  screen.qualityLevel = 9;  // markers: a preset that does nothing leaves them
  screen.vSyncCount = 9;
  screen.setResolution(1234, 5678, false);
  t->scenes().loadImmediate("Bolum1");
  EXPECT_EQ(screen.qualityLevel, c.quality);
  EXPECT_EQ(screen.vSyncCount, c.vSync);
  EXPECT_EQ(screen.resolutionWidth, c.width);
  EXPECT_EQ(screen.resolutionHeight, c.height);
  EXPECT_EQ(t->state().camera.zoomMultiplier, c.zoom);
  EXPECT_TRUE(screen.neverSleep);
  EXPECT_TRUE(screen.fullScreen);
}

INSTANTIATE_TEST_SUITE_P(Presets, DisplayPreset,
                         ::testing::Values(PresetCase{"Low", 1, 0, 2, 980, 2120, 0.7f},
                                           PresetCase{"Medium", 2, 1, 1, 980, 2120, 0.8f},
                                           PresetCase{"HighKeepsNativeResolution", 3, 2, 1, 1234, 5678, 1.0f},
                                           PresetCase{"UnknownChangesNothing", 4, 9, 9, 1234, 5678, 0.8f},
                                           PresetCase{"ZeroChangesNothing", 0, 9, 9, 1234, 5678, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The height of 21 reveals the order: 21 / 11 is 1, times 10 is 10, while multiplying first would
// give 210 / 11 = 19. The width gives 990 in either order.
TEST(DisplayPreset, ReducedResolutionDividesBeforeMultiplying) {
  TestGame t;
  t->save().saveInt("grafikayar", 1);
  t->state().deviceResolution = {1089.9f, 21};  // truncated to 1089 and 21
  t->scenes().loadImmediate("Bolum1");
  EXPECT_EQ(t->screen().resolutionWidth, 990);
  EXPECT_EQ(t->screen().resolutionHeight, 10);
}

TEST(FarmCreation, RenderScaleIsAppliedOrWrittenAsOne) {
  TestGame t;
  t->save().saveInt("grafikayar", 2);
  // No scale is saved yet, so creation must replace this value with 1 and also write 1 to the
  // save.
  t->screen().renderScale = 0.5f;
  t->scenes().loadImmediate("Bolum1");
  EXPECT_EQ(t->screen().renderScale, 1.0f);
  EXPECT_EQ(t->save().loadFloat("ResolutionRenderScale"), 1.0f);

  t->save().saveFloat("ResolutionRenderScale", 0.75f);
  // A second farm is loaded because the scale is read when a farm is created, so the changed key
  // needs a new one to take effect.
  t->scenes().loadImmediate("Bolum2");
  EXPECT_EQ(t->screen().renderScale, 0.75f);
}

TEST(FarmCreation, ClearsThePanelFlagAndShowsTheLoadingOverlay) {
  TestGame t;
  // Stands for a panel left open in an earlier scene; the flag lives in the shared state, so a
  // scene change alone does not reset it.
  t->state().panelOpen = true;
  t->scenes().loadImmediate("Bolum1");
  EXPECT_FALSE(t->state().panelOpen);
  platform::GameObject* overlay = t->findPath("FarmCanvas/LoadingOverlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->activeSelf());
}

// The same lone write is tried in two scenes. In Languages the 3 survives a frame; in a farm it
// lasts until the next step, which rebuilds the balance from stores that still add up to 100.
TEST(FarmFrame, BalancesWrittenAloneAreOverwrittenByTheirStores) {
  TestGame t;
  t->balances().loadReputation(100);
  t->balances().setMoneyStores(40, 60);
  t->scenes().loadImmediate("Languages");
  t->balances().setReputationBalanceOnly(3);
  t->step(TestGame::kFrame);
  EXPECT_EQ(t->state().reputation(), 3) << "outside a farm nothing keeps the balances";

  t->scenes().loadImmediate("Bolum1");
  t->step(TestGame::kFrame);
  t->balances().setReputationBalanceOnly(3);
  // Checked before stepping, to show that the write did land and that the frame is what undoes it.
  EXPECT_EQ(t->state().reputation(), 3);
  t->step(TestGame::kFrame);
  EXPECT_EQ(t->state().reputation(), 100);
  EXPECT_EQ(t->state().money(), 100);
}

TEST(State, TheStateQueryShowsTheSharedFields) {
  TestGame t;
  t->balances().setMoneyStores(10, 5);
  t->state().guideDone = 1;
  t->state().mineStock.ruby = 4;
  auto fields = t->describeState();
  // Returns a marker for an unknown name, so a renamed or dropped field fails its comparison with
  // a clear message.
  auto value = [&](const std::string& name) {
    for (auto& [n, v] : fields)
      if (n == name) return v;
    return std::string("<absent>");
  };
  EXPECT_EQ(value("Para"), "15.0");
  EXPECT_EQ(value("ParaDeposu2"), "5.0");
  EXPECT_EQ(value("GuideDone"), "1");
  EXPECT_EQ(value("ShopKapasitesi"), "0");
  EXPECT_EQ(value("ManagerKapasitesi"), "0");
  // This field is JSON text, so only the ruby entry is searched for and other stock can be added
  // without breaking the test.
  EXPECT_NE(value("Maden").find("\"yakut\":4"), std::string::npos);
  EXPECT_EQ(value("telefonResolution"), "[0.0,0.0]");
  EXPECT_EQ(value("saveDamaged"), "false");
}

}  // namespace
}  // namespace bc
