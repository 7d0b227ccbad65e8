#pragma once

#include <string>
#include <vector>

namespace bc {

// The animal catalogue of one game: which kinds the player owns for each pen
// type and the market factor of every owned kind. It outlives the farm scene
// (game().shared<>()); the AnimalCatalogue object of each farm loads the
// lists from the save and keeps the factors rolling.
struct AnimalCatalogueShared {
  std::vector<std::string> bigPenKinds;
  std::vector<std::string> smallPenKinds;
  std::vector<std::string> roundPenKinds;
  std::vector<std::string> wetPenKinds;
  std::vector<std::string> ownedKinds;
  std::vector<float> marketFactors;  // parallel to ownedKinds
  float sinceMarketRoll = 0;
  float x = 1;
};

}  // namespace bc
