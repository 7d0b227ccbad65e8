#pragma once

#include <nlohmann/json.hpp>

namespace bc::platform {
class GameObject;
}  // namespace bc::platform

namespace bc {

class Game;

// Builds the staff and side attractions of a farm under root from the
// layout's "attractions" object: the zone workers' own behaviour on the
// workers the stations built, the wishing well at "Havuz", the cleaning area
// (from the fourth age), the display cars with their seats, the entrance
// gate "Kapi", the VIP visitor, and the guided tour (waiting hall, stops,
// guide, photographer, tour exit and the parties' arrival). A layout without
// "attractions" gets the zone workers only.
void buildAttractions(Game& game, const nlohmann::json& farm, platform::GameObject* root);

// The named operations of the attractions, for scripts.
void registerAttractionOperations(Game& game);

}  // namespace bc
