/*
 * Puts together the farm scene of one age from its layout file. The mesh and the named points come
 * first, then the stations, traffic, desks, upgrade panels and fields under the root "Farm", then
 * the camera control and the screens. The parsed layout is passed along to the builders that need
 * it and is dropped when build returns. The named operations are registered by a separate call
 * that needs no age.
 */
#include "scenes/FarmScene.h"

#include <memory>

#include "core/Game.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "platform/nav/NavWorld.h"
#include "platform/ui/Widgets.h"
#include "scenes/AgesPanelBuilder.h"
#include "scenes/DeskBuilder.h"
#include "scenes/FarmBuilder.h"
#include "scenes/FarmLayout.h"
#include "scenes/MainScreen.h"
#include "scenes/PermanentBuilder.h"
#include "scenes/PromptsBuilder.h"
#include "scenes/ReportsBuilder.h"
#include "scenes/SceneWidgets.h"
#include "scenes/StationBuilder.h"
#include "scenes/TaskChainBuilder.h"
#include "scenes/TrafficBuilder.h"
#include "scenes/OneOffGuidesBuilder.h"
#include "scenes/TutorialBuilder.h"
#include "scenes/UpgradeBuilder.h"
#include "stations/EarningsSummary.h"

namespace bc {

// If the age has no valid layout file, the exception from FarmLayout::load passes through here,
// after the sound manager and the overlay have been made.
void FarmScene::build(Game& game, std::int32_t age) {
  SoundManager::create(game);
  platform::GameObject* canvas = SceneWidgets::canvas(game, "FarmCanvas");
  platform::GameObject* overlay = SceneWidgets::panel(game, "LoadingOverlay", canvas, {0, 0}, {1080, 1920});
  overlay->setActive(false);

  // The layout first: everything else stands on its points and its mesh.
  const nlohmann::json farm = FarmLayout::load(game.options().assetDir, age);
  // The game owns the mesh from here on.
  game.setNavWorld(std::make_unique<platform::NavWorld>(FarmLayout::navLayout(farm)));
  platform::GameObject* root = game.createObject("Farm");
  FarmLayout::buildPoints(game, farm, root);
  buildStations(game, farm, root);
  buildTraffic(game, farm, root);
  buildDesks(game, farm, root);
  buildUpgradePanels(game, farm, root);
  buildFarmArea(game, farm, root);
  game.createObject("KazancHesapla", root)->addComponent<EarningsSummary>();

  FarmLayout::addCameraHandler(game, farm);
  MainScreen::build(game);
  AgesPanelBuilder::build(game, farm, age);
  PermanentBuilder::build(game);
  ReportsBuilder::build(game);
  TaskChainBuilder::build(game, farm);
  PromptsBuilder::build(game);
  TutorialBuilder::build(game, farm);
  OneOffGuidesBuilder::build(game, farm);
  // Added last, when everything above is in place; it receives the overlay that was made hidden at
  // the start.
  game.createObject("GameManager")->addComponent<GameManager>(overlay);
}

void FarmScene::registerOperations(Game& game) {
  registerStationOperations(game);
  registerVisitorOperations(game);
  registerUpgradeOperations(game);
  registerFarmOperations(game);
  ReportsBuilder::registerOperations(game);
  TaskChainBuilder::registerOperations(game);
  PromptsBuilder::registerOperations(game);
  TutorialBuilder::registerOperations(game);
  OneOffGuidesBuilder::registerOperations(game);
}

}  // namespace bc
