#include "scenes/GameFactory.h"

#include <utility>

#include "scenes/SceneRegistry.h"

namespace bc {

std::unique_ptr<Game> GameFactory::make(GameOptions options) {
  auto game = std::make_unique<Game>(std::move(options), Game::Key{});
  registerScenes(*game);
  return game;
}

}  // namespace bc
