/*
 * Builds the panel that pays for time away and connects its widgets to OfflineEarnings. The
 * component sits on the canvas, which stays active while the sheet below it is hidden, so it can
 * work out the payment first and show the sheet afterwards. The builder supplies layout, colours
 * and button bindings; the variable texts start empty and are handed over as pointers.
 */
#include "scenes/OfflineBuilder.h"

#include <string>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "progression/OfflineEarnings.h"
#include "scenes/SceneWidgets.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;

namespace {

platform::Text* label(Game& game, GameObject* parent, const std::string& name, Vec2 at, Vec2 size, float fontSize,
                      std::uint32_t colour) {
  platform::Text* t = SceneWidgets::text(game, name, parent, at, size, "");
  t->fontSize = fontSize;
  t->color = colour;
  return t;
}

}  // namespace

void OfflineBuilder::build(Game& game) {
  // Registered here as part of the build, so no separate registration call is needed for the three
  // collect buttons.
  OfflineEarnings::registerOperations(game.operations());
  // Above the page buttons and the reward panel: it greets the player first.
  GameObject* canvas = SceneWidgets::canvas(game, kCanvas);
  canvas->getComponent<platform::Canvas>()->sortOrder = 6;
  // The behaviour wakes with the canvas, so the panel is hidden before it is
  // attached: a return computes before anything shows.
  GameObject* sheet = SceneWidgets::panel(game, "OfflineUi", canvas, {0, 40}, {960, 1180});
  sheet->setActive(false);
  sheet->addComponent<platform::Image>()->sprite = "ui/panel";
  sheet->addComponent<platform::Animator>();
  // The buttons lie inside the sheet but must address the canvas, since that is where
  // OfflineEarnings is attached.
  const std::string path = canvas->path();

  auto* o = canvas->addComponent<OfflineEarnings>();
  o->panel = sheet;
  o->titleText = label(game, sheet, "Title", {0, 500}, {880, 100}, 68, 0x8a5a00ff);
  o->subtitleText = label(game, sheet, "Subtitle", {0, 380}, {860, 130}, 36, 0x333333ff);
  // Wrapping lets a longer sentence break within the 860-wide box instead of running past it.
  o->subtitleText->wrap = true;
  GameObject* coin = SceneWidgets::panel(game, "Coin", sheet, {-250, 220}, {120, 120});
  coin->addComponent<platform::Image>()->sprite = "ui/coin";
  o->amountText = label(game, sheet, "Amount", {60, 220}, {600, 120}, 84, 0x2e7d32ff);
  GameObject* clock = SceneWidgets::panel(game, "TimeRow", sheet, {0, 70}, {700, 90});
  clock->addComponent<platform::Image>()->color = 0x00000030;
  o->timeText = label(game, clock, "Time", {0, 0}, {680, 80}, 52, 0x333333ff);
  o->capText = label(game, sheet, "Limit", {0, -20}, {700, 60}, 34, 0x8a5a00ff);
  o->cutText = label(game, sheet, "CutOff", {0, -110}, {880, 110}, 30, 0x7a3d2aff);
  o->cutText->wrap = true;

  platform::Button* collect =
      SceneWidgets::button(game, "Collect", sheet, {0, -250}, {420, 120}, {path, "OfflineEarnings::Collectit", {}});
  o->collectLabel = label(game, &collect->gameObject(), "Label", {0, 0}, {400, 100}, 46, 0xffffffffu);
  // Double and triple are 400 wide with centres at -220 and 220, which leaves a gap of 40 between
  // them.
  o->doubleButton =
      SceneWidgets::button(game, "Double", sheet, {-220, -420}, {400, 130}, {path, "OfflineEarnings::Collectit2x", {}});
  o->doubleLabel = label(game, &o->doubleButton->gameObject(), "Label", {0, 0}, {380, 110}, 44, 0xffffffffu);
  // Greys the double button for its first seconds.
  o->doubleOverlay = SceneWidgets::panel(game, "Loading", &o->doubleButton->gameObject(), {0, 0}, {400, 130});
  // The overlay has the button's exact size, and its partial alpha keeps the label readable
  // underneath.
  o->doubleOverlay->addComponent<platform::Image>()->color = 0x404040a0;
  o->tripleButton =
      SceneWidgets::button(game, "Triple", sheet, {220, -420}, {400, 130}, {path, "OfflineEarnings::Collectit3x", {}});
  o->tripleButton->gameObject().getComponent<platform::Image>()->color = 0x3f7fd6ff;
  // Raised by 20 to make room for the price line below it, which the double button does not have.
  o->tripleLabel = label(game, &o->tripleButton->gameObject(), "Label", {0, 20}, {380, 70}, 44, 0xffffffffu);
  o->triplePrice = label(game, &o->tripleButton->gameObject(), "Price", {0, -35}, {380, 50}, 30, 0xd8f7ffff);
}

}  // namespace bc
