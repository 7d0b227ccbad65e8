#include "scenes/GameFactory.h"

#include <utility>

#include "scenes/SceneRegistry.h"
#include "ui/CameraHandler.h"

namespace bc {

namespace {

// Every frame, in every build: a farm whose panel flag or camera focus
// outlives its panel refuses taps until a restart, and the check costs an
// object lookup and a walk up a few parents.
void watchPanels(Game& game) {
  game.addNavigationStep([&game](float dt) {
    bool focused = false;
    for (platform::Component* c : game.componentsOfType(CameraHandler::kTypeName))
      focused = focused || static_cast<CameraHandler*>(c)->zoneFocused;
    const std::size_t before = game.panels().invariantBreakCount();
    game.panels().checkFrame(game, focused, dt);
    const auto& breaks = game.panels().invariantBreaks();
    if (game.panels().invariantBreakCount() != before && breaks.size() == game.panels().invariantBreakCount())
      game.log().info("panels: " + breaks.back());
  });
}

}  // namespace

std::unique_ptr<Game> GameFactory::make(GameOptions options) {
  auto game = std::make_unique<Game>(std::move(options), Game::Key{});
  registerScenes(*game);
  watchPanels(*game);
  return game;
}

}  // namespace bc
