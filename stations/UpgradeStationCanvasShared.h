#pragma once

#include <cstdint>
#include <string>

namespace bc {

class SahilEklentiler;

// What a tapped station hands to the one upgrade panel before showing it;
// the panel reads these when it opens.
struct UpgradeStationCanvasShared {
  SahilEklentiler* _station = nullptr;
  std::string _stationStr;
  std::int32_t _stationNum = 0;
  std::int32_t _kacincisirada = 0;
  double _ilkkazandirdigipara = 0;
  float _stationWaittime = 0;
  float _ilkmaxsaniyesi = 0;
  double _megaUpgradeEklenenPara = 0;
  std::int32_t GenelUpgradeToplami = 0;
  double ManagerSabitfiyat = 0;
  std::int32_t Managersayisi = 0;
  double bolgeBeklemeupgfiyat = 0;
  float bolgeBeklemekac = 0;  // the station's ProccesSec
  double bolgeCesitlilikupgfiyat = 0;
  float bolgeCesitlilikkac = 0;  // the station's Paraartirici
  std::int32_t MegakazancKacx = 0;
};

}  // namespace bc
