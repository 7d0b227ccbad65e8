#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"
#include "progression/AgesPanelCondition.h"

namespace bc::platform {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace bc::platform

namespace bc {

// The ages page of the main screen: how far the farm is from the next age
// (visitors served, stations and monuments open), the next age's earnings
// multiplier, and the button that moves there. There is no price; the
// button works once the farm is done, and never on the last farm.
class AgesPanel : public GameBehaviour {
  BC_COMPONENT(AgesPanel, "AgeGecisUi")
 public:
  static constexpr float kCloseDelay = 0.25f;
  static constexpr const char* kTransitionScene = "AgeGecis";

  struct Widgets {
    platform::Animator* anim = nullptr;  // bool "close"
    platform::Button* moveButton = nullptr;
    platform::Text* header = nullptr;
    platform::Text* headerSubtitle = nullptr;
    platform::Text* title = nullptr;           // "LEVEL" and the next age
    platform::Text* subtitle = nullptr;
    platform::Text* profit = nullptr;
    platform::Text* multiplier = nullptr;      // the next age's multiplier, "3X"
    platform::Text* nextLabel = nullptr;       // over the next age's number
    platform::Text* buttonLabel = nullptr;
    platform::Text* noNextAge = nullptr;       // shown on the last farm
    platform::Text* servedLine = nullptr;      // served / needed
    platform::Text* openedLine = nullptr;      // stations and monuments open / on the farm
  };
  Widgets ui;
  AgesPanelCondition::Farm farm;

  AgesPanelCondition::Progress progress() const;
  bool canMove() const { return AgesPanelCondition::met(farm, progress()); }
  // "3X": the multiplier with no decimals when whole.
  static std::string multiplierText(float multiplier);

  void fill();
  void BuyAge();
  void Close();

 protected:
  void onEnable() override { fill(); }
  void update() override;

 private:
  platform::Task closeSequence();
};

}  // namespace bc
