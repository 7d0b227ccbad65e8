#pragma once

#include <nlohmann/json.hpp>

namespace bc {

class AlisverisSepeti;
class AlisverisSepetiUi;
class Game;

// The farm panel's widget tree under the canvas "TarlaCanvas" (made when
// missing), hidden until the fields are tapped, and the barn icon on the
// screen edge. Returns the panel's behaviour.
AlisverisSepetiUi* buildFarmPanel(Game& game, AlisverisSepeti* barn, const nlohmann::json& area);

}  // namespace bc
