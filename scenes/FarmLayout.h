#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Vec.h"
#include "platform/nav/NavLayout.h"

namespace bc {

class Game;

namespace platform {
class GameObject;
}

// The layout of one farm as its data file describes it (assets/scenes/BolumN.json;
// scripts/make-farm-layouts writes them), and the parts of the farm scene that
// come straight from it: the navigation mesh and the named scene points.
class FarmLayout {
 public:
  // Reads and checks the file of an age (1..7); throws std::runtime_error
  // naming the file and what is wrong.
  static nlohmann::json load(const std::filesystem::path& assetDir, std::int32_t age);
  static void validate(const nlohmann::json& farm, const std::string& fileName);

  static platform::Vec3 vec(const nlohmann::json& v);
  static platform::NavLayout navLayout(const nlohmann::json& farm);

  // Named points ("Start", "CikisKapisi", "BolgelerTransform" with one child
  // per zone, "Havuz"/"HavuzGelinenNokta", ...), the empty animal pools
  // "<kind>Pool" and the main camera, all under root.
  static void buildPoints(Game& game, const nlohmann::json& farm, platform::GameObject* root);
  // The player's camera control on the main camera (the farm scene adds it;
  // fixtures that drive the farm without a player leave it out).
  static void addCameraHandler(Game& game, const nlohmann::json& farm);
};

}  // namespace bc
