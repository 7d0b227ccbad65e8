/*
 * Builds the reward panel and joins it to the offer icons and boost countdowns of the main screen.
 * RewardManager sits on the canvas, holds pointers to the panel's widgets and receives its button
 * taps. A tap on an offer icon goes through the page buttons' onRewardOffer handler, which hides
 * that icon, resets that offer's timer and tells the manager which offer was opened. The page
 * buttons and their icons must exist already, because the timers are attached to them.
 */
#include "scenes/RewardsBuilder.h"

#include <string>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "progression/BoostTimers.h"
#include "progression/OfferIconCountdown.h"
#include "progression/OfferIconTimers.h"
#include "progression/RewardManager.h"
#include "progression/RewardPanel.h"
#include "scenes/SceneWidgets.h"
#include "ui/PageButtonLayer.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;

namespace {

platform::Text* label(Game& game, GameObject* parent, const std::string& name, Vec2 at, Vec2 size, float fontSize,
                      std::uint32_t colour = 0xffffffffu) {
  platform::Text* t = SceneWidgets::text(game, name, parent, at, size, "");
  t->fontSize = fontSize;
  t->color = colour;
  return t;
}

// Starts hidden because the pictures made with it share one place on the panel; showing two would
// lay one over the other.
GameObject* picture(Game& game, GameObject* parent, const std::string& name, const std::string& sprite, Vec2 at) {
  GameObject* o = SceneWidgets::panel(game, name, parent, at, {200, 200});
  o->addComponent<platform::Image>()->sprite = sprite;
  o->setActive(false);
  return o;
}

// A dark pill with a countdown, beside the side icons; hidden until its
// boost runs.
platform::Text* countdown(Game& game, GameObject* layer, const std::string& name, const std::string& icon, float y) {
  GameObject* pill = SceneWidgets::panel(game, name, layer, {0, y}, {220, 80});
  auto* rt = pill->getComponent<platform::RectTransform>();
  // The pill is first made like other panels, then pinned to the top left corner. From here on y
  // counts from the top edge, so -260 is 260 below it.
  rt->anchorMin = rt->anchorMax = {0, 1};
  rt->anchoredPosition = {140, y};
  pill->addComponent<platform::Image>()->color = 0x000000a0;
  GameObject* i = SceneWidgets::panel(game, "Icon", pill, {-70, 0}, {64, 64});
  i->addComponent<platform::Image>()->sprite = icon;
  platform::Text* t = label(game, pill, "Text", {30, 0}, {150, 70}, 40);
  pill->setActive(false);
  // Returns the text and not the pill. The pill is the text's parent, and that is the object to
  // switch on to make the countdown visible.
  return t;
}

}  // namespace

void RewardsBuilder::build(Game& game, PageButtonLayer& pages) {
  RewardManager::registerOperations(game.operations());
  GameObject* layer = &pages.gameObject();

  // The panel sits over the page buttons, so nothing under it takes a tap.
  GameObject* canvas = SceneWidgets::canvas(game, kCanvas);
  canvas->getComponent<platform::Canvas>()->sortOrder = 5;
  auto* manager = canvas->addComponent<RewardManager>();
  GameObject* sheet = SceneWidgets::panel(game, "RewardUi", canvas, {0, 60}, {900, 1000});
  sheet->setActive(false);
  sheet->addComponent<platform::Image>()->sprite = "ui/panel";
  sheet->addComponent<platform::Animator>();
  sheet->addComponent<RewardPanel>()->manager = manager;
  // Both panel buttons call the canvas, where the manager is, not the sheet. The type part of
  // their operations is written out as RewardAdsManager, which differs from the class name
  // RewardManager and has to match the name used when the operations are registered.
  const std::string path = canvas->path();
  manager->panel = sheet;
  manager->titleText = label(game, sheet, "Title", {0, 400}, {820, 90}, 60, 0x8a5a00ff);
  manager->subtitleText = label(game, sheet, "Subtitle", {0, 290}, {800, 110}, 34, 0x333333ff);
  manager->subtitleText->wrap = true;
  manager->cashVisual = picture(game, sheet, "CashVisual", "ui/coin", {0, 90});
  manager->crystalVisual = picture(game, sheet, "CrystalVisual", "ui/crystal", {0, 90});
  manager->visitorsVisual = picture(game, sheet, "VisitorsVisual", "icons/ship", {0, 90});
  manager->speedVisual = picture(game, sheet, "SpeedVisual", "icons/speed", {0, 90});
  manager->cashBonusText = label(game, sheet, "CashBonus", {0, -70}, {800, 80}, 52, 0x2e7d32ff);
  manager->crystalBonusText = label(game, sheet, "CrystalBonus", {0, -70}, {800, 80}, 52, 0x00737dff);
  manager->visitorsBonusText = label(game, sheet, "VisitorsBonus", {0, -70}, {800, 80}, 52, 0x1e5aa8ff);
  manager->speedBonusText = label(game, sheet, "SpeedBonus", {0, -70}, {800, 80}, 52, 0x1e5aa8ff);
  // The bonus texts share one place; the one of another kind is emptied
  // when the panel fills, so only this opening's shows.
  manager->claimButton = SceneWidgets::button(game, "Claim", sheet, {180, -330}, {380, 130},
                                              {path, "RewardAdsManager::ShowRewardedVideoButtonClicked", {}});
  manager->claimLabel = label(game, &manager->claimButton->gameObject(), "Label", {0, 0}, {360, 110}, 44);
  // A child of the claim button, so it moves and hides with it.
  manager->claimOverlay = SceneWidgets::panel(game, "Overlay", &manager->claimButton->gameObject(), {150, 40}, {60, 60});
  manager->claimOverlay->addComponent<platform::Image>()->sprite = "icons/cash";
  platform::Button* later = SceneWidgets::button(game, "MaybeLater", sheet, {-220, -330}, {320, 130},
                                                 {path, "RewardAdsManager::MaybeLater", {}});
  later->gameObject().getComponent<platform::Image>()->color = 0xb0b0b0ff;
  manager->dismissLabel = label(game, &later->gameObject(), "Label", {0, 0}, {300, 110}, 38);
  manager->doneMarker = SceneWidgets::panel(game, "Done", sheet, {0, -190}, {120, 120});
  manager->doneMarker->addComponent<platform::Image>()->sprite = "ui/check";
  manager->doneMarker->setActive(false);

  // Registers the sheet, not the canvas, as the reward page, so the canvas and the manager on it
  // stay active while the page is closed.
  pages.setPage(PageButtonLayer::Page::Reward, sheet);
  // The handler captures only the game and looks up the manager and the page buttons at each tap,
  // so it holds no pointers to scene objects. If either is gone, the tap does nothing.
  pages.onRewardOffer = [&game](PageButtonLayer::Offer o) {
    auto* m = game.findObjectOfType<RewardManager>();
    auto* p = game.findObjectOfType<PageButtonLayer>();
    if (!m || !p) return;
    // Each offer hides its icon and sets its own timer until the next.
    using O = PageButtonLayer::Offer;
    // An offer that is neither Ship nor Speed is taken as cash here, and in the same way as
    // Earnings in the last call.
    const std::string& icon = o == O::Ship ? p->shipIcon : o == O::Speed ? p->speedIcon : p->cashIcon;
    if (GameObject* i = game.findPath(icon)) i->setActive(false);
    // Only the timer of the tapped offer is set; the other two keep their values. A tap on the
    // ship sets -80, for instance, and leaves speed and cash as they were.
    if (o == O::Ship) p->shipOfferTimer = -80;
    if (o == O::Speed) p->speedOfferTimer = -70;
    if (o == O::Cash) p->cashOfferTimer = -30;
    m->offerOpened(o == O::Ship ? RewardManager::Ship : o == O::Speed ? RewardManager::Speed : RewardManager::Earnings);
  };

  // The offer icons come on their timers and leave after 20 s in view.
  layer->addComponent<OfferIconTimers>();
  for (const std::string* icon : {&pages.shipIcon, &pages.speedIcon, &pages.cashIcon}) {
    GameObject* i = game.findPath(*icon);
    // An icon missing from the scene is passed over, and the others still get their sliders.
    if (!i) continue;
    GameObject* bar = SceneWidgets::panel(game, "Slider", i, {0, -76}, {120, 16});
    bar->addComponent<platform::Image>()->color = 0x00000080;
    auto* slider = bar->addComponent<platform::Slider>();
    // The slider's range equals the time in view, so its value can be given directly in seconds.
    // It only displays the time, and so takes no input.
    slider->maxValue = OfferIconCountdown::kShownSeconds;
    slider->interactable = false;
    i->addComponent<OfferIconCountdown>()->slider = slider;
    // Done last, after the slider and the countdown are attached; the icon then waits out of
    // sight.
    i->setActive(false);
  }

  // The boosts' countdowns, under the top bar on the left.
  auto* timers = layer->addComponent<BoostTimers>();
  // The pills are 80 high and 90 apart, which leaves a gap of 10 between them.
  timers->earnCountdown = countdown(game, layer, "EarnBoostTimer", "icons/cash", -260);
  timers->speedCountdown = countdown(game, layer, "SpeedBoostTimer", "icons/speed", -350);
}

}  // namespace bc
