#pragma once

#include <cstdint>

#include "core/Game.h"

namespace bc {

// The object trees behind the traffic's resources: the visitor template
// "Spawn/Musteri/insanMod", the visitor car of the car pool and the passing
// cars "Spawn/Cevre/Araba1" .. "Araba5".
class TrafficTemplates {
 public:
  static constexpr const char* kVisitor = "Spawn/Musteri/insanMod";
  static constexpr const char* kPassingCar = "Spawn/Cevre/Araba";  // + 1..5

  // Registers every template with the game's resources (idempotent).
  static void registerAll(Game& game);

  // A visitor under parent; left inactive unless `active`.
  static platform::GameObject* visitor(platform::Engine& engine, platform::GameObject* parent, bool active);
  // An idle visitor car under the car pool, inactive.
  static platform::GameObject* poolCar(platform::Engine& engine, platform::GameObject* pool, std::int32_t index);
  static platform::GameObject* passingCar(platform::Engine& engine, platform::GameObject* parent, std::int32_t kind);
};

}  // namespace bc
