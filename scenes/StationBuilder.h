#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace bc {

class Game;

namespace platform {
class GameObject;
}

// Turns the stations of a farm layout into scene objects: the stations
// parent with its eight stations (placeholder, pen body, zone with three
// workers, sale container, 60 bales, eggs and mother area, signs), the
// animal pools and templates, and the animal catalogue object.
class StationBuilder {
 public:
  static void build(Game& game, const nlohmann::json& farm, platform::GameObject* root);
  // One young animal of a kind, inactive, with its agent, behaviour, entry
  // animator and model (also the "Hayvanlar/<kind>" template).
  static platform::GameObject* makeAnimal(Game& game, const std::string& kind, platform::GameObject* parent);
  static void registerOperations(Game& game);

  static constexpr int kBales = 60;
};

void buildStations(Game& game, const nlohmann::json& farm, platform::GameObject* root);
void registerStationOperations(Game& game);

}  // namespace bc
