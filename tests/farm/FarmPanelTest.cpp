/*
 * Exercises the farm panel: upgrade prices, purchases and their caps, milestones, saving and label
 * texts. A purchase compares money with the price worked out from the current age, levels and crew
 * counts, then changes the shared farm values and marks the panel as unsaved. Hires are also
 * written at once, while the other levels wait for the panel to close or the game to pause or
 * quit. Irrigation and warehouse levels together count towards the milestones, which open fields
 * and grant free steps. Reloading the farm then shows what really reached the save.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "tests/farm/FarmTestFarm.h"

namespace bc::testing {
namespace {

using UpgradeRow = FarmPanel::UpgradeRow;

// A farm whose next milestone is far away, so purchases show only their own effect.
FarmTestFarm::Options noMilestone() {
  // Without this the first irrigation purchase would reach a milestone and add free steps, as the
  // milestone test below shows.
  return {.beforeBuild = [](Game& g) { g.save().saveInt("AktifMilestoneMegaUpgradeTarla", 100000); }};
}

TEST(FarmPanelPrices, EachUpgradeIsPricedFromAgeCountsAndCrews) {
  struct Case {
    // Irrigation costs 40 * age + 2 * level and the warehouse 30 * age + 2 * level, so the second
    // row gives 120 + 20 = 140 and 90 + 14 = 104. A hire costs 150 * age * crew * 10, here 150 * 3
    // * 4 * 10 = 18000 for carriers and 0 for a crew of none. Strength costs 60 * age + 13 *
    // perTrip, here 180 + 455 = 635.
    std::int32_t age, irrigations, warehouses, farmers, carriers, perTrip;
    double irrigation, warehouse, farmer, carrier, strength;
  } cases[] = {
      // Base prices 40, 30, 150, 150, 60.
      {1, 1, 1, 1, 1, 20, 42, 32, 1500, 1500, 320},
      {3, 10, 7, 0, 4, 35, 140, 104, 0, 18000, 635},
      {7, 1200, 30000, 20, 19, 200, 2680, 60210, 210000, 199500, 3020},
  };
  FarmTestFarm f;
  FarmPanel& ui = f.openPanel();
  // Prices are worked out at each call from these fields, so one panel serves all the rows without
  // a purchase or a frame.
  for (const Case& c : cases) {
    f.state().currentAge = c.age;
    ui.irrigationLevel = c.irrigations;
    ui.warehouseLevel = c.warehouses;
    f.shared().farmerCount = c.farmers;
    f.shared().carrierCount = c.carriers;
    f.shared().balesPerTrip = c.perTrip;
    EXPECT_DOUBLE_EQ(ui.upgradePrice(FarmPanel::IrrigationRow), c.irrigation) << c.age;
    EXPECT_DOUBLE_EQ(ui.upgradePrice(FarmPanel::WarehouseRow), c.warehouse) << c.age;
    EXPECT_DOUBLE_EQ(ui.upgradePrice(FarmPanel::FarmerRow), c.farmer) << c.age;
    EXPECT_DOUBLE_EQ(ui.upgradePrice(FarmPanel::CarrierRow), c.carrier) << c.age;
    EXPECT_DOUBLE_EQ(ui.upgradePrice(FarmPanel::StrengthRow), c.strength) << c.age;
  }
}

TEST(FarmPanelPrices, LabelsShowTheCoinAndShortScaleText) {
  FarmTestFarm f;
  FarmPanel& ui = f.openPanel();
  EXPECT_EQ(ui.upgradeRows[FarmPanel::FarmerRow].price->text, "<sprite index=0 tint=1>1,500");
  ui.farmerBasePrice = 250'000;  // 250,000 x 1 x 1 x 10
  // The label keeps its old text when the base price is changed by hand, so it is redrawn here
  // explicitly.
  ui.refreshPrices();
  EXPECT_EQ(ui.upgradeRows[FarmPanel::FarmerRow].price->text, "<sprite index=0 tint=1>2.5 M");
}

TEST(FarmPanelPurchases, EachPurchasePaysItsPriceAndAppliesItsEffect) {
  struct Case {
    const char* op;
    UpgradeRow row;
    std::function<double(FarmTestFarm&)> measure;  // the value the purchase raises
    double after;
    const char* savedKey;  // written at once, or null
  };
  // The growth time after a purchase is 60 - 0.05 * level, so going from level 1 to 2 gives 59.9.
  // The other four rows each rise by one.
  const std::vector<Case> cases = {
      {"SepetyenilemeUPG", FarmPanel::IrrigationRow,
       [](FarmTestFarm& f) { return f.barn().baseGrowSeconds; }, 60.0f - 0.05f * 2, nullptr},
      {"SepetsatinalUPG", FarmPanel::WarehouseRow,
       [](FarmTestFarm& f) { return f.shared().baleCapacity; }, 101, nullptr},
      {"FarmerHire", FarmPanel::FarmerRow,
       [](FarmTestFarm& f) { return f.activeChildren("Bolum1/Ciftciler"); }, 2, "TarlaFarmerSayisi"},
      {"CalisanHire", FarmPanel::CarrierRow,
       [](FarmTestFarm& f) { return f.activeChildren("Bolum1/Tasiyicilar"); }, 2, "TarlaCalisanSayisi"},
      {"TekSeferdeTasinanYemek", FarmPanel::StrengthRow,
       [](FarmTestFarm& f) { return f.shared().balesPerTrip; }, 21, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    FarmTestFarm f(noMilestone());
    FarmPanel& ui = f.openPanel();
    // Read before buying, because the purchase itself raises the next price.
    const double price = ui.upgradePrice(c.row);
    const double before = c.measure(f);
    // A cent short buys nothing.
    f.giveMoney(price - 0.01);
    f->operations().invoke(f.panelObject(), std::string("AlisverisSepetiUi::") + c.op, {});
    EXPECT_EQ(c.measure(f), before);
    // Adds the missing cent to the money that the refused purchase left in place, which also
    // proves that the refusal took nothing.
    f.giveMoney(0.01);
    f->operations().invoke(f.panelObject(), std::string("AlisverisSepetiUi::") + c.op, {});
    EXPECT_NEAR(c.measure(f), c.after, 1e-5);
    // The price was paid in as price - 0.01 and then 0.01, so rounding may leave a tiny remainder.
    EXPECT_NEAR(f.state().money(), 0.0, 1e-9);
    EXPECT_TRUE(ui.hasUnsavedPurchases());
    // Only the two hires name a key. Their new count of 2 is saved immediately, yet the panel
    // still reports unsaved purchases.
    if (c.savedKey) {
      EXPECT_EQ(f.save().loadInt(c.savedKey), 2);
    }
  }
}

TEST(FarmPanelPurchases, CapsShowMaxRefuseTheButtonAndBuyNothing) {
  FarmTestFarm f({.beforeBuild = [](Game& g) {
    auto& s = g.save();
    s.saveInt("AktifMilestoneMegaUpgradeTarla", 100000);
    // One step below the cap of 1200, so the test sees both the last purchase and the refusal
    // after it.
    s.saveInt("sepetyenilemeupgsayisi", 1199);
    s.saveInt("sepetsatinalupgsayisi", 30000);
    s.saveInt("TarlaFarmerSayisi", 20);
    s.saveInt("TarlaCalisanSayisi", 20);
    s.saveInt("TekSeferdeTasinanYemek", 190);  // 200 in hand
  }});
  FarmPanel& ui = f.openPanel();
  f.giveMoney(1e9);
  ui.upgradeIrrigation();  // the last irrigation step
  EXPECT_EQ(ui.irrigationLevel, 1200);
  EXPECT_FLOAT_EQ(f.barn().baseGrowSeconds, 0.0f);
  // The base time has reached zero, but the effective time keeps its floor of one second.
  EXPECT_FLOAT_EQ(f.barn().growSeconds(), 1.0f);
  const double balance = f.state().money();
  ui.upgradeIrrigation();
  ui.upgradeWarehouse();
  ui.hireFarmer();
  ui.hireCarrier();
  ui.buyStrength();
  f.frame();
  // Exact equality is fine here: refused purchases must not touch the money at all.
  EXPECT_EQ(f.state().money(), balance);
  EXPECT_EQ(ui.irrigationLevel, 1200);
  EXPECT_EQ(ui.warehouseLevel, 30000);
  EXPECT_EQ(f.shared().farmerCount, 20);
  EXPECT_EQ(f.shared().balesPerTrip, 200);
  for (const auto& row : ui.upgradeRows) {
    EXPECT_EQ(row.price->text, "MAX");
    EXPECT_FALSE(row.button->interactable);
  }
}

TEST(FarmPanelPurchases, ButtonsAreInteractableOnlyWhenAffordable) {
  FarmTestFarm f;
  FarmPanel& ui = f.openPanel();
  // Exactly the irrigation price, so this also checks that having just enough counts as
  // affordable.
  f.giveMoney(42);  // irrigation 42, warehouse 32, crews 1500, strength 320
  f.frame();
  EXPECT_TRUE(ui.upgradeRows[FarmPanel::IrrigationRow].button->interactable);
  EXPECT_TRUE(ui.upgradeRows[FarmPanel::WarehouseRow].button->interactable);
  EXPECT_FALSE(ui.upgradeRows[FarmPanel::FarmerRow].button->interactable);
  EXPECT_FALSE(ui.upgradeRows[FarmPanel::StrengthRow].button->interactable);
  // Dropping to 41 falls below the price of 42; the button follows on the next frame.
  f->balances().spendMoney(1);
  f.frame();
  EXPECT_FALSE(ui.upgradeRows[FarmPanel::IrrigationRow].button->interactable);
}

TEST(FarmMilestone, TheFirstPurchaseOfAFreshGameOpensTheFourthField) {
  FarmTestFarm f;
  FarmPanel& ui = f.openPanel();
  f.giveMoney(1000);
  // The click raises irrigation from 1 to 2. The milestone it reaches then adds a free step to
  // irrigation and to the warehouse, ending at 3 and 2.
  f->findPath("TarlaCanvas/FarmPanel/Yenileme/Button")->getComponent<platform::Button>()->click();
  EXPECT_EQ(f.shared().openFieldCount, 4);
  EXPECT_EQ(f.save().loadInt("TarlaSayisi"), 4);
  EXPECT_EQ(f.activeChildren("Bolum1/Tarlalar"), 4);
  EXPECT_EQ(ui.irrigationLevel, 3);
  EXPECT_EQ(ui.warehouseLevel, 2);
  EXPECT_EQ(f.save().loadInt("AktifMilestoneMegaUpgradeTarla"), 36);
  EXPECT_EQ(f.save().loadInt("AktifSatirMilestoneMegaUpgradeTarla"), 2);
  EXPECT_EQ(ui.milestoneText->text, "5/36");
  // The slider runs one lower than the label at both ends: 36 - 1 = 35 and 5 - 1 = 4.
  EXPECT_FLOAT_EQ(ui.milestoneSlider->maxValue, 35);
  EXPECT_FLOAT_EQ(ui.milestoneSlider->value(), 4);
}

TEST(FarmMilestone, ThresholdsStepByThirtyFiveAndFieldsStopAtTheFieldObjects) {
  FarmTestFarm f;
  FarmPanel& ui = f.openPanel();
  // Plenty for 600 purchases, so none is refused and the level total at the end can be exact.
  f.giveMoney(1e9);
  const int fieldObjects = static_cast<int>(f.fields().childCount());
  std::vector<int> thresholds;
  int last = ui.nextMilestoneAt;
  for (int i = 0; i < 600; ++i) {
    // Alternating keeps irrigation well below its cap of 1200, where a refused purchase would
    // spoil the count.
    if (i % 2) ui.upgradeWarehouse();
    else ui.upgradeIrrigation();
    if (ui.nextMilestoneAt != last) thresholds.push_back(last = ui.nextMilestoneAt);
  }
  ASSERT_GE(thresholds.size(), 4u);
  EXPECT_EQ(std::vector<int>(thresholds.begin(), thresholds.begin() + 4), (std::vector<int>{36, 71, 106, 141}));
  const int milestones = static_cast<int>(thresholds.size());
  EXPECT_EQ(ui.milestoneRow, 1 + milestones);
  // Milestones go on after the last field is open, so the field count is capped while milestoneRow
  // keeps rising.
  EXPECT_EQ(f.shared().openFieldCount, std::min(3 + milestones, fieldObjects));
  EXPECT_EQ(f.activeChildren("Bolum1/Tarlalar"), f.shared().openFieldCount);
  // 600 purchases and two free steps per milestone.
  EXPECT_EQ(ui.irrigationLevel + ui.warehouseLevel, 2 + 600 + 2 * milestones);
}

TEST(FarmPanelSave, ClosingSavesWhatWasBoughtAndAReloadKeepsIt) {
  FarmTestFarm f(noMilestone());
  FarmPanel& ui = f.openPanel();
  // Set by hand because openPanel stands in for the tap; closing has to clear it again.
  f.state().panelOpen = true;
  f.giveMoney(10000);
  ui.upgradeIrrigation();
  ui.upgradeWarehouse();
  ui.buyStrength();
  const double balance = f.state().money();
  f->operations().invoke(f.panelObject(), "AlisverisSepetiUi::KameraDuzelt", {});
  // The close animation starts at once, while the panel object is switched off a moment later.
  EXPECT_TRUE(ui.animator->getBool("close"));
  f.run(0.1);
  EXPECT_FALSE(f.panelObject().activeSelf());
  EXPECT_FALSE(f.state().panelOpen);
  EXPECT_FALSE(ui.hasUnsavedPurchases());

  // The first pass checks what closing saved. The second checks what a session saves when it
  // loaded the values and bought nothing.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    f.reload();
    EXPECT_EQ(f.shared().baleCapacity, 101);
    EXPECT_FLOAT_EQ(f.barn().baseGrowSeconds, 60.0f - 0.05f * 2);
    // The per-trip value does not creep up with each session that saves.
    EXPECT_EQ(f.shared().balesPerTrip, 21);
    // The save holds the value less ten, 21 - 10 = 11. Loading adds the ten and saving must take
    // it off again, or each session would gain ten.
    EXPECT_EQ(f.save().loadInt("TekSeferdeTasinanYemek"), 11);
    EXPECT_EQ(f.save().loadText("Para"), std::to_string(static_cast<long long>(balance)));
    FarmPanel& again = f.openPanel();
    EXPECT_EQ(again.irrigationLevel, 2);
    EXPECT_EQ(again.warehouseLevel, 2);
    again.savePurchases();
  }
}

TEST(FarmPanelSave, GoingToTheBackgroundWithUnsavedPurchasesSavesThem) {
  for (bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "pause");
    FarmTestFarm f(noMilestone());
    FarmPanel& ui = f.openPanel();
    f.giveMoney(100);
    // The panel stays open, so the pause or quit notice is the only thing that can trigger the
    // save.
    ui.upgradeWarehouse();
    if (quit) f->notifyQuit();
    else f->notifyPause(true);
    EXPECT_FALSE(ui.hasUnsavedPurchases());
    f.reload();
    EXPECT_EQ(f.shared().baleCapacity, 101);
    EXPECT_EQ(f.save().loadInt("sepetsatinalupgsayisi"), 2);
  }
}

TEST(FarmPanelTexts, StatLinesAndRowTextsComeFromTheTables) {
  FarmTestFarm f;
  FarmPanel& ui = f.openPanel();
  // The stat lines are filled in during a frame, so one has to run before they are read.
  f.frame();
  EXPECT_EQ(ui.processText->text, "Process Time : <sprite index=0 tint=1><color=#FF8732><b>60.00 sec</b></color>");
  EXPECT_EQ(ui.capacityText->text, "Capacity : <sprite index=0 tint=1><color=#3E9CFF><b>25/100</b></color>");
  EXPECT_EQ(ui.farmersText->text, "Farmers : <sprite index=0 tint=1><color=#73CEFF><b>1</b></color>");
  EXPECT_EQ(ui.carriersText->text, "Carriers : <sprite index=0 tint=1><color=#FFC0AD><b>1</b></color>");
  EXPECT_EQ(ui.strengthText->text, "Strength : <sprite index=0 tint=1><color=#FF544A><b>20</b></color>");
  EXPECT_EQ(ui.fieldsText->text, "Fields : <sprite index=0 tint=1><color=#D7FF9C><b>3</b></color>");
  EXPECT_EQ(ui.upgradeRows[FarmPanel::IrrigationRow].step->text, "+0.05/sec");
  EXPECT_EQ(ui.upgradeRows[FarmPanel::WarehouseRow].step->text, "+1 Capacity");
  EXPECT_EQ(ui.upgradeRows[FarmPanel::FarmerRow].step->text, "+1 Worker");
  EXPECT_EQ(ui.upgradeRows[FarmPanel::StrengthRow].step->text, "+1 Strength");
  EXPECT_EQ(ui.upgradeRows[FarmPanel::CarrierRow].title->text, "HIRE A CARRIER");
  EXPECT_EQ(ui.newFieldLine->getComponent<platform::Text>()->text, "+1 New Field");
  // With the speed boost the shown time is the boosted one, divided once.
  f.state().permanentSpeed = 10;
  // Ten percent off 60 seconds leaves 54, and the boost of 10 makes it 5.40. Dividing twice would
  // show 0.54.
  f.state().speedBoost = 10;
  f.frame();
  EXPECT_EQ(ui.processText->text, "Process Time : <sprite index=0 tint=1><color=#FF8732><b>5.40 sec</b></color>");
  // Written directly to the shared count, without opening field objects, because the line is
  // hidden on the strength of that number.
  f.shared().openFieldCount = 45;
  f.frame();
  EXPECT_FALSE(ui.newFieldLine->activeSelf());
}

}  // namespace
}  // namespace bc::testing
