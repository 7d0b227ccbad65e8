#pragma once

#include <nlohmann/json.hpp>

namespace bc {

class Game;
namespace platform {
class GameObject;
}

// Builds the cash desks from the farm layout: the desk manager with its five
// desks (arrival point, queue places, service spot, progress bar), the
// placeholders of desks not bought yet, and the desks panel with its
// training rows.
void buildDesks(Game& game, const nlohmann::json& farm, platform::GameObject* root);

}  // namespace bc
