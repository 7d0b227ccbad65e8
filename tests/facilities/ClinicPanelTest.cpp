// The clinic panel's buttons: holding repeats a purchase and every repeat is
// on disk with the money it cost; a restart finds every level again.
#include <gtest/gtest.h>

#include <string>

#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "platform/ui/Widgets.h"
#include "tests/facilities/ClinicFarm.h"

namespace bc::testing {
namespace {

// Drives the clinic panel by button events and by direct purchase calls, then compares the live
// clinic with the save. The hold tests step frame by frame, because a repeat and its save must
// land in the same frame. The persistence tests buy first, copy the results into plain values,
// relaunch on the same save and compare again. A panel has to be opened before its buttons, rows
// or texts are used, and again after a reload.
struct HoldCase {
  const char* name;
  VetClinicPanel::Line line;
  const char* levelKey;
};

// Each case gets its own farm, so money and levels from one line can't affect the other.
TEST(ClinicHold, EveryRepeatIsSavedWithItsPriceAndTheReleaseClickBuysNothingMore) {
  const HoldCase cases[] = {{"care", VetClinicPanel::CareLine, keys::clinicCareLevel},
                            {"vet speed", VetClinicPanel::SpeedLine, keys::clinicSpeedLevel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClinicFarm f;
    f.giveMoney(1e6);
    f.openPanel();
    VetClinic& clinic = f.clinic();
    auto level = [&] { return c.line == VetClinicPanel::CareLine ? clinic.careLevel : clinic.speedLevel; };
    platform::Button* b = f.panel().lines[c.line].button;
    b->pointerDown();
    int steps = 0;
    std::int32_t last = level();
    for (int i = 0; i < 60; ++i) {
      f.frame();
      // Counts frames in which the level moved, not levels gained: a jump of two in one frame is
      // still one step.
      if (level() == last) continue;
      ++steps;
      last = level();
      // Mid-hold, as a crash would find it: the level and the money it cost.
      ASSERT_EQ(f.save().loadInt(c.levelKey), level());
      ASSERT_DOUBLE_EQ(moneyFromText(f.save().loadText(keys::money)), f.state().money());
      // A speed purchase changes two saved values, the level and the treatment seconds, so both
      // are checked in the same frame.
      if (c.line == VetClinicPanel::SpeedLine) {
        ASSERT_FLOAT_EQ(f.save().loadFloat(keys::clinicTreatmentSeconds), clinic.baseTreatmentSeconds);
      }
    }
    // 0.1 s before the first repeat, then one every 0.05 s (three frames).
    EXPECT_GE(steps, 15);
    // One second of holding less the first 0.1 s leaves 0.9 s, and 0.9 / 0.05 = 18 repeats; the
    // lower bound leaves room for frame rounding.
    EXPECT_LE(steps, 18);
    // Taken before the release, so a purchase made by either the pointer-up or the click that
    // follows it would show.
    const std::int32_t held = level();
    b->pointerUp();
    b->click();
    f.frame();
    EXPECT_EQ(level(), held) << "letting go bought another level";
    // A tap on its own buys one.
    b->pointerDown();
    // No frame runs between down and up, so no hold time builds up and the single level must come
    // from the click. It also shows that the swallowed click after a hold doesn't block the next
    // tap.
    b->pointerUp();
    b->click();
    f.frame();
    EXPECT_EQ(level(), held + 1);
    EXPECT_EQ(f.save().loadInt(c.levelKey), held + 1);
  }
}

TEST(ClinicHold, NothingRepeatsBeforeTheTutorialIsDone) {
  ClinicFarm f;
  // Overrides the 1 that the farm's build sets.
  f.state().guideDone = 0;
  f.giveMoney(1e6);
  f.openPanel();
  platform::Button* b = f.panel().lines[VetClinicPanel::CareLine].button;
  b->pointerDown();
  // Ten times the 0.1 s delay, so a working repeat would have shown by now.
  f.run(1);
  EXPECT_EQ(f.clinic().careLevel, 0);
  b->pointerUp();
}

TEST(ClinicPersistence, ARestartFindsEveryLevelRowAndTheMilestoneMoney) {
  // Care starts at 45 with its milestone row already at 2, so the four purchases below are enough
  // to cross 50.
  ClinicFarm f({.presetSave = [](platform::SaveStore& s) {
    s.saveInt(keys::clinicCareLevel, 45);
    s.saveInt(keys::clinicCareMilestoneRow, 2);
  }});
  f.giveMoney(1e7);
  f.openPanel();
  VetClinicPanel& p = f.panel();
  ASSERT_TRUE(p.buyQueue());
  ASSERT_TRUE(p.buyVet());
  ASSERT_TRUE(p.buySpeed());
  ASSERT_TRUE(p.buyCare());  // 46 + 1 + 2 + 2 = 51: past the mega milestone at 50
  ASSERT_EQ(p.megaRow, 2);
  VetClinic& c = f.clinic();
  // Copied by value, since the reload builds a new game and the clinic has to be looked up again.
  const auto care = c.careLevel, speed = c.speedLevel, queue = c.queueCapacity(), vets = c.vetCount;
  const float seconds = c.baseTreatmentSeconds;
  const double earns = c.earningsPerTreatment(), money = f.state().money();
  const std::int32_t crystals = f.state().crystal();

  f.reload();
  VetClinic& again = f.clinic();
  EXPECT_EQ(again.careLevel, care);
  EXPECT_EQ(again.speedLevel, speed);
  EXPECT_EQ(again.queueCapacity(), queue);
  EXPECT_EQ(again.vetCount, vets);
  EXPECT_FLOAT_EQ(again.baseTreatmentSeconds, seconds);
  EXPECT_DOUBLE_EQ(again.earningsPerTreatment(), earns);
  EXPECT_DOUBLE_EQ(f.state().money(), money);
  EXPECT_EQ(f.save().loadInt(keys::crystals), crystals);
  EXPECT_TRUE(again.vets[1]->activeSelf()) << "the second vet is at work again";
  EXPECT_FALSE(again.vets[2]->activeSelf());
  // Capacity 2 shows places 0 and 1; place 2 stays hidden.
  EXPECT_TRUE(f.floor().queuePlacesParent->child(1)->activeSelf());
  EXPECT_FALSE(f.floor().queuePlacesParent->child(2)->activeSelf());
  f.openPanel();
  EXPECT_EQ(f.panel().megaRow, 2);
  EXPECT_EQ(f.panel().careRow, 2);
  // The total counts care, speed, queue places and vets together, and the goal has moved from 50
  // to 100.
  EXPECT_EQ(f.panel().milestoneText->text, std::to_string(care + speed + queue + vets) + "/100");
  EXPECT_EQ(f.panel().lines[VetClinicPanel::VetLine].level->text, "2");
}

TEST(ClinicPersistence, ANewFarmStartsWithOneVetOnePlaceAndFortySeconds) {
  ClinicFarm f;
  VetClinic& c = f.clinic();
  EXPECT_EQ(c.careLevel, 0);
  EXPECT_EQ(c.speedLevel, 0);
  EXPECT_EQ(c.queueCapacity(), 1);
  EXPECT_EQ(c.vetCount, 1);
  EXPECT_FLOAT_EQ(c.treatmentSeconds(), 40);
  EXPECT_TRUE(c.vets[0]->activeSelf());
  EXPECT_FALSE(c.vets[1]->activeSelf());
  // Placeholders mirror the vets: hidden where a vet works, shown where one is still to be hired.
  EXPECT_FALSE(c.vetPlaceholders->child(0)->activeSelf());
  EXPECT_TRUE(c.vetPlaceholders->child(1)->activeSelf());
  f.openPanel();
  // No care or speed levels, but the first queue place and the first vet count: 0 + 0 + 1 + 1 = 2.
  EXPECT_EQ(f.panel().milestoneText->text, "2/50");
  EXPECT_NE(f.panel().processText->text.find("40.00/Seconds"), std::string::npos) << f.panel().processText->text;
}

}  // namespace
}  // namespace bc::testing
