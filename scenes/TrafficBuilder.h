#pragma once

#include <nlohmann/json.hpp>

namespace bc {

class Game;
namespace platform {
class GameObject;
}

// Builds the farm's traffic from its layout: the open-destination set, the
// parking controller, the parking blocks and building, the car and visitor
// pools with their palettes, the visitor template and the passing cars.
void buildTraffic(Game& game, const nlohmann::json& farm, platform::GameObject* root);

// Named operations of the visitors' and desks' behaviours (buttons, scripts).
void registerVisitorOperations(Game& game);

}  // namespace bc
