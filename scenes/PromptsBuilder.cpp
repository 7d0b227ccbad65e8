/*
 * Builds a rating prompt and a social follow prompt, both hidden, on one shared canvas. Buttons
 * don't hold function pointers: each stores an object path and an operation name, which
 * registerOperations supplies from the two prompt classes. The rating component sits on its own
 * panel and is reached through a separate opener object, while the social component sits on a
 * holder outside its panel and is started from an icon slot of the page buttons. That slot has to
 * exist before build runs for the icon to be hooked up.
 */
#include "scenes/PromptsBuilder.h"

#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "platform/ui/Widgets.h"
#include "scenes/MainScreen.h"
#include "scenes/SceneWidgets.h"
#include "ui/PageButtonLayer.h"
#include "ui/RatingPrompt.h"
#include "ui/RatingPromptOpener.h"
#include "ui/SocialFollow.h"

namespace bc {

using platform::GameObject;

namespace {

// Takes the target's path as text at the moment of the call, so the object needs its final name
// and parent first; renaming or moving it later leaves the button with the old path.
platform::OperationBinding call(const GameObject* target, const char* type, const char* op) {
  return {target->path(), std::string(type) + "::" + op, {}};
}

platform::Text* buttonLabel(Game& g, platform::Button* b, const std::string& text) {
  platform::Text* t = SceneWidgets::text(g, "Label", &b->gameObject(), {0, 0}, {300, 100}, text);
  t->fontSize = 40;
  return t;
}

// Title, subtitle and button text start empty; the component gets pointers to them so they can be
// filled later.
void buildRating(Game& g, GameObject* canvas) {
  GameObject* panel = SceneWidgets::panel(g, "RateUs", canvas, {0, 0}, {900, 700});
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* rate = panel->addComponent<RatingPrompt>();
  rate->title = SceneWidgets::text(g, "Baslik", panel, {0, 250}, {800, 90}, "");
  rate->title->fontSize = 52;
  rate->subtitle = SceneWidgets::text(g, "Altyazi", panel, {0, 70}, {800, 220}, "");
  rate->subtitle->fontSize = 38;
  platform::Button* now =
      SceneWidgets::button(g, "Feedbacknow", panel, {0, -170}, {420, 130}, call(panel, RatingPrompt::kTypeName, "Feedbacknow"));
  rate->buttonText = buttonLabel(g, now, "");
  platform::Button* no =
      SceneWidgets::button(g, "Close2", panel, {390, 290}, {100, 100}, call(panel, RatingPrompt::kTypeName, "Close2"));
  no->gameObject().getComponent<platform::Image>()->sprite = "ui/close";
  panel->setActive(false);
  // The opener is an object apart from the panel, so switching the panel off does not switch the
  // opener off with it.
  g.createObject("RateUsOpener")->addComponent<RatingPromptOpener>()->prompt = rate;
}

void buildSocial(Game& g, GameObject* canvas) {
  GameObject* holder = g.createObject("instagramFollow");
  auto* social = holder->addComponent<SocialFollow>();
  GameObject* pages = g.find(PageButtonLayer::kObjectName);
  // Without the page buttons or the slot this block is skipped: the follow panel is still built,
  // but no icon leads to it and both icon fields keep their defaults.
  if (GameObject* slot = pages ? pages->findChild(MainScreen::kSocialSlot) : nullptr) {
    slot->addComponent<platform::Image>()->sprite = "icons/social";
    slot->addComponent<platform::Button>()->onClick.push_back(call(holder, SocialFollow::kTypeName, "IconTapped"));
    social->icon = slot;
    social->cashOfferIcon = pages->findPath("Side/Cash");
  }
  GameObject* panel = SceneWidgets::panel(g, "InstaPanel", canvas, {0, 0}, {900, 700});
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  social->title = SceneWidgets::text(g, "Baslik", panel, {0, 250}, {800, 90}, g.lang().Get("instaTitle"));
  social->title->fontSize = 52;
  social->subtitle = SceneWidgets::text(g, "Altyazi", panel, {0, 90}, {800, 160}, g.lang().Get("instaSubtitle"));
  social->subtitle->fontSize = 40;
  platform::Button* follow = SceneWidgets::button(g, "Feedbacknow", panel, {0, -170}, {420, 130},
                                                  call(holder, SocialFollow::kTypeName, "Feedbacknow"));
  buttonLabel(g, follow, g.lang().Get("instaFollow"));
  platform::Button* no =
      SceneWidgets::button(g, "Close2", panel, {390, 290}, {100, 100}, call(holder, SocialFollow::kTypeName, "Close2"));
  no->gameObject().getComponent<platform::Image>()->sprite = "ui/close";
  // The buttons call the holder, not this panel, so their target stays active when the panel is
  // hidden.
  social->panel = panel;
  panel->setActive(false);
}

}  // namespace

void PromptsBuilder::build(Game& g) {
  GameObject* canvas = SceneWidgets::canvas(g, "PromptCanvas");
  // Higher than the 10 of the quest, report and statistics canvases and the 5 of the reward
  // canvas, so a prompt comes out on top of them.
  canvas->getComponent<platform::Canvas>()->sortOrder = 12;
  buildRating(g, canvas);
  buildSocial(g, canvas);
}

void PromptsBuilder::registerOperations(Game& g) {
  RatingPrompt::registerOperations(g.operations());
  SocialFollow::registerOperations(g.operations());
}

}  // namespace bc
