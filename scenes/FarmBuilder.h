#pragma once

#include <nlohmann/json.hpp>

namespace bc::platform {
class GameObject;
}  // namespace bc::platform

namespace bc {

class Game;

// Builds the farm area of a farm scene under root: the fields with their
// wheat plots (in reserved.fields), the barn at reserved.barn with its bale
// piles and tap hint, the farmers and carriers with their homes by the barn,
// the vending machine and the market building; and, under a canvas of its
// own, the farm panel and the barn icon. Optional keys of a "farmArea" object
// override the defaults: "fieldGrid" [columns, rows], "plotsPerSide",
// "prices" {irrigation, warehouse, farmer, carrier, strength}, "milestoneMax",
// "vending" and "market" points.
void buildFarmArea(Game& game, const nlohmann::json& farm, platform::GameObject* root);

// The named operations of the farm's buttons and scripts.
void registerFarmOperations(Game& game);

}  // namespace bc
