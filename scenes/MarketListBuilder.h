#pragma once

namespace bc::platform {
class GameObject;
}

namespace bc {

class Game;

// Builds the animal market list on a canvas of its own, hidden, with a row
// template for as many owned kinds as there are; registers its operation.
//
// Objects: MarketCanvas/HayvanKazanclari (the list), .../Kapat (close),
// .../Satirlar/SatirK (row K), .../Sayac (the re-roll countdown).
class MarketListBuilder {
 public:
  static constexpr const char* kCanvas = "MarketCanvas";
  static constexpr const char* kPanel = "MarketCanvas/HayvanKazanclari";
  static constexpr const char* kRowTemplate = "UI/HayvanKazancSatir";

  // Returns the list's object; builds it once per scene.
  static platform::GameObject* build(Game& game);
  static void registerOperations(Game& game);
};

}  // namespace bc
