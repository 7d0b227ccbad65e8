/*
 * Builds two full-screen layers on one canvas, the consent screen and the privacy prompt, and
 * registers the operations behind their buttons. A button stores the path of its layer's object
 * with a type and operation name, so a tap reaches the component there by name and not through a
 * pointer. The consent screen is left active when built, while the prompt starts hidden under a
 * holder that stays active.
 */
#include "scenes/ConsentBuilder.h"

#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"
#include "ui/ConsentScreen.h"
#include "ui/PrivacyPrompt.h"

namespace bc {

using platform::GameObject;

namespace {

// Takes the target's path as it is now, so the target must already have its final name and parent.
platform::OperationBinding call(const GameObject* target, const char* type, const char* op) {
  return {target->path(), std::string(type) + "::" + op, {}};
}

// Builds a button with a caption from the language table; textKey is the key, not the text. The
// caption is 20 narrower and 10 lower than the button to keep a margin: 460 by 140 gives 440 by
// 130.
platform::Button* labelled(Game& g, const std::string& name, GameObject* parent, platform::Vec2 at, platform::Vec2 size,
                           platform::OperationBinding bind, const std::string& textKey) {
  platform::Button* b = SceneWidgets::button(g, name, parent, at, size, std::move(bind));
  SceneWidgets::text(g, "Label", &b->gameObject(), {0, 0}, {size.x - 20, size.y - 10}, g.lang().Get(textKey))->fontSize =
      38;
  return b;
}

// A full-screen cover, so nothing under it takes a tap while it shows.
GameObject* cover(Game& g, const std::string& name, GameObject* canvas) {
  GameObject* o = SceneWidgets::panel(g, name, canvas, {0, 0}, {1080, 1920});
  // The fixed size alone would not fit a canvas of another shape, so the cover is stretched to its
  // parent.
  o->getComponent<platform::RectTransform>()->stretch();
  o->addComponent<platform::Image>()->sprite = "ui/dim";
  return o;
}

void buildConsent(Game& g, GameObject* canvas) {
  GameObject* screen = cover(g, "GDPR", canvas);
  auto* consent = screen->addComponent<ConsentScreen>();
  GameObject* box = SceneWidgets::panel(g, "Kutu", screen, {0, 0}, {960, 1300});
  box->addComponent<platform::Image>()->sprite = "ui/panel";
  SceneWidgets::text(g, "Baslik", box, {0, 560}, {860, 90}, g.lang().Get("consentTitle"))->fontSize = 56;
  SceneWidgets::text(g, "Yazi", box, {0, 340}, {860, 300}, g.lang().Get("consentText"))->fontSize = 38;

  // Button and toggle share one object: the button passes the tap on to the consent screen, and
  // the toggle is handed to it as the choice.
  platform::Button* sw = SceneWidgets::button(g, "Personilizedata", box, {-330, 100}, {120, 120},
                                              call(screen, ConsentScreen::kTypeName, "Personilizedata"));
  consent->personalised = sw->gameObject().addComponent<platform::Toggle>();
  consent->checkMark = SceneWidgets::panel(g, "Tik", &sw->gameObject(), {0, 0}, {90, 90});
  auto* tick = consent->checkMark->addComponent<platform::Image>();
  tick->sprite = "ui/check";
  // The tick lies on top of the switch, so it is left out of tap detection and the button beneath
  // gets the tap.
  tick->raycastTarget = false;
  consent->checkMark->setActive(false);
  SceneWidgets::text(g, "PersonilizedataLabel", box, {90, 100}, {640, 110}, g.lang().Get("consentToggle"))->fontSize =
      40;

  SceneWidgets::text(g, "Ortaklar", box, {0, -40}, {860, 60}, g.lang().Get("consentPartners"))->fontSize = 34;
  // The first text of each pair serves as both object name and operation name, so it must match a
  // registered operation. The second is shown as it is, without the language table.
  const char* links[4][2] = {{"AdsPrivacy", "Provider"}, {"NetworkOnePrivacy", "Network 1"},
                             {"NetworkTwoPrivacy", "Network 2"}, {"GamePrivacy", "Brindlecove"}};
  for (int i = 0; i < 4; ++i) {
    const float x = i % 2 == 0 ? -215.0f : 215.0f;
    // The integer division picks the row, two buttons to each: i = 3 gives x = 215 and y = -270.
    const float y = -140.0f - static_cast<float>(i / 2) * 130.0f;
    platform::Button* b =
        SceneWidgets::button(g, links[i][0], box, {x, y}, {400, 110}, call(screen, ConsentScreen::kTypeName, links[i][0]));
    SceneWidgets::text(g, "Label", &b->gameObject(), {0, 0}, {380, 100}, links[i][1])->fontSize = 34;
  }
  labelled(g, "Agree", box, {0, -520}, {460, 140}, call(screen, ConsentScreen::kTypeName, "Agree"), "agreeText");
}

void buildPrivacy(Game& g, GameObject* canvas) {
  GameObject* holder = SceneWidgets::panel(g, "PrivacyPolicy", canvas, {0, 0}, {1080, 1920});
  holder->getComponent<platform::RectTransform>()->stretch();
  // The component sits on the holder, and only the child is hidden below, so the buttons' target
  // stays active. The holder itself gets no image.
  auto* privacy = holder->addComponent<PrivacyPrompt>();
  GameObject* prompt = cover(g, "Prompt", holder);
  GameObject* box = SceneWidgets::panel(g, "Kutu", prompt, {0, 0}, {940, 900});
  box->addComponent<platform::Image>()->sprite = "ui/panel";
  SceneWidgets::text(g, "Baslik", box, {0, 360}, {840, 90}, g.lang().Get("privacyTitle"))->fontSize = 56;
  SceneWidgets::text(g, "Yazi", box, {0, 150}, {840, 280}, g.lang().Get("privacyText"))->fontSize = 38;
  labelled(g, "Privacy", box, {-215, -90}, {400, 110}, call(holder, PrivacyPrompt::kTypeName, "Privacy"),
           "privacyPolicy");
  labelled(g, "Terms", box, {215, -90}, {400, 110}, call(holder, PrivacyPrompt::kTypeName, "Terms"), "termsOfUse");
  labelled(g, "Accept", box, {0, -320}, {460, 140}, call(holder, PrivacyPrompt::kTypeName, "Accept"), "acceptText");
  prompt->setActive(false);
  privacy->prompt = prompt;
}

}  // namespace

void ConsentBuilder::build(Game& g, GameObject* canvas) {
  buildConsent(g, canvas);
  buildPrivacy(g, canvas);  // over the consent screen: it asks first
}

// The names registered by the two classes must match those bound to the buttons above.
void ConsentBuilder::registerOperations(Game& g) {
  ConsentScreen::registerOperations(g.operations());
  PrivacyPrompt::registerOperations(g.operations());
}

}  // namespace bc
