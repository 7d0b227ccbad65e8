#pragma once

#include <cstddef>

namespace bc::platform {
class GameObject;
}

namespace bc {

class Game;
class UpgradeStationCanvas;

// Builds the add-on page of the station upgrade panel: the tab switch, the
// animal choice with its entries and confirmation box, and the gem-stone
// tab; registers their operations.
//
// Objects, under the add-on page (UpgradeCanvas/UpgradeStationCanvas/EklentiSayfa):
//   HayvanSekme, TasSekme                  the two tabs
//   HayvanSecim/Liste/SecimK               entry K (1..), tap to pick its kind
//   HayvanSecim/Onay/Evet, .../Onay/Kapat  confirm (20 crystals), cancel
//   TasSecim                               the gem-stone tab
class AnimalChoiceBuilder {
 public:
  static void build(Game& game, platform::GameObject* addonPage, UpgradeStationCanvas& panel, std::size_t entries);
  static void registerOperations(Game& game);
};

}  // namespace bc
