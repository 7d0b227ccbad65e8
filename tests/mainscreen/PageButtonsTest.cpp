// The page buttons: hidden until their page exists, one page at a time,
// the click, the spin icon, the offers and the late close.
#include <gtest/gtest.h>

#include "MainScreenRig.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "tests/support/ScreenClicks.h"
#include "ui/PageButtonLayer.h"

namespace bc {
namespace {

using P = PageButtonLayer::Page;
using testing::MainScreenRig;

// The page starts hidden with its "close" flag set, so a test can see that opening it both
// activates the page and clears the flag.
platform::GameObject* makePage(MainScreenRig& rig, const std::string& name) {
  platform::GameObject* page = rig.game->createObject(name);
  page->addComponent<platform::Animator>()->setBool("close", true);
  page->setActive(false);
  return page;
}

// The layer sits on the object the scene builder returned, so the reference holds only until the
// rig relaunches or reloads its scene.
PageButtonLayer& buttons(MainScreenRig& rig) { return *rig.pages->getComponent<PageButtonLayer>(); }

TEST(PageButtons, AButtonShowsOnlyOnceItsPageExists) {
  MainScreenRig rig;
  const char* row = "CanvasPages/Row/";
  // The exchange's, the settings' and the leaderboard's pages come with the
  // main screen; without them their buttons go too.
  EXPECT_TRUE(rig.at("CanvasPages/Row/Exchange")->activeSelf());
  EXPECT_TRUE(rig.at("CanvasPages/Row/Leaders")->activeSelf());
  EXPECT_TRUE(rig.at("CanvasPages/Row/Menu")->activeSelf());
  // A null page takes the button away again, which brings the row down to nothing for the checks
  // below.
  buttons(rig).setPage(P::Exchange, nullptr);
  buttons(rig).setPage(P::Menu, nullptr);
  buttons(rig).setPage(P::Leaders, nullptr);
  for (const char* b : {"Permanent", "Quests", "Exchange", "Ages", "Leaders", "Barn", "Menu", "Market"})
    EXPECT_FALSE(rig.at(std::string(row) + b)->activeSelf()) << b;
  for (const char* b : {"Spin", "Ship", "Speed", "Cash"}) EXPECT_FALSE(rig.at(std::string("CanvasPages/Side/") + b)->activeSelf()) << b;

  buttons(rig).setPage(P::Quests, makePage(rig, "QuestsPage"));
  // One reward page stands behind all three offer icons: Ship, Speed and Cash.
  buttons(rig).setPage(P::Reward, makePage(rig, "RewardPage"));
  EXPECT_TRUE(rig.at("CanvasPages/Row/Quests")->activeSelf());
  // Setting one page must not bring back a button whose page was removed.
  EXPECT_FALSE(rig.at("CanvasPages/Row/Menu")->activeSelf());
  // The offer icons wait for their timers even once their page exists.
  for (const char* b : {"Ship", "Speed", "Cash"}) EXPECT_FALSE(rig.at(std::string("CanvasPages/Side/") + b)->activeSelf()) << b;
  EXPECT_FALSE(rig.at("CanvasPages/Side/Spin")->activeSelf());
}

TEST(PageButtons, TheRowCentresTheButtonsWhosePagesExistWithoutGaps) {
  MainScreenRig rig;
  auto x = [&](const char* b) {
    return rig.at(std::string("CanvasPages/Row/") + b)->getComponent<platform::RectTransform>()->anchoredPosition.x;
  };
  buttons(rig).setPage(P::Exchange, nullptr);
  buttons(rig).setPage(P::Menu, nullptr);
  buttons(rig).setPage(P::Leaders, nullptr);
  // Market is set first, yet it ends up rightmost below: places follow the row's own order, not
  // the order of the calls.
  buttons(rig).setPage(P::Market, makePage(rig, "MarketPage"));
  EXPECT_FLOAT_EQ(x("Market"), 0) << "a lone button sits in the middle";
  buttons(rig).setPage(P::Quests, makePage(rig, "QuestsPage"));
  buttons(rig).setPage(P::Menu, makePage(rig, "MenuPage"));
  // Three buttons lie one pitch apart around the middle: -pitch, 0, +pitch.
  EXPECT_FLOAT_EQ(x("Quests"), -PageButtonLayer::kRowPitch);
  EXPECT_FLOAT_EQ(x("Menu"), 0);
  EXPECT_FLOAT_EQ(x("Market"), PageButtonLayer::kRowPitch);
  // Every page at once: the eight buttons close up to stay on the screen.
  for (P p : {P::Permanent, P::Ages, P::Leaders, P::Exchange, P::Barn}) buttons(rig).setPage(p, makePage(rig, "Page"));
  // Buttons are 128 wide on a 1080 screen, so the outer centres must stay within 476 of the
  // middle. That leaves at most 952 for the seven gaps, or 136 each when even, just above the 128
  // at which neighbours would touch.
  constexpr float kHalfButton = 64, kHalfScreen = 540;
  EXPECT_LE(x("Market") + kHalfButton, kHalfScreen);
  EXPECT_GE(x("Permanent") - kHalfButton, -kHalfScreen);
  EXPECT_GE(x("Quests") - x("Permanent"), 2 * kHalfButton) << "neighbours do not overlap";
}

TEST(PageButtons, EachButtonOpensItsPageOnlyWhenNoneIsOpen) {
  // Pairs a button's path with the page it opens. Each case runs in a fresh rig, since a page left
  // open by one case would block the next.
  struct Case {
    const char* button;
    P page;
  };
  const Case cases[] = {{"Row/Permanent", P::Permanent}, {"Row/Quests", P::Quests},   {"Row/Exchange", P::Exchange},
                        {"Row/Ages", P::Ages},           {"Row/Leaders", P::Leaders}, {"Row/Barn", P::Barn},
                        {"Row/Menu", P::Menu},           {"Side/Spin", P::Spin},      {"Side/Ship", P::Reward},
                        {"Row/Market", P::Market}};
  for (const Case& c : cases) {
    MainScreenRig rig;
    platform::GameObject* page = makePage(rig, "Page");
    buttons(rig).setPage(c.page, page);
    // An offer icon is on screen once its timer brought it.
    if (c.page == P::Reward) rig.at(std::string("CanvasPages/") + c.button)->setActive(true);
    // Cleared so that the click sound found below can only come from this tap.
    rig.audio().clear();
    // A tap through the same path a player's click takes.
    const std::string path = std::string("CanvasPages/") + c.button;
    ASSERT_TRUE(testing::ScreenClicks::click(*rig.game, path));
    rig.frames(1);
    EXPECT_TRUE(page->activeSelf()) << c.button;
    // The helper set this flag to true, so false shows that opening the page cleared it.
    EXPECT_FALSE(page->getComponent<platform::Animator>()->getBool("close")) << c.button;
    EXPECT_TRUE(rig.game->state().panelOpen) << c.button;
    EXPECT_TRUE(rig.played(SoundManager::clickClip)) << c.button;
  }
}

TEST(PageButtons, WhileAPageIsOpenTheOthersDoNothing) {
  MainScreenRig rig;
  platform::GameObject* quests = makePage(rig, "QuestsPage");
  platform::GameObject* menu = makePage(rig, "MenuPage");
  buttons(rig).setPage(P::Quests, quests);
  buttons(rig).setPage(P::Menu, menu);
  // Opening this page sets panelOpen, which is what makes the next call do nothing.
  buttons(rig).OpenQuests();
  rig.audio().clear();
  buttons(rig).OpenMenu();
  EXPECT_FALSE(menu->activeSelf());
  // A refused button is silent too: the click sound belongs to a page that really opens.
  EXPECT_FALSE(rig.played(SoundManager::clickClip));
  // Without its page a button does nothing either.
  rig.game->state().panelOpen = false;
  // The flag was reset above, so the missing barn page is the only reason left to refuse. The flag
  // must stay false, or the screen would be blocked with no page to close.
  buttons(rig).OpenBarn();
  EXPECT_FALSE(rig.game->state().panelOpen);
}

TEST(PageButtons, SpinHidesItsIconAndOffersTellTheRewardManager) {
  MainScreenRig rig;
  buttons(rig).setPage(P::Spin, makePage(rig, "SpinPage"));
  buttons(rig).setPage(P::Reward, makePage(rig, "RewardPage"));
  std::vector<PageButtonLayer::Offer> offers;
  // The callback records the offers in order, so each call below can be matched with the last
  // entry.
  buttons(rig).onRewardOffer = [&](PageButtonLayer::Offer o) { offers.push_back(o); };
  ASSERT_TRUE(rig.at("CanvasPages/Side/Spin")->activeSelf());
  buttons(rig).OpenSpin();
  EXPECT_FALSE(rig.at("CanvasPages/Side/Spin")->activeSelf());
  using O = PageButtonLayer::Offer;
  // Pairs each open method with the offer it must report, though all three open the same reward
  // page.
  for (auto [open, offer] : {std::pair{&PageButtonLayer::OpenShip, O::Ship},
                             std::pair{&PageButtonLayer::OpenSpeedAds, O::Speed},
                             std::pair{&PageButtonLayer::OpenCashAds, O::Cash}}) {
    // The page opened just before still holds the screen, and without this reset the next call
    // would be refused.
    rig.game->state().panelOpen = false;
    (buttons(rig).*open)();
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(offers.back(), offer);
  }
  // One report for each offer button, which also shows that opening the spin page reported none.
  EXPECT_EQ(offers.size(), 3u);
}

TEST(PageButtons, ClosingThePermanentPageFreesTheScreenAFifthOfASecondLater) {
  MainScreenRig rig;
  platform::GameObject* page = makePage(rig, "PermanentPage");
  buttons(rig).setPage(P::Permanent, page);
  buttons(rig).OpenPermanent();
  ASSERT_TRUE(page->activeSelf());
  // Drops the sounds made while opening, so the close sound must come from the closing.
  rig.audio().clear();
  buttons(rig).ClosePermanent();
  // The page is hidden within the call, but the panelOpen flag outlasts it, so other buttons stay
  // blocked for a moment.
  EXPECT_FALSE(page->activeSelf());
  EXPECT_TRUE(rig.played(SoundManager::closeClip));
  // 9 frames, then 15 after the next run; the fifth of a second ends at frame 12, between the two
  // checks.
  rig.run(0.15);
  EXPECT_TRUE(rig.game->state().panelOpen);
  rig.run(0.1);
  EXPECT_FALSE(rig.game->state().panelOpen);
}

}  // namespace
}  // namespace bc
