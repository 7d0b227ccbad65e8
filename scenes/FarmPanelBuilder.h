#pragma once

#include <nlohmann/json.hpp>

namespace bc {

class Barn;
class FarmPanel;
class Game;

// The farm panel's widget tree under the canvas "TarlaCanvas" (made when
// missing), hidden until the fields are tapped, and the barn icon on the
// screen edge. Returns the panel's behaviour.
FarmPanel* buildFarmPanel(Game& game, Barn* barn, const nlohmann::json& area);

}  // namespace bc
