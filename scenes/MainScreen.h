#pragma once

namespace bc::platform {
class GameObject;
}

namespace bc {

class Game;

// Builds the layer over a farm: the top bar with its highlight and arrival
// marks, the info line stack, the flying cash and crystal effects, and the
// page buttons with their side icons, the served-visitor bar, the exchange
// panel and the notice of a restored save; registers the info line
// templates ("info/infobox1", 2, 3 and 5) and the operations of the page
// buttons, the exchange and the notice.
class MainScreen {
 public:
  static constexpr const char* kCanvas = "MainCanvas";
  // Slots other pieces fill: the complaint report's button on the top bar
  // (MainCanvas/TopBar/RaporButonu, filled by the reports) and the social
  // follow icon on the page layer (CanvasPages/SosyalIkon). Both are built
  // empty and hidden.
  static constexpr const char* kReportSlot = "RaporButonu";
  static constexpr const char* kSocialSlot = "SosyalIkon";
  // The farm panel the barn button opens, built with the farm.
  static constexpr const char* kFarmPanel = "TarlaCanvas/FarmPanel";
  // Returns the page layer ("CanvasPages").
  static platform::GameObject* build(Game& game);
  static void registerTemplates(Game& game);
};

}  // namespace bc
