// What a treatment takes and earns, what each line of the clinic panel
// costs, its milestones and its limits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/SaveKeys.h"
#include "platform/ui/Widgets.h"
#include "tests/facilities/ClinicFarm.h"

namespace bc::testing {
namespace {

// One row of inputs for the treatment time and the seconds expected from them. permanent is a
// percentage taken off the time and boost is a divisor, so 0 and 1 mean no bonus: 40 s with 50
// permanent gives 20, and 40 s with boost 10 gives 4.
struct TimeCase {
  const char* name;
  float base;
  float permanent;
  std::int32_t boost;
  float seconds;
};

// The floor of 0.7 s applies to the result after the bonuses, not just to the base time: 5 s with
// boost 10 would be 0.5 and comes out as 0.7. The 2.5 s row is 40 s less 750 steps of 0.05 s.
TEST(ClinicEconomy, TreatmentTimeFollowsSpeedBonusesAndNeverDropsBelowTheFloor) {
  const TimeCase cases[] = {
      {"a new farm", 40, 0, 1, 40},
      {"after 750 speed levels", 2.5f, 0, 1, 2.5f},
      {"speed boost", 40, 0, 10, 4},
      {"permanent speed bonus", 40, 50, 1, 20},
      {"boost past the floor", 5, 0, 10, 0.7f},
      {"both at the floor", 0.7f, 50, 10, 0.7f},
  };
  ClinicFarm f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One farm serves all rows, so each row has to write all three inputs; one left out would
    // carry over from the row before.
    f.clinic().baseTreatmentSeconds = c.base;
    f.state().permanentSpeed = c.permanent;
    f.state().speedBoost = c.boost;
    EXPECT_FLOAT_EQ(f.clinic().treatmentSeconds(), c.seconds);
  }
}

// One row of inputs for the earnings of a treatment. As in the time table, boost 1 and permanent 0
// leave the amount as it is, but here boost multiplies and permanent is a percentage added.
struct EarnCase {
  const char* name;
  std::int32_t care;
  float ageMultiplier;
  double milestoneMoney;
  std::int32_t boost;
  float permanent;
  double earns;
};

// The sum is milestone money plus 5 x care x age multiplier, times the boost, plus 10 x age
// multiplier, and the permanent bonus then raises the whole. The age part stays outside the boost:
// the second row is (10 + 45) x 2 + 30 = 140, not 170. The third is 190 x 1.5 = 285.
TEST(ClinicEconomy, EarningsPerTreatmentFollowCareAgeMilestonesAndBonuses) {
  // 5 a care level in the first farm's layout.
  const EarnCase cases[] = {
      {"a new farm: the milestone money and ten for the age", 0, 1, 10, 1, 0, 20},
      {"care levels in the second age, earnings boost", 3, 3, 10, 2, 0, (10 + 5 * 3 * 3) * 2 + 30},
      {"permanent bonus on everything", 10, 1, 130, 1, 50, (130 + 50 + 10) * 1.5},
  };
  ClinicFarm f;
  // The expected amounts in the table are worked out with 5 a care level, so a different layout
  // value stops the test here instead of failing row after row.
  ASSERT_DOUBLE_EQ(f.clinic().earningsPerCareLevel, 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f.clinic().careLevel = c.care;
    f.clinic().milestoneEarnings = c.milestoneMoney;
    f.state().ageMultiplier = c.ageMultiplier;
    f.state().earningsBoost = c.boost;
    f.state().permanentEarnings = c.permanent;
    EXPECT_DOUBLE_EQ(f.clinic().earningsPerTreatment(), c.earns);
  }
}

TEST(ClinicEconomy, EarningATreatmentSavesMoneyEarnedTotalAndReputationTogether) {
  ClinicFarm f;
  f.giveMoney(100);
  const double rep = f.state().reputation();
  int heard = 0;
  double heardAmount = 0;
  // The handle has to stay in a variable for the whole test: a subscription ends when its handle
  // is destroyed, and heard would then stay 0.
  auto sub = f.game().events().subscribe<TreatmentPaid>([&](const TreatmentPaid& e) {
    ++heard;
    heardAmount = e.amount;
  });
  const double amount = f.clinic().earnTreatment(3);
  EXPECT_DOUBLE_EQ(amount, 20);
  EXPECT_EQ(heard, 1);
  EXPECT_DOUBLE_EQ(heardAmount, 20);
  EXPECT_DOUBLE_EQ(f.state().money(), 120);
  // The save is read straight after earnTreatment, with no frame run in between, so the call
  // itself must write the balance, the total earned and the reputation. They are stored as text,
  // hence the stod.
  EXPECT_DOUBLE_EQ(std::stod(f.save().loadText(keys::money)), 120);
  EXPECT_DOUBLE_EQ(std::stod(f.save().loadText(keys::totalMoneyEarned)), f.state().totalMoneyEarned);
  EXPECT_DOUBLE_EQ(f.state().totalMoneyEarned, 20);
  EXPECT_DOUBLE_EQ(f.state().reputation() - rep, 10);
  EXPECT_DOUBLE_EQ(std::stod(f.save().loadText(keys::reputation)), f.state().reputation());
}

TEST(ClinicPrices, LinesGrowByTheWidenedFloatBases) {
  // These are the floats 1.02f and 1.56f widened to double. The prices must grow by exactly these
  // values: over 200 levels at 45 x 3, the double 1.02 gives a price about 0.03 higher.
  const double b102 = 1.0199999809265137, b156 = 1.559999942779541;
  // The level counts twice, as the exponent and as a plain addend, and the last argument is added
  // on top: 30 x 1 x 1.02^0 + 0 + 1 = 31.
  EXPECT_DOUBLE_EQ(VetClinic::levelPrice(30, 1, 0, 1), 31);
  EXPECT_DOUBLE_EQ(VetClinic::levelPrice(30, 2, 10, 1), 30 * 2 * std::pow(b102, 10) + 10 + 1);
  EXPECT_DOUBLE_EQ(VetClinic::levelPrice(45, 3, 200, 7), 45 * 3 * std::pow(b102, 200) + 200 + 7);
  // The exponent is three times the last argument, so each further vet multiplies the price by
  // 1.56 cubed, about 3.8.
  EXPECT_DOUBLE_EQ(VetClinic::vetPriceFor(20, 1, 1), 20 * std::pow(b156, 3) * 8);
  EXPECT_DOUBLE_EQ(VetClinic::vetPriceFor(20, 4, 4), 20 * 4 * std::pow(b156, 12) * 8);
  // 1.02 as a double would be off by more than rounding after 200 levels.
  EXPECT_GT(std::abs(VetClinic::levelPrice(45, 3, 200, 7) - (45 * 3 * std::pow(1.02, 200) + 207)), 1e-6);
  EXPECT_DOUBLE_EQ(VetClinic::queuePriceFor(150, 2, 10), 150 * 2 + 3200);
}

// Age and age multiplier differ here, 2 and 3, so that swapping them shows. The multiplier scales
// the layout's base by 3 x 0.5 = 1.5, while the age enters the price formula as the plain factor
// 2.
TEST(ClinicPrices, TheFarmScalesItsBasePricesByHalfTheAgeMultiplierOnce) {
  ClinicFarm f({.age = 2, .ageMultiplier = 3, .presetSave = [](platform::SaveStore& s) {
                  s.saveInt(keys::clinicQueueCapacity, 10);
                }});
  const auto& layout = f.layout["clinic"];
  auto base = [&](const char* key) { return layout[key].get<double>() * 1.5; };  // 3 x 0.5
  VetClinicPanel& p = f.panel();
  EXPECT_DOUBLE_EQ(p.linePrice(VetClinicPanel::CareLine), base("careBase") * 2 + 0 + 1);
  EXPECT_DOUBLE_EQ(p.linePrice(VetClinicPanel::SpeedLine), base("speedBase") * 2 + 0 + 1);
  EXPECT_DOUBLE_EQ(p.linePrice(VetClinicPanel::QueueLine), base("queueBase") * 2 + 3200);
  EXPECT_DOUBLE_EQ(p.linePrice(VetClinicPanel::VetLine), base("vetBase") * 2 * std::pow(1.559999942779541, 3) * 8);
  // Running on for a second gives a repeated scaling the chance to show: a second pass would
  // multiply the base by 1.5 again.
  f.run(1);
  EXPECT_DOUBLE_EQ(p.linePrice(VetClinicPanel::QueueLine), base("queueBase") * 2 + 3200) << "scaled once, not every start";
}

// The milestone fires when the level goes past the threshold, not when it reaches it. Buying at 30
// gives 31, and the bonus of two makes 33; 27 more purchases stop at exactly 60 without a bonus,
// and the next goes to 61 and then 63.
TEST(ClinicMilestones, TheThirtyFirstCarePurchaseAddsTwoLevelsAndMovesTheNextToSixty) {
  ClinicFarm f({.presetSave = [](platform::SaveStore& s) { s.saveInt(keys::clinicCareLevel, 30); }});
  f.giveMoney(1e6);
  VetClinicPanel& p = f.panel();
  ASSERT_TRUE(p.buyCare());
  EXPECT_EQ(f.clinic().careLevel, 33);
  EXPECT_EQ(p.careRow, 2);
  EXPECT_EQ(p.careThreshold, 60);
  EXPECT_EQ(f.save().loadInt(keys::clinicCareLevel), 33);
  EXPECT_EQ(f.save().loadInt(keys::clinicCareMilestoneRow), 2);
  // No second bonus until the level passes 60.
  for (int i = 0; i < 27; ++i) ASSERT_TRUE(p.buyCare());
  EXPECT_EQ(f.clinic().careLevel, 60);
  ASSERT_TRUE(p.buyCare());
  EXPECT_EQ(f.clinic().careLevel, 63);
  EXPECT_EQ(p.careThreshold, 90);
}

// A speed level is worth 0.05 s, so the preset 38.5 s matches level 30: 40 - 30 x 0.05. The two
// bonus levels shorten the time just as the bought one does, which makes 0.15 s in all.
TEST(ClinicMilestones, TheThirtyFirstSpeedPurchaseTakesThreeStepsOffTheTime) {
  ClinicFarm f({.presetSave = [](platform::SaveStore& s) {
    s.saveInt(keys::clinicSpeedLevel, 30);
    s.saveFloat(keys::clinicTreatmentSeconds, 38.5f);
  }});
  f.giveMoney(1e6);
  VetClinicPanel& p = f.panel();
  ASSERT_TRUE(p.buySpeed());
  EXPECT_EQ(f.clinic().speedLevel, 33);
  EXPECT_FLOAT_EQ(f.clinic().baseTreatmentSeconds, 38.5f - 0.15f);
  EXPECT_EQ(f.save().loadInt(keys::clinicSpeedLevel), 33);
  EXPECT_FLOAT_EQ(f.save().loadFloat(keys::clinicTreatmentSeconds), f.clinic().baseTreatmentSeconds);
  EXPECT_EQ(f.save().loadInt(keys::clinicSpeedMilestoneRow), 2);
}

// Unlike the care milestone, this one fires on reaching its threshold: the step from 49 to 50 is
// enough. The reward uses the row just entered, so row 2 adds 40 x 2 = 80 and row 3 adds 120.
TEST(ClinicMilestones, TheMegaMilestoneAddsFortyTimesTheRowAndOneCrystal) {
  // 47 care (its own milestone already passed) + 1 vet + 1 queue place = 49.
  ClinicFarm f({.presetSave = [](platform::SaveStore& s) {
    s.saveInt(keys::clinicCareLevel, 47);
    s.saveInt(keys::clinicCareMilestoneRow, 2);
  }});
  f.giveMoney(1e6);
  VetClinicPanel& p = f.panel();
  f.openPanel();
  ASSERT_EQ(f.clinic().totalLevels, 49);
  const double before = f.clinic().earningsPerTreatment();
  const std::int32_t crystals = f.state().crystal();
  // A queue place brings the total to 50 without changing the care level, so the whole rise in
  // earnings comes from the milestone. A care purchase would add its own 5 a level to the
  // difference.
  ASSERT_TRUE(p.buyQueue());
  EXPECT_EQ(f.clinic().totalLevels, 50);
  EXPECT_EQ(p.megaRow, 2);
  EXPECT_EQ(p.megaThreshold, 100);
  EXPECT_DOUBLE_EQ(f.clinic().earningsPerTreatment() - before, 80);
  EXPECT_EQ(f.state().crystal(), crystals + 1);
  EXPECT_EQ(f.save().loadInt(keys::crystals), f.state().crystal());
  EXPECT_EQ(f.save().loadInt(keys::clinicMilestoneRow), 2);
  EXPECT_DOUBLE_EQ(std::stod(f.save().loadText(keys::clinicMilestoneEarnings)), 10 + 80);
  EXPECT_EQ(p.milestoneText->text, "50/100");
  EXPECT_EQ(p.milestoneReward->text, "+120");
  // The next one, at 100 levels, adds 120.
  while (f.clinic().totalLevels < 99) ASSERT_TRUE(p.buyCare());
  // The loop above watches the total instead of counting purchases, because care passes 60 and 90
  // on the way and gains two extra levels each time. This purchase is the one that reaches 100.
  ASSERT_TRUE(p.buyCare());
  EXPECT_EQ(p.megaRow, 3);
  EXPECT_DOUBLE_EQ(f.clinic().milestoneEarnings, 10 + 80 + 120);
  EXPECT_EQ(f.state().crystal(), crystals + 2);
}

// One panel line at or near its limit. preset fills the save the farm is built with, tweak changes
// the running farm, and open says whether the line should still sell.
struct LimitCase {
  const char* name;
  VetClinicPanel::Line line;
  std::function<void(platform::SaveStore&)> preset;
  std::function<void(ClinicFarm&)> tweak;
  bool open;
};

// A speed step is refused when it would end below 0.7 s: from 0.74 it would reach 0.69, while from
// 0.75 it lands on 0.70 and is still sold. The level limit of 2000 closes the line on its own,
// whatever the time.
TEST(ClinicLimits, LinesShowMaxAtTheirLimitsAndBuyNothingThere) {
  using L = VetClinicPanel::Line;
  const LimitCase cases[] = {
      {"care at 2410", L::CareLine, [](auto& s) { s.saveInt(keys::clinicCareLevel, 2410); }, {}, false},
      {"care below", L::CareLine, [](auto& s) { s.saveInt(keys::clinicCareLevel, 2409); }, {}, true},
      {"speed: one more step would pass 0.7 s", L::SpeedLine,
       [](auto& s) { s.saveFloat(keys::clinicTreatmentSeconds, 0.74f); }, {}, false},
      {"speed: one step left", L::SpeedLine, [](auto& s) { s.saveFloat(keys::clinicTreatmentSeconds, 0.75f); }, {},
       true},
      {"speed at level 2000", L::SpeedLine, [](auto& s) { s.saveInt(keys::clinicSpeedLevel, 2000); }, {}, false},
      {"a speed boost does not make the line MAX", L::SpeedLine, {},
       [](ClinicFarm& f) { f.state().speedBoost = 10; }, true},
      {"queue at 30", L::QueueLine, [](auto& s) { s.saveInt(keys::clinicQueueCapacity, 30); }, {}, false},
      {"five vets", L::VetLine, [](auto& s) { s.saveInt(keys::clinicVetCount, 5); }, {}, false},
      {"four vets", L::VetLine, [](auto& s) { s.saveInt(keys::clinicVetCount, 4); }, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ClinicFarm f({.presetSave = c.preset});
    // Rows without a tweak hold an empty std::function, and calling one throws
    // std::bad_function_call.
    if (c.tweak) c.tweak(f);
    // Care level 2409 costs about 1e22; a price so far below the balance
    // would not show in it.
    f.giveMoney(c.line == L::CareLine ? 1e30 : 1e7);
    f.openPanel();
    VetClinicPanel& p = f.panel();
    const auto& w = p.lines[c.line];
    // A button is also closed when the money is short, so the balance given above must cover the
    // price for this check to speak about the limit.
    EXPECT_EQ(w.button->interactable, c.open);
    EXPECT_EQ(w.price->text == "MAX", !c.open) << w.price->text;
    const double money = f.state().money();
    // The purchase is tried even when the button is closed, so the buy methods have to refuse at
    // the limit themselves.
    const bool bought = c.line == L::CareLine    ? p.buyCare()
                        : c.line == L::SpeedLine ? p.buySpeed()
                        : c.line == L::QueueLine ? p.buyQueue()
                                                 : p.buyVet();
    EXPECT_EQ(bought, c.open);
    EXPECT_EQ(f.state().money() < money, c.open);
    // This comparison has no tolerance: a float subtraction that landed a hair under 0.7f would
    // fail it.
    EXPECT_GE(f.clinic().baseTreatmentSeconds, 0.7f);
  }
}

// The bought step takes 0.75 s to 0.70, and the two bonus levels would take it on to 0.60. The
// time stays at 0.7, but the levels are still counted, from 30 to 33.
TEST(ClinicLimits, TheLastSpeedStepAndItsMilestoneStopAtTheFloor) {
  ClinicFarm f({.presetSave = [](platform::SaveStore& s) {
    s.saveInt(keys::clinicSpeedLevel, 30);
    s.saveFloat(keys::clinicTreatmentSeconds, 0.75f);
  }});
  f.giveMoney(1e6);
  f.openPanel();
  ASSERT_TRUE(f.panel().buySpeed());
  EXPECT_EQ(f.clinic().speedLevel, 33);
  EXPECT_FLOAT_EQ(f.clinic().baseTreatmentSeconds, 0.7f);
  EXPECT_FLOAT_EQ(f.save().loadFloat(keys::clinicTreatmentSeconds), 0.7f);
  // The price text is read after a frame, which gives the panel time to show the new state.
  f.frame();
  EXPECT_EQ(f.panel().lines[VetClinicPanel::SpeedLine].price->text, "MAX");
  EXPECT_FALSE(f.panel().buySpeed());
}

// A balance equal to the price is enough: one coin short is refused, and the one coin added then
// allows the purchase and leaves exactly 0.
TEST(ClinicLimits, APurchaseWithoutTheMoneyChangesNothing) {
  ClinicFarm f;
  const double price = f.panel().linePrice(VetClinicPanel::CareLine);
  f.giveMoney(price - 1);
  f.openPanel();
  VetClinicPanel& p = f.panel();
  EXPECT_FALSE(p.lines[VetClinicPanel::CareLine].button->interactable);
  EXPECT_FALSE(p.buyCare());
  EXPECT_EQ(f.clinic().careLevel, 0);
  EXPECT_DOUBLE_EQ(f.state().money(), price - 1);
  f.giveMoney(1);
  f.frame();
  EXPECT_TRUE(p.lines[VetClinicPanel::CareLine].button->interactable);
  EXPECT_TRUE(p.buyCare());
  EXPECT_DOUBLE_EQ(f.state().money(), 0);
}

}  // namespace
}  // namespace bc::testing
