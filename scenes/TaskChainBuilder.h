#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace bc {

class Game;
class TaskChainPanel;

// The task chain's panel on a canvas of its own, hidden, registered as the
// page of the main screen's quests button, with the check mark on that button
// and its checker. Build after the main screen.
//
// Objects: GorevCanvas/GorevUi (the panel), .../Kapat, .../Tamamlanan (tasks
// completed), .../Gorev (the current task: Ikonlar, Baslik, Altyazi,
// Ilerleme, IlerlemeYazi, Odul, Topla with Yazi, Kilit), .../Gecmis/Satir1..4
// (Baslik, Altyazi); CanvasPages/Row/Quests/Tamam (the check mark).
class TaskChainBuilder {
 public:
  static constexpr const char* kCanvas = "GorevCanvas";
  static constexpr const char* kPanel = "GorevCanvas/GorevUi";
  static constexpr const char* kCheckMark = "CanvasPages/Row/Quests/Tamam";

  // Places in the layout's car park: every space of every block.
  static std::int32_t parkingReach(const nlohmann::json& farm);
  static TaskChainPanel* build(Game& game, const nlohmann::json& farm);
  static void registerOperations(Game& game);
};

}  // namespace bc
