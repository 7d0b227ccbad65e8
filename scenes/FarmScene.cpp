#include "scenes/FarmScene.h"

#include "core/Game.h"
#include "core/GameManager.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"
#include "ui/SoundManager.h"

namespace bc {

void FarmScene::build(Game& game, std::int32_t /*age*/) {
  SoundManager::create(game);
  platform::GameObject* canvas = SceneWidgets::canvas(game, "FarmCanvas");
  platform::GameObject* overlay = SceneWidgets::panel(game, "LoadingOverlay", canvas, {0, 0}, {1080, 1920});
  overlay->setActive(false);
  game.createObject("GameManager")->addComponent<GameManager>(overlay);
}

}  // namespace bc
