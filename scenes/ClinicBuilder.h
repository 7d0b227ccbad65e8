#pragma once

#include <nlohmann/json.hpp>

namespace bc {

class Game;
namespace platform {
class GameObject;
}

// Builds the veterinary clinic from the farm layout's "clinic" object: the
// office that opens the clinic panel, the treatment floor with its queue
// places, five tables and five vets, and the panel on a canvas of its own.
// A layout without a clinic builds nothing.
void buildClinic(Game& game, const nlohmann::json& farm, platform::GameObject* root);

// The named operations of the clinic panel's buttons and scripts.
void registerClinicOperations(Game& game);

}  // namespace bc
