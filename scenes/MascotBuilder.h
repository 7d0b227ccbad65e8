#pragma once

#include <nlohmann/json.hpp>

namespace bc {

class Game;
namespace platform {
class GameObject;
}

// The owl mascots' row ("OwlOpener" under the farm): as many owls as the
// layout's tutorial block says, each walking its mascot area.
namespace MascotBuilder {
void build(Game& game, const nlohmann::json& farm, platform::GameObject* root);
}

}  // namespace bc
