/*
 * Fills the boot scene: the sound manager first, then a canvas with the logo and two empty texts,
 * and last the boot sequence, which is handed both texts and so can only be added once they exist.
 */
#include "scenes/LoadingScene.h"

#include "core/Game.h"
#include "core/BootSequence.h"
#include "core/SoundManager.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"

namespace bc {

void LoadingScene::build(Game& game) {
  SoundManager::create(game);
  platform::GameObject* canvas = SceneWidgets::canvas(game, "LoadingCanvas");
  SceneWidgets::panel(game, "Logo", canvas, {0, 200}, {600, 600})->addComponent<platform::Image>()->sprite =
      "ui/logo";
  platform::Text* version = SceneWidgets::text(game, "VersionText", canvas, {0, -820}, {900, 60}, "");
  platform::Text* playerId = SceneWidgets::text(game, "PlayerIdText", canvas, {0, -880}, {900, 60}, "");
  game.createObject(Game::kBootScene)->addComponent<BootSequence>(version, playerId);
}

}  // namespace bc
