#pragma once

#include <string>

#include "core/Game.h"
#include "stations/HayvanYoneticisiShared.h"

namespace bc {

// The animal catalogue object of a farm scene. The lists themselves live in
// the game's HayvanYoneticisiShared; the operations are static so stations
// and panels reach them without finding this object.
class HayvanYoneticisi : public GameBehaviour {
  BC_COMPONENT(HayvanYoneticisi)
 public:
  static constexpr float kMarketInterval = 600;  // seconds between market rolls

  static HayvanYoneticisiShared& data(Game& game) { return game.shared<HayvanYoneticisiShared>(); }

  // Each adds the kind to its pen-type list (saved under the list's tag) and
  // to tumhayvanlar, unless already there.
  static void BuyukHayvanAddToList(Game& game, const std::string& kind);
  static void KucukHayvanAddToList(Game& game, const std::string& kind);
  static void YuvarlakAlanAddToList(Game& game, const std::string& kind);
  static void SulakAlanAddToList(Game& game, const std::string& kind);
  static void TumHayvanAddToList(Game& game, const std::string& kind);
  // Rolls a fresh factor for every owned kind: 1 in the first age, a random
  // value in [0.7, 1.5] later.
  static void MarketKazanclari(Game& game);
  static void HayvanFiyatlariAddToList(Game& game, float factor);
  // The market factor of a kind.
  static float marketFactor(Game& game, const std::string& kind);
  // Reads the five lists from the save.
  static void loadLists(Game& game);

 protected:
  void awake() override;
  void start() override;
  void update() override;
};

}  // namespace bc
