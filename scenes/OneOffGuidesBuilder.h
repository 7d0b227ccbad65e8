#pragma once

#include <nlohmann/json.hpp>

namespace bc {

class Game;

// The one-off guides' objects (their panel with four texts, the hands on
// the mine's and the pen panel's buttons, the pointer over the pen the first
// gem is for, the camera's views from the farm layout) and the second-zone
// hint above the bottom bar. Built after the main screen and the panels.
namespace OneOffGuidesBuilder {
void build(Game& game, const nlohmann::json& farm);
void registerOperations(Game& game);
}  // namespace OneOffGuidesBuilder

}  // namespace bc
