// The animal choice on a station panel's add-on page: 20 crystals switch a
// station to another kind owned for its pen type, paid and saved together;
// and every way the switch must be refused, with nothing spent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SaveKeys.h"
#include "platform/ui/Widgets.h"
#include "stations/CapitalLetters.h"
#include "tests/stations/ChoiceFarm.h"
#include "tests/support/ScriptedGame.h"

namespace bc {
namespace {

using testing::ChoiceFarm;

// The first farm's two small pens, chicken (station 2) and rabbit (station 3).
ChoiceFarm::Options firstFarm(std::int32_t crystals) { return {.farm = 1, .crystals = crystals, .beforeBuild = {}}; }

TEST(AnimalChoice, TwentyCrystalsSwitchTheKindTheMotherAndThePanelAndTheSaveKeepsBoth) {
  ChoiceFarm farm(firstFarm(20));
  farm.station(0).OpenStation();
  farm.station(1).OpenStation();
  AnimalChoicePanel& choice = farm.openChoice(0);

  ASSERT_EQ(farm.shownKinds(), (std::vector<std::string>{"chicken", "rabbit"}));
  EXPECT_FALSE(farm.entry(1).button->interactable) << "the station's own kind cannot be picked";
  EXPECT_TRUE(farm.entry(2).button->interactable);
  EXPECT_EQ(choice.ui.list->getComponent<platform::RectTransform>()->sizeDelta.y, 2 * AnimalChoicePanel::kEntryPitch);
  EXPECT_TRUE(choice.ui.penIcons[AnimalChoicePanel::Small]->activeSelf());
  EXPECT_FALSE(choice.ui.penIcons[AnimalChoicePanel::Big]->activeSelf());

  farm.entry(2).pick();
  ASSERT_TRUE(choice.ui.confirmBox->activeSelf());
  EXPECT_EQ(choice.ui.pickedKindPicture->sprite, "Animalicons/rabbit");
  farm.frame();
  EXPECT_TRUE(choice.ui.confirmButton->interactable);
  ASSERT_TRUE(choice.confirm());

  AnimalStation& st = farm.station(0);
  EXPECT_EQ(farm->state().crystal(), 0);
  EXPECT_EQ(st.animalKind, "rabbit");
  EXPECT_EQ(st.animalPool, farm->find("rabbitPool"));
  farm.frame();  // the old mother goes at the end of the frame
  EXPECT_EQ(farm.motherKind(0), "rabbit");
  EXPECT_FALSE(choice.ui.confirmBox->activeSelf());
  EXPECT_EQ(farm.panel().ui.stationName->text, "Rabbit");
  EXPECT_EQ(farm.panel().ui.animalPicture->sprite, "Animalicons/rabbit");
  EXPECT_EQ(choice.ui.currentKindPicture->sprite, "Animalicons/rabbit");
  EXPECT_TRUE(farm.entry(1).button->interactable) << "the old kind can be picked back";
  EXPECT_FALSE(farm.entry(2).button->interactable);

  // A new game on the same save: the crystals and the kind are both there.
  farm.reload();
  EXPECT_EQ(farm.save().loadInt(keys::crystals), 0);
  EXPECT_EQ(farm.save().loadText(keys::stationAnimalKind(2)), "rabbit");
  EXPECT_EQ(farm.station(0).animalKind, "rabbit");
  EXPECT_EQ(farm.motherKind(0), "rabbit");
}

// From the second farm on, the owned lists still hold the first farm's
// kinds, whose pools exist only there.
void firstFarmKindsOwned(Game& g) {
  g.save().saveList(keys::smallPenKinds, {"chicken", "rabbit"});
  g.save().saveList(keys::bigPenKinds, {"sheepB"});
  g.save().saveList(keys::ownedKinds, {"chicken", "rabbit", "sheepB"});
}

TEST(AnimalChoice, APenOfTwoTypesOffersEachKindOnceAndOnlyKindsThisFarmBreeds) {
  ChoiceFarm farm({.farm = 2, .crystals = 20, .beforeBuild = firstFarmKindsOwned});
  farm.station(0).OpenStation();  // duck: a small and wet pen
  farm.station(1).OpenStation();  // cat: a small pen
  farm.openChoice(0);
  EXPECT_EQ(farm.shownKinds(), (std::vector<std::string>{"duck", "cat"}));
  EXPECT_TRUE(farm.choice().ui.penIcons[AnimalChoicePanel::Wet]->activeSelf()) << "the later pen type shows";
  EXPECT_EQ(farm.choice().ui.list->getComponent<platform::RectTransform>()->sizeDelta.y,
            2 * AnimalChoicePanel::kEntryPitch);
}

TEST(AnimalChoice, RefusedChangesSpendNothingAndChangeNothing) {
  struct Case {
    const char* what;
    ChoiceFarm::Options options;
    std::string kind;  // what the confirmation is asked for
  };
  const Case cases[] = {
      {"19 crystals", firstFarm(19), "rabbit"},
      {"the kind the station has", firstFarm(20), "chicken"},
      {"a kind only another farm breeds", {.farm = 2, .crystals = 20, .beforeBuild = firstFarmKindsOwned}, "rabbit"},
      {"nothing picked", firstFarm(20), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChoiceFarm farm(c.options);
    farm.station(0).OpenStation();
    farm.station(1).OpenStation();
    AnimalChoicePanel& choice = farm.openChoice(0);
    const std::string before = farm.station(0).animalKind;
    const std::int32_t crystals = farm->state().crystal();
    const bool savedCrystals = farm.save().exists(keys::crystals);
    // The list would not offer these; the confirmation must refuse them anyway.
    choice.pickedKind = c.kind;
    choice.ui.confirmBox->setActive(true);
    EXPECT_FALSE(choice.confirm());
    EXPECT_EQ(farm->state().crystal(), crystals);
    EXPECT_EQ(farm.save().exists(keys::crystals), savedCrystals) << "no crystals written";
    EXPECT_EQ(farm.station(0).animalKind, before);
    EXPECT_EQ(farm.save().loadText(keys::stationAnimalKind(2)), before);
    farm.frame();
    EXPECT_EQ(farm.motherKind(0), before);
    if (c.kind == "rabbit" && c.options.crystals < AnimalChoicePanel::kPrice) {
      EXPECT_FALSE(choice.ui.confirmButton->interactable) << "short of crystals, the yes button greys out";
    }
  }
}

TEST(AnimalChoice, TheTabsShowOnePageAtATimeAndEachVisitStartsOnTheAnimals) {
  ChoiceFarm farm(firstFarm(20));
  farm.station(0).OpenStation();
  farm.openChoice(0);
  UpgradePageSwitch& tabs = farm.tabs();
  EXPECT_TRUE(tabs.animalChoice->activeSelf());
  EXPECT_FALSE(tabs.gemStones->activeSelf());
  EXPECT_FALSE(tabs.animalTab->interactable);
  tabs.gemTab->click();
  EXPECT_FALSE(tabs.animalChoice->activeSelf());
  EXPECT_TRUE(tabs.gemStones->activeSelf());
  EXPECT_TRUE(tabs.animalTab->interactable);
  EXPECT_FALSE(tabs.gemTab->interactable);
  farm.panel().openUpgradePage();
  farm.panel().openAddonPage();
  EXPECT_TRUE(tabs.animalChoice->activeSelf());
  EXPECT_FALSE(tabs.gemStones->activeSelf());
}

// One player through the screen: buys two pens, switches the first to the
// other kind through the panel, reads the market from the main screen, goes
// on tapping the farm, and finds the new kind after a restart.
TEST(AnimalChoiceByTaps, APlayerSwitchesAPenReadsTheMarketAndTheFarmStillTakesTaps) {
  testing::ScriptedGame play{"bc-animalchoice", 4};
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
          "save.set Para text \"100000\"\nrestart\nrun 7\n");
  Game& game = play.game();
  ASSERT_EQ(game.state().crystal(), 20) << "a new player's crystals";
  const std::string list = UpgradeBuilder::kList;
  play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + list + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " + list +
          "/Satirlar/Satir2/SatinAl\nrun 0.5\npress " + list + "/Kapat\nrun 2\n");
  ASSERT_TRUE(play.station(0)->isBought);
  ASSERT_TRUE(play.station(1)->isBought);

  const std::string panel = UpgradeBuilder::kPanel;
  const std::string choice = panel + "/EklentiSayfa/HayvanSecim";
  play.sh("tap Farm/Istasyonlar/Istasyon1\nrun 0.5\npress " + panel + "/SekmeEklenti\nrun 0.5\n");
  ASSERT_EQ(play.text(choice + "/Liste/Secim2/Isim"), "Rabbit");
  play.sh("press " + choice + "/Liste/Secim2\nrun 0.3\npress " + choice + "/Onay/Evet\nrun 0.5\n");
  EXPECT_EQ(game.state().crystal(), 0);
  EXPECT_EQ(play.station(0)->animalKind, "rabbit");
  EXPECT_EQ(play.station(0)->motherDisplayArea->children().back()->name(), "rabbit");
  EXPECT_EQ(play.text(panel + "/Isim"), "Rabbit");
  play.sh("press " + panel + "/Kapat\nrun 2\n");
  EXPECT_FALSE(game.state().panelOpen);

  const std::string market = MarketListBuilder::kPanel;
  play.sh("press CanvasPages/Row/Market\nrun 1\n");
  ASSERT_TRUE(game.state().panelOpen);
  EXPECT_EQ(play.text(market + "/Satirlar/Satir1/Carpan"), "1.00x");
  EXPECT_EQ(play.text(market + "/Satirlar/Satir1/Isim"), "CHICKEN EARNINGS");
  EXPECT_EQ(play.text(market + "/Satirlar/Satir2/Isim"), "RABBIT EARNINGS");
  const std::string countdown = play.text(market + "/Sayac");
  EXPECT_NE(countdown.find("New prices in : "), std::string::npos) << countdown;
  EXPECT_NE(countdown.find(MarketList::timeLeftText(AnimalCatalogue::data(game).sinceMarketRoll)), std::string::npos)
      << countdown;
  play.sh("press " + market + "/Kapat\nrun 1\n");
  EXPECT_FALSE(game.state().panelOpen);
  EXPECT_FALSE(game.findPath(market)->activeInHierarchy());

  // The farm takes taps again: the other pen's panel opens and closes.
  play.sh("tap Farm/Istasyonlar/Istasyon2\nrun 0.5\n");
  EXPECT_TRUE(game.state().panelOpen);
  EXPECT_EQ(play.text(panel + "/Isim"), "Rabbit");
  play.sh("press " + panel + "/Kapat\nrun 2\ntap Farm/MerkezUpgrades\nrun 0.5\n");
  EXPECT_TRUE(game.findPath(list)->activeInHierarchy());
  play.sh("press " + list + "/Kapat\nrun 2\n");

  // A restart makes a new game: read it afresh.
  play.sh("restart\nrun 7\n");
  EXPECT_EQ(play.station(0)->animalKind, "rabbit");
  EXPECT_EQ(play.game().state().crystal(), 0);
}


// On the second farm the owned lists still hold the first farm's small pens'
// kinds: the duck pen offers only what this farm breeds, switches to one by
// taps, and the market building opens the market list, best kind on top.
TEST(AnimalChoiceByTaps, OnTheSecondFarmOnlyThisFarmsKindsAreOfferedAndTheMarketBuildingOpensTheList) {
  testing::ScriptedGame play{"bc-animalchoice2", 6};
  play.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
          "save.set AktifAge int 2\nsave.list kucukalanhayvan chicken rabbit\nsave.list tumhayvanlar chicken rabbit\n"
          "save.set Para text \"1000000\"\nrestart\nrun 7\n");
  ASSERT_EQ(play.game().scenes().activeName(), "Bolum2");
  const std::string list = UpgradeBuilder::kList;
  play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + list + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " + list +
          "/Satirlar/Satir2/SatinAl\nrun 0.5\npress " + list + "/Kapat\nrun 2\n");
  const std::string panel = UpgradeBuilder::kPanel;
  const std::string choice = panel + "/EklentiSayfa/HayvanSecim";
  play.sh("tap Farm/Istasyonlar/Istasyon1\nrun 0.5\npress " + panel + "/SekmeEklenti\nrun 0.5\n");
  EXPECT_EQ(play.text(choice + "/Liste/Secim1/Isim"), "Duck");
  EXPECT_EQ(play.text(choice + "/Liste/Secim2/Isim"), "Cat");
  EXPECT_FALSE(play.game().findPath(choice + "/Liste/Secim3")->activeSelf()) << "no chicken or rabbit here";
  play.sh("press " + choice + "/Liste/Secim2\nrun 0.3\npress " + choice + "/Onay/Evet\nrun 0.5\n");
  EXPECT_EQ(play.station(0)->animalKind, "cat");
  EXPECT_EQ(play.station(0)->motherDisplayArea->children().back()->name(), "cat");
  EXPECT_EQ(play.game().state().crystal(), 0);
  play.sh("press " + panel + "/Kapat\nrun 2\n");

  const std::string market = MarketListBuilder::kPanel;
  play.sh("pan Farm/OpenMarket\ntap Farm/OpenMarket\nrun 1\n");
  ASSERT_TRUE(play.game().findPath(market)->activeInHierarchy());
  const AnimalCatalogueShared& cat = AnimalCatalogue::data(play.game());
  ASSERT_EQ(cat.ownedKinds, (std::vector<std::string>{"chicken", "rabbit", "duck", "cat"}));
  std::size_t best = 0;
  for (std::size_t i = 0; i < cat.marketFactors.size(); ++i) {
    EXPECT_GE(cat.marketFactors[i], 0.7f);
    EXPECT_LE(cat.marketFactors[i], 1.5f);
    if (cat.marketFactors[i] > cat.marketFactors[best]) best = i;
  }
  const std::string top = play.game().findPath(market + "/Satirlar")->child(0)->name();
  EXPECT_EQ(play.text(market + "/Satirlar/" + top + "/Isim"),
            CapitalLetters::of(play.game().lang().animalName(cat.ownedKinds[best]), LangTable::English) + " EARNINGS");
  play.sh("press " + market + "/Kapat\nrun 1\n");
  EXPECT_FALSE(play.game().state().panelOpen);
}

}  // namespace
}  // namespace bc
