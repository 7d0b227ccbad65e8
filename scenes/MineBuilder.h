#pragma once

#include <nlohmann/json.hpp>

namespace bc::platform {
class GameObject;
}  // namespace bc::platform

namespace bc {

class Game;

// Builds the mine: its entrance on the farm at reserved.mine and, under a
// canvas of its own, the mine panel with the hook's field of stones and
// crystals, the reward box and the page of gems owned.
//
// Objects (paths as scripts address them):
//   <root>/Maden                          tap: opens the mine panel
//   MadenCanvas/MadenUi                   the panel
//     .../Kaz                             the action button (fire, pull back)
//     .../Kapat, .../Sahip, .../Sifirla   close, owned gems, back to the closed box
//     .../Alan/Capa/Kanca                 the hook; .../Alan/tas, .../Alan/crystalmaden
//     .../Sahipolduklarim/Kapat           closes the owned-gems page
class MineBuilder {
 public:
  static constexpr const char* kPanel = "MadenCanvas/MadenUi";
  static constexpr const char* kEntrance = "Maden";
  static void build(Game& game, const nlohmann::json& farm, platform::GameObject* root);
  static void registerOperations(Game& game);
};

}  // namespace bc
