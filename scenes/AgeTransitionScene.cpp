/*
 * Builds the screen shown during an age change and hands its three texts, still empty, to the
 * AgeTransition component.
 */
#include "scenes/AgeTransitionScene.h"

#include "core/Game.h"
#include "core/SoundManager.h"
#include "platform/ui/Widgets.h"
#include "progression/AgeTransition.h"
#include "scenes/SceneWidgets.h"

namespace bc {

void AgeTransitionScene::build(Game& game) {
  SoundManager::create(game);
  platform::GameObject* canvas = SceneWidgets::canvas(game, "AgeGecisCanvas");
  SceneWidgets::panel(game, "Logo", canvas, {0, 420}, {500, 500})->addComponent<platform::Image>()->sprite =
      "ui/logo";
  // The component sits on an object of its own outside the canvas. It gets its texts only after
  // being attached, so it must not need them at that moment.
  auto* move = game.createObject(kName)->addComponent<AgeTransition>();
  move->ui.profit = SceneWidgets::text(game, "Kazanc", canvas, {0, 40}, {900, 70}, "");
  move->ui.multiplier = SceneWidgets::text(game, "KacX", canvas, {0, -120}, {600, 200}, "");
  move->ui.multiplier->fontSize = 160;
  move->ui.loading = SceneWidgets::text(game, "Yukleniyor", canvas, {0, -420}, {900, 80}, "");
}

}  // namespace bc
