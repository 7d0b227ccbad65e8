#include "scenes/SceneRegistry.h"

#include "core/Game.h"

namespace bc {

void registerScenes(Game& game) {
  // The boot scene; its boot sequence arrives with the core-state work.
  game.scenes().add(Game::kBootScene, [](platform::Engine& e) { e.createObject("Loading"); });
}

}  // namespace bc
