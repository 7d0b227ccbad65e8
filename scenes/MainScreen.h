#pragma once

namespace bc::platform {
class GameObject;
}

namespace bc {

class Game;

// Builds the layer over a farm: the top bar with its highlight and arrival
// marks, the info line stack, the flying cash and crystal effects, and the
// page buttons with their side icons; registers the info line templates
// ("info/infobox1", 2, 3 and 5) and the page buttons' operations.
class MainScreen {
 public:
  static constexpr const char* kCanvas = "MainCanvas";
  // Returns the page layer ("CanvasPages").
  static platform::GameObject* build(Game& game);
  static void registerTemplates(Game& game);
};

}  // namespace bc
