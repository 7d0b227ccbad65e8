#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace bc {

class AgesPanel;
class Game;

// The ages page of a farm, on a canvas of its own, registered with the main
// screen's page row (its "Ages" button shows from then on) and with the top
// bar, which shows the same served-visitor target. The farm's layout gives
// the target ("ages": {"makshizmet": n}), its stations and its monuments.
class AgesPanelBuilder {
 public:
  static constexpr const char* kCanvas = "AgesCanvas";
  static constexpr const char* kPanel = "AgesCanvas/AgeGecisUi";
  static AgesPanel* build(Game& game, const nlohmann::json& farm, std::int32_t age);
  static void registerOperations(Game& game);
};

}  // namespace bc
