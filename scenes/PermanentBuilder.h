#pragma once

namespace bc::platform {
class GameObject;
}

namespace bc {

class Game;

// Builds the permanent upgrades panel on a canvas of its own, hidden, and
// hands it to the main screen's Permanent button.
//
// Objects: PermanentCanvas/PermanentPage (the panel), .../Kapat (close),
// .../Satirlar/<variable name> (a row) with .../Satin (its buy button).
class PermanentBuilder {
 public:
  static constexpr const char* kCanvas = "PermanentCanvas";
  static constexpr const char* kPanel = "PermanentCanvas/PermanentPage";
  static constexpr const char* kRows = "PermanentCanvas/PermanentPage/Satirlar";

  // Returns the panel; builds it once per scene, after the main screen.
  static platform::GameObject* build(Game& game);
};

}  // namespace bc
