#pragma once

#include <string>

#include "core/Game.h"
#include "stations/AnimalCatalogueShared.h"

namespace bc {

// The animal catalogue object of a farm scene. The lists themselves live in
// the game's AnimalCatalogueShared; the operations are static so stations
// and panels reach them without finding this object.
class AnimalCatalogue : public GameBehaviour {
  BC_COMPONENT(AnimalCatalogue, "HayvanYoneticisi")
 public:
  static constexpr float kMarketInterval = 600;  // seconds between market rolls

  static AnimalCatalogueShared& data(Game& game) { return game.shared<AnimalCatalogueShared>(); }

  // Each adds the kind to its pen-type list (saved under the list's tag) and
  // to ownedKinds, unless already there.
  static void addBigPenKind(Game& game, const std::string& kind);
  static void addSmallPenKind(Game& game, const std::string& kind);
  static void addRoundPenKind(Game& game, const std::string& kind);
  static void addWetPenKind(Game& game, const std::string& kind);
  static void addOwnedKind(Game& game, const std::string& kind);
  // Rolls a fresh factor for every owned kind: 1 in the first age, a random
  // value in [0.7, 1.5] later.
  static void rollMarketFactors(Game& game);
  static void addMarketFactor(Game& game, float factor);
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
