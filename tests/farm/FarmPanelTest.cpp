#include <gtest/gtest.h>

#include <vector>

#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "tests/farm/FarmTestFarm.h"

namespace bc::testing {
namespace {

using Satir = AlisverisSepetiUi::Satir;

// A farm whose next milestone is far away, so purchases show only their own effect.
FarmTestFarm::Options noMilestone() {
  return {.beforeBuild = [](Game& g) { g.save().saveInt("AktifMilestoneMegaUpgradeTarla", 100000); }};
}

TEST(FarmPanelPrices, EachUpgradeIsPricedFromAgeCountsAndCrews) {
  struct Case {
    std::int32_t age, yenileme, satinal, farmers, carriers, guc;
    double irrigation, warehouse, farmer, carrier, strength;
  } cases[] = {
      // Base prices 40, 30, 150, 150, 60.
      {1, 1, 1, 1, 1, 20, 42, 32, 1500, 1500, 320},
      {3, 10, 7, 0, 4, 35, 140, 104, 0, 18000, 635},
      {7, 1200, 30000, 20, 19, 200, 2680, 60210, 210000, 199500, 3020},
  };
  FarmTestFarm f;
  AlisverisSepetiUi& ui = f.openPanel();
  for (const Case& c : cases) {
    f.state().AgeNumarasi = c.age;
    ui.sepetyenilemeupgsayisi = c.yenileme;
    ui.sepetsatinalupgsayisi = c.satinal;
    f.shared().FarmerSayisi = c.farmers;
    f.shared().CalisanSayisi = c.carriers;
    f.shared().TekSeferdeTasinanYemek = c.guc;
    EXPECT_DOUBLE_EQ(ui.fiyat(AlisverisSepetiUi::Yenileme), c.irrigation) << c.age;
    EXPECT_DOUBLE_EQ(ui.fiyat(AlisverisSepetiUi::Satinal), c.warehouse) << c.age;
    EXPECT_DOUBLE_EQ(ui.fiyat(AlisverisSepetiUi::Farmer), c.farmer) << c.age;
    EXPECT_DOUBLE_EQ(ui.fiyat(AlisverisSepetiUi::Tasiyici), c.carrier) << c.age;
    EXPECT_DOUBLE_EQ(ui.fiyat(AlisverisSepetiUi::Guc), c.strength) << c.age;
  }
}

TEST(FarmPanelPrices, LabelsShowTheCoinAndShortScaleText) {
  FarmTestFarm f;
  AlisverisSepetiUi& ui = f.openPanel();
  EXPECT_EQ(ui.satirlar[AlisverisSepetiUi::Farmer].price->text, "<sprite index=0 tint=1>1,500");
  ui.farmerfiyat = 250'000;  // 250,000 x 1 x 1 x 10
  ui.FiyatlariHesapla();
  EXPECT_EQ(ui.satirlar[AlisverisSepetiUi::Farmer].price->text, "<sprite index=0 tint=1>2.5 M");
}

TEST(FarmPanelPurchases, EachPurchasePaysItsPriceAndAppliesItsEffect) {
  struct Case {
    const char* op;
    Satir row;
    std::function<double(FarmTestFarm&)> measure;  // the value the purchase raises
    double after;
    const char* savedKey;  // written at once, or null
  };
  const std::vector<Case> cases = {
      {"SepetyenilemeUPG", AlisverisSepetiUi::Yenileme,
       [](FarmTestFarm& f) { return f.barn()._Makstimer; }, 60.0f - 0.05f * 2, nullptr},
      {"SepetsatinalUPG", AlisverisSepetiUi::Satinal,
       [](FarmTestFarm& f) { return f.shared().MaxToplanabilenMal; }, 101, nullptr},
      {"FarmerHire", AlisverisSepetiUi::Farmer,
       [](FarmTestFarm& f) { return f.activeChildren("Bolum1/Ciftciler"); }, 2, "TarlaFarmerSayisi"},
      {"CalisanHire", AlisverisSepetiUi::Tasiyici,
       [](FarmTestFarm& f) { return f.activeChildren("Bolum1/Tasiyicilar"); }, 2, "TarlaCalisanSayisi"},
      {"TekSeferdeTasinanYemek", AlisverisSepetiUi::Guc,
       [](FarmTestFarm& f) { return f.shared().TekSeferdeTasinanYemek; }, 21, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    FarmTestFarm f(noMilestone());
    AlisverisSepetiUi& ui = f.openPanel();
    const double price = ui.fiyat(c.row);
    const double before = c.measure(f);
    // A cent short buys nothing.
    f.giveMoney(price - 0.01);
    f->operations().invoke(f.panelObject(), std::string("AlisverisSepetiUi::") + c.op, {});
    EXPECT_EQ(c.measure(f), before);
    f.giveMoney(0.01);
    f->operations().invoke(f.panelObject(), std::string("AlisverisSepetiUi::") + c.op, {});
    EXPECT_NEAR(c.measure(f), c.after, 1e-5);
    EXPECT_NEAR(f.state().Para(), 0.0, 1e-9);
    EXPECT_TRUE(ui.kaydedilmemis());
    if (c.savedKey) {
      EXPECT_EQ(f.save().loadInt(c.savedKey), 2);
    }
  }
}

TEST(FarmPanelPurchases, CapsShowMaxRefuseTheButtonAndBuyNothing) {
  FarmTestFarm f({.beforeBuild = [](Game& g) {
    auto& s = g.save();
    s.saveInt("AktifMilestoneMegaUpgradeTarla", 100000);
    s.saveInt("sepetyenilemeupgsayisi", 1199);
    s.saveInt("sepetsatinalupgsayisi", 30000);
    s.saveInt("TarlaFarmerSayisi", 20);
    s.saveInt("TarlaCalisanSayisi", 20);
    s.saveInt("TekSeferdeTasinanYemek", 190);  // 200 in hand
  }});
  AlisverisSepetiUi& ui = f.openPanel();
  f.giveMoney(1e9);
  ui.SepetyenilemeUPG();  // the last irrigation step
  EXPECT_EQ(ui.sepetyenilemeupgsayisi, 1200);
  EXPECT_FLOAT_EQ(f.barn()._Makstimer, 0.0f);
  EXPECT_FLOAT_EQ(f.barn().MakstimerNow(), 1.0f);
  const double para = f.state().Para();
  ui.SepetyenilemeUPG();
  ui.SepetsatinalUPG();
  ui.FarmerHire();
  ui.CalisanHire();
  ui.TekSeferdeTasinanYemek();
  f.frame();
  EXPECT_EQ(f.state().Para(), para);
  EXPECT_EQ(ui.sepetyenilemeupgsayisi, 1200);
  EXPECT_EQ(ui.sepetsatinalupgsayisi, 30000);
  EXPECT_EQ(f.shared().FarmerSayisi, 20);
  EXPECT_EQ(f.shared().TekSeferdeTasinanYemek, 200);
  for (const auto& row : ui.satirlar) {
    EXPECT_EQ(row.price->text, "MAX");
    EXPECT_FALSE(row.button->interactable);
  }
}

TEST(FarmPanelPurchases, ButtonsAreInteractableOnlyWhenAffordable) {
  FarmTestFarm f;
  AlisverisSepetiUi& ui = f.openPanel();
  f.giveMoney(42);  // irrigation 42, warehouse 32, crews 1500, strength 320
  f.frame();
  EXPECT_TRUE(ui.satirlar[AlisverisSepetiUi::Yenileme].button->interactable);
  EXPECT_TRUE(ui.satirlar[AlisverisSepetiUi::Satinal].button->interactable);
  EXPECT_FALSE(ui.satirlar[AlisverisSepetiUi::Farmer].button->interactable);
  EXPECT_FALSE(ui.satirlar[AlisverisSepetiUi::Guc].button->interactable);
  f->balances().spendMoney(1);
  f.frame();
  EXPECT_FALSE(ui.satirlar[AlisverisSepetiUi::Yenileme].button->interactable);
}

TEST(FarmMilestone, TheFirstPurchaseOfAFreshGameOpensTheFourthField) {
  FarmTestFarm f;
  AlisverisSepetiUi& ui = f.openPanel();
  f.giveMoney(1000);
  f->findPath("TarlaCanvas/FarmPanel/Yenileme/Button")->getComponent<platform::Button>()->click();
  EXPECT_EQ(f.shared().TarlaSayisi, 4);
  EXPECT_EQ(f.save().loadInt("TarlaSayisi"), 4);
  EXPECT_EQ(f.activeChildren("Bolum1/Tarlalar"), 4);
  EXPECT_EQ(ui.sepetyenilemeupgsayisi, 3);
  EXPECT_EQ(ui.sepetsatinalupgsayisi, 2);
  EXPECT_EQ(f.save().loadInt("AktifMilestoneMegaUpgradeTarla"), 36);
  EXPECT_EQ(f.save().loadInt("AktifSatirMilestoneMegaUpgradeTarla"), 2);
  EXPECT_EQ(ui._milestoneText->text, "5/36");
  EXPECT_FLOAT_EQ(ui._sepetyenilemeSlider->maxValue, 35);
  EXPECT_FLOAT_EQ(ui._sepetyenilemeSlider->value(), 4);
}

TEST(FarmMilestone, ThresholdsStepByThirtyFiveAndFieldsStopAtTheFieldObjects) {
  FarmTestFarm f;
  AlisverisSepetiUi& ui = f.openPanel();
  f.giveMoney(1e9);
  const int fieldObjects = static_cast<int>(f.fields().childCount());
  std::vector<int> thresholds;
  int last = ui.AktifMilestoneMegaUpgrade;
  for (int i = 0; i < 600; ++i) {
    if (i % 2) ui.SepetsatinalUPG();
    else ui.SepetyenilemeUPG();
    if (ui.AktifMilestoneMegaUpgrade != last) thresholds.push_back(last = ui.AktifMilestoneMegaUpgrade);
  }
  ASSERT_GE(thresholds.size(), 4u);
  EXPECT_EQ(std::vector<int>(thresholds.begin(), thresholds.begin() + 4), (std::vector<int>{36, 71, 106, 141}));
  const int milestones = static_cast<int>(thresholds.size());
  EXPECT_EQ(ui.AktifSatirMilestoneMegaUpgrade, 1 + milestones);
  EXPECT_EQ(f.shared().TarlaSayisi, std::min(3 + milestones, fieldObjects));
  EXPECT_EQ(f.activeChildren("Bolum1/Tarlalar"), f.shared().TarlaSayisi);
  // 600 purchases and two free steps per milestone.
  EXPECT_EQ(ui.sepetyenilemeupgsayisi + ui.sepetsatinalupgsayisi, 2 + 600 + 2 * milestones);
}

TEST(FarmPanelSave, ClosingSavesWhatWasBoughtAndAReloadKeepsIt) {
  FarmTestFarm f(noMilestone());
  AlisverisSepetiUi& ui = f.openPanel();
  f.state().PageAcildi = true;
  f.giveMoney(10000);
  ui.SepetyenilemeUPG();
  ui.SepetsatinalUPG();
  ui.TekSeferdeTasinanYemek();
  const double para = f.state().Para();
  f->operations().invoke(f.panelObject(), "AlisverisSepetiUi::KameraDuzelt", {});
  EXPECT_TRUE(ui._anim->getBool("close"));
  f.run(0.1);
  EXPECT_FALSE(f.panelObject().activeSelf());
  EXPECT_FALSE(f.state().PageAcildi);
  EXPECT_FALSE(ui.kaydedilmemis());

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    f.reload();
    EXPECT_EQ(f.shared().MaxToplanabilenMal, 101);
    EXPECT_FLOAT_EQ(f.barn()._Makstimer, 60.0f - 0.05f * 2);
    // The per-trip value does not creep up with each session that saves.
    EXPECT_EQ(f.shared().TekSeferdeTasinanYemek, 21);
    EXPECT_EQ(f.save().loadInt("TekSeferdeTasinanYemek"), 11);
    EXPECT_EQ(f.save().loadText("Para"), std::to_string(static_cast<long long>(para)));
    AlisverisSepetiUi& again = f.openPanel();
    EXPECT_EQ(again.sepetyenilemeupgsayisi, 2);
    EXPECT_EQ(again.sepetsatinalupgsayisi, 2);
    again.Kaydet();
  }
}

TEST(FarmPanelSave, GoingToTheBackgroundWithUnsavedPurchasesSavesThem) {
  for (bool quit : {false, true}) {
    SCOPED_TRACE(quit ? "quit" : "pause");
    FarmTestFarm f(noMilestone());
    AlisverisSepetiUi& ui = f.openPanel();
    f.giveMoney(100);
    ui.SepetsatinalUPG();
    if (quit) f->notifyQuit();
    else f->notifyPause(true);
    EXPECT_FALSE(ui.kaydedilmemis());
    f.reload();
    EXPECT_EQ(f.shared().MaxToplanabilenMal, 101);
    EXPECT_EQ(f.save().loadInt("sepetsatinalupgsayisi"), 2);
  }
}

TEST(FarmPanelTexts, StatLinesAndRowTextsComeFromTheTables) {
  FarmTestFarm f;
  AlisverisSepetiUi& ui = f.openPanel();
  f.frame();
  EXPECT_EQ(ui._processText->text, "Process Time : <sprite index=0 tint=1><color=#FF8732><b>60.00 sec</b></color>");
  EXPECT_EQ(ui._kapasiteText->text, "Capacity : <sprite index=0 tint=1><color=#3E9CFF><b>25/100</b></color>");
  EXPECT_EQ(ui._ciftciText->text, "Farmers : <sprite index=0 tint=1><color=#73CEFF><b>1</b></color>");
  EXPECT_EQ(ui._tasiyiciText->text, "Carriers : <sprite index=0 tint=1><color=#FFC0AD><b>1</b></color>");
  EXPECT_EQ(ui._gucText->text, "Strength : <sprite index=0 tint=1><color=#FF544A><b>20</b></color>");
  EXPECT_EQ(ui._tarlaText->text, "Fields : <sprite index=0 tint=1><color=#D7FF9C><b>3</b></color>");
  EXPECT_EQ(ui.satirlar[AlisverisSepetiUi::Yenileme].step->text, "+0.05/sec");
  EXPECT_EQ(ui.satirlar[AlisverisSepetiUi::Satinal].step->text, "+1 Capacity");
  EXPECT_EQ(ui.satirlar[AlisverisSepetiUi::Farmer].step->text, "+1 Worker");
  EXPECT_EQ(ui.satirlar[AlisverisSepetiUi::Guc].step->text, "+1 Strength");
  EXPECT_EQ(ui.satirlar[AlisverisSepetiUi::Tasiyici].title->text, "HIRE A CARRIER");
  EXPECT_EQ(ui._newfieldtext->getComponent<platform::Text>()->text, "+1 New Field");
  // With the speed boost the shown time is divided once more.
  f.state().PermanentProccess = 10;
  f.state().BoosterProccess = 10;
  f.frame();
  EXPECT_EQ(ui._processText->text, "Process Time : <sprite index=0 tint=1><color=#FF8732><b>5.94 sec</b></color>");
  f.shared().TarlaSayisi = 45;
  f.frame();
  EXPECT_FALSE(ui._newfieldtext->activeSelf());
}

}  // namespace
}  // namespace bc::testing
