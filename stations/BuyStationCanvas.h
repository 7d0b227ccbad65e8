#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"

namespace bc::platform {
class Button;
class Image;
class Text;
}  // namespace bc::platform

namespace bc {

class ZoneOpener;
class AnimalStation;

// One row of the station purchase list. Rows are siblings in station order;
// only the row whose position equals the number of stations bought (the
// "next" row) can buy, and only while its station is not bought.
class BuyStationCanvas : public GameBehaviour {
  BC_COMPONENT(BuyStationCanvas)
 public:
  struct Widgets {
    platform::Text* name = nullptr;
    platform::Text* price = nullptr;
    platform::Text* subtitle = nullptr;
    platform::Button* buy = nullptr;
    platform::GameObject* checkMark = nullptr;
    platform::GameObject* questionMark = nullptr;  // the row's sixth child
    platform::Image* icon = nullptr;
  };
  Widgets ui;

  platform::GameObject* stationsParent = nullptr;  // the stations, in order
  ZoneOpener* zoneOpener = nullptr;

  std::int32_t rowIndex = 0;
  AnimalStation* station = nullptr;
  double shownPrice = 0;
  std::int32_t shownStationNumber = 0;
  std::string shownStationName;

  bool next() const;
  bool bought() const;
  void buyNow();
  void fillTexts();
  // The station's prices again, and the row's price with them.
  void refreshPrice();

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void update() override;

 private:
  void resolve();
  BuyStationCanvas* nextRow() const;
  bool started_ = false;
};

}  // namespace bc
