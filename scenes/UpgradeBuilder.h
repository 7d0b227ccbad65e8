#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

namespace bc {

class Game;
class MonumentUnlockTimer;

namespace platform {
class GameObject;
}

// Builds the station upgrade panel, the central building with its purchase
// list, the zone pieces and the burst effects; the stations ("Istasyonlar"
// under root) must be built first.
//
// Objects (paths as scripts address them):
//   <root>/CentralBuilding                         tap: opens the purchase list
//   <root>/ZoneOpener/BolgeParcaK           zone pieces, K = 1..stations
//   UpgradeCanvas/BuyStationList                  the purchase list
//   UpgradeCanvas/BuyStationList/closeList            closes it
//   UpgradeCanvas/BuyStationList/Satirlar/SatirK  row K; its button SatinAl
//   UpgradeCanvas/UpgradeStationCanvas            the upgrade panel
//     .../UpgSayfa/WaitTime/Buton, .../Variety/Buton   hold or tap
//     .../UpgSayfa/Hire/Buton, .../closeList, .../SekmeUpg, .../SekmeEklenti
class UpgradeBuilder {
 public:
  static void build(Game& game, const nlohmann::json& farm, platform::GameObject* root);
  static void registerOperations(Game& game);
  // One unlock timer with its countdown, bar and payment area, inactive
  // until its monument is bought.
  static MonumentUnlockTimer* buildLocker(Game& game, platform::GameObject* parent, std::int32_t stationNumber);

  static constexpr const char* kCanvas = "UpgradeCanvas";
  static constexpr const char* kPanel = "UpgradeCanvas/UpgradeStationCanvas";
  static constexpr const char* kList = "UpgradeCanvas/BuyStationList";
};

void buildUpgradePanels(Game& game, const nlohmann::json& farm, platform::GameObject* root);
void registerUpgradeOperations(Game& game);

}  // namespace bc
