#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Game.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace bc::platform {
class Button;
class Image;
class Text;
}  // namespace bc::platform

namespace bc {

class AnimalStation;
class UpgradeStationCanvas;

// The animal choice on the add-on page of the station upgrade panel: the
// kinds owned for the station's pen type that this farm can breed, one entry
// each; picking one asks for confirmation, and confirming pays 20 crystals
// and switches the station (its kind, its pool and its mother) in the same
// commit.
class AnimalChoicePanel : public GameBehaviour {
  BC_COMPONENT(AnimalChoicePanel, "HayvanSecimUi")
 public:
  static constexpr std::int32_t kPrice = 20;     // crystals
  static constexpr float kFillDelay = 0.3f;      // the page's opening settles first
  static constexpr float kEntryPitch = 80;       // list height per entry
  enum PenIcon { Big, Round, Small, Wet, kPenIcons };

  // Widgets the builder wires in; any may be null.
  struct Widgets {
    platform::GameObject* confirmBox = nullptr;
    platform::Image* currentKindPicture = nullptr;
    platform::Image* pickedKindPicture = nullptr;
    platform::Button* confirmButton = nullptr;
    platform::Text* price = nullptr;
    std::array<platform::GameObject*, kPenIcons> penIcons{};
    platform::GameObject* list = nullptr;  // one child per entry, each with an AnimalChoiceEntry
  };
  Widgets ui;
  UpgradeStationCanvas* upgradePanel = nullptr;  // the panel this page belongs to; built with it

  platform::Ref<AnimalStation> station;  // the station the panel shows
  std::string pickedKind;                // picked, waiting for confirmation

  // The kinds `st` may switch to, in list order (big, small, round, wet pens;
  // a pen of two types offers both lists once): only kinds whose pool this
  // farm has, since a kind bred on another farm would leave the pen with no
  // mother and no births here.
  static std::vector<std::string> offeredKinds(Game& game, const AnimalStation& st);
  static bool breedsHere(Game& game, const std::string& kind);

  // Takes the panel's station and fills the list for it.
  void fillForStation();
  // One entry per offered kind; the station's own kind cannot be picked.
  void fillEntries();
  // An entry was tapped: ask before paying.
  void pick(const std::string& kind);
  // Pays and switches. False, with nothing spent, when crystals are short,
  // the kind is the station's own or it is not offered.
  bool confirm();
  void closeConfirm();

 protected:
  void onEnable() override;
  void update() override;

 private:
  platform::Task fillLater();
  void showPenIcon();
  void playSound(std::string_view clip);
};

}  // namespace bc
