#pragma once

#include <nlohmann/json.hpp>

namespace bc::platform {
class GameObject;
}  // namespace bc::platform

namespace bc {

class Game;

// Builds the farm's monument at reserved.monument from the layout's
// "monument" entry: the monument on the farm, its tour stop, and under a
// canvas of its own its buy box, its waiting area with the unlock timer and
// its upgrade panel.
//
// Objects (paths as scripts address them, for ordinal n):
//   <root>/Eser<n>                  tap: buy box (not bought) or panel (open);
//                                   renamed BolgeControl<n> once open
//   EserCanvas/EserSatinAl<n>       buy box: .../SatinAl, .../Kapat
//   EserCanvas/EserBekleme<n>       waiting area with BolgeLocker<n>
//   EserCanvas/EserPanel<n>         panel: .../Bekleme, .../Cesitlilik (hold to
//                                   repeat), .../Kapat
//
// Throws std::runtime_error when a monument's key number is a station's.
class MonumentBuilder {
 public:
  static constexpr const char* kCanvas = "EserCanvas";
  static void build(Game& game, const nlohmann::json& farm, platform::GameObject* root);
  static void registerOperations(Game& game);
};

}  // namespace bc
