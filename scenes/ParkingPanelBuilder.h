#pragma once

#include <nlohmann/json.hpp>

namespace bc {

class Game;
namespace platform {
class GameObject;
}

// Builds the car park panel ("ParkReklamCanvas", hidden) from the farm
// layout's parking prices and hands it, with a camera point above the car
// park, to the parking building that opens it. Call after the parking
// blocks and the building are built.
void buildParkingPanel(Game& game, const nlohmann::json& farm, platform::GameObject* root);
// The panel's button operations, for buttons and scripts.
void registerParkingPanelOperations(Game& game);

}  // namespace bc
