/*
 * Fills the game's scene table with a build function for each scene name, then registers
 * operations that buttons call by name. Nothing is built here: each function runs when its scene
 * is loaded.
 */
#include "scenes/SceneRegistry.h"

#include <string>

#include "core/Game.h"
#include "core/BootSequence.h"
#include "core/SoundManager.h"
#include "scenes/AgeTransitionScene.h"
#include "scenes/AgesPanelBuilder.h"
#include "scenes/ConsentBuilder.h"
#include "scenes/FarmScene.h"
#include "scenes/LanguagesScene.h"
#include "scenes/LeadersBuilder.h"
#include "scenes/LoadingScene.h"
#include "ui/StartLanguageChoice.h"

namespace bc {

void registerScenes(Game& game) {
  // The table passes a plain Engine, so each function casts it back; this holds because the engine
  // is the Game itself.
  game.scenes().add(Game::kBootScene, [](platform::Engine& e) { LoadingScene::build(static_cast<Game&>(e)); });
  game.scenes().add("Languages", [](platform::Engine& e) { LanguagesScene::build(static_cast<Game&>(e)); });
  // One farm scene per age, counted from 1. The age is captured by value, since a reference to the
  // loop variable would be dead by the time the scene is built.
  for (std::int32_t age = 1; age <= FarmScene::kAges; ++age)
    game.scenes().add(BootSequence::farmSceneName(age),
                      [age](platform::Engine& e) { FarmScene::build(static_cast<Game&>(e), age); });

  game.scenes().add(AgeTransitionScene::kName,
                    [](platform::Engine& e) { AgeTransitionScene::build(static_cast<Game&>(e)); });

  LeadersBuilder::registerScenes(game);
  FarmScene::registerOperations(game);
  AgesPanelBuilder::registerOperations(game);
  SoundManager::registerOperations(game.operations());
  StartLanguageChoice::registerOperations(game.operations());
  ConsentBuilder::registerOperations(game);
}

}  // namespace bc
