#pragma once

#include <nlohmann/json.hpp>

namespace bc {

class Game;
namespace platform {
class GameObject;
}

// The bus with its route, stop and stand, and the ship with its course,
// landing and the clown costumes, from the layout's "bus" and "ship".
void buildBusAndShip(Game& game, const nlohmann::json& farm, platform::GameObject* root);

// Named operations of the bus and the ship (scripts, and later the reward
// that calls the ship).
void registerBusShipOperations(Game& game);

}  // namespace bc
