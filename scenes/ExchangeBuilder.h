#pragma once

namespace bc::platform {
class GameObject;
class OperationRegistry;
}  // namespace bc::platform

namespace bc {

class Game;

// Builds the crystal exchange panel on a canvas of its own, hidden.
//
// Objects: ExchangeCanvas/Exchange (the panel), .../Kapat (close),
// .../Teklif1 and .../Teklif2 (the offers), each with Baslik, Miktar (the
// amount), Yukleniyor (shown until the amount is known) and Degistir (the
// button, its price in Fiyat).
class ExchangeBuilder {
 public:
  static constexpr const char* kCanvas = "ExchangeCanvas";
  static constexpr const char* kPanel = "ExchangeCanvas/Exchange";

  // Returns the panel; builds it once per scene.
  static platform::GameObject* build(Game& game);
  static void registerOperations(platform::OperationRegistry& ops);
};

}  // namespace bc
