#pragma once

#include <nlohmann/json.hpp>

namespace bc::platform {
class GameObject;
}  // namespace bc::platform

namespace bc {

class Game;

// Builds the seaside of a farm whose layout has a "seaside" object: the
// sea ("sea" rect), the beach, the cash and crystal pickups that turn up in
// "pickupArea", the sunbeds ("sunbeds" points) and the UFO at "ufoHome".
//
// Objects (paths as scripts address them):
//   <root>/Sahil/Deniz                 the sea
//   <root>/Sahil/CashCollectDeniz      tap when shown: cash
//   <root>/Sahil/CrystalCollectDeniz   tap when shown: crystals
//   <root>/Sahil/Sezlonglar/SezlongK   the sunbeds
//   <root>/Ufo                         the UFO (its body Ufo/Govde shows during a visit)
void buildSeaside(Game& game, const nlohmann::json& farm, platform::GameObject* root);

}  // namespace bc
