#pragma once

#include <string>
#include <vector>

namespace bc {

// The animal catalogue of one game: which kinds the player owns for each pen
// type and the market factor of every owned kind. It outlives the farm scene
// (game().shared<>()); the HayvanYoneticisi object of each farm loads the
// lists from the save and keeps the factors rolling.
struct HayvanYoneticisiShared {
  std::vector<std::string> buyukalanhayvan;
  std::vector<std::string> kucukalanhayvan;
  std::vector<std::string> yuvarlakalanhayvan;
  std::vector<std::string> sulakalanhayvan;
  std::vector<std::string> tumhayvanlar;
  std::vector<float> hayvankazanclariX;  // parallel to tumhayvanlar
  float timerFiyatDegis = 0;
  float x = 1;
};

}  // namespace bc
