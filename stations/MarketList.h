#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class Text;
}  // namespace bc::platform

namespace bc {

// The animal market: every owned kind with its market factor, the best one
// on top, and the time to the next re-roll. Opened from the main screen and
// by the market building; closed through the panel owner.
//
// A row is a widget with an Image (its colour says up, down or best) and
// six children in order: icon, name, factor, up sign, down sign, best sign.
class MarketList : public GameBehaviour {
  BC_COMPONENT(MarketList, "HayvanKazanclariUi")
 public:
  static constexpr float kReorderDelay = 0.5f;
  static constexpr float kBestDelay = 0.1f;
  static constexpr float kCloseDelay = 0.05f;
  static constexpr float kRowPitch = 116;  // reference units between rows when they fit
  static constexpr std::uint32_t kUpColour = 0xFDFA38FF;    // (253, 250, 56)
  static constexpr std::uint32_t kDownColour = 0xFF6864FF;  // (255, 104, 100)
  static constexpr std::uint32_t kBestColour = 0x10D7A6FF;  // (16, 215, 166)
  enum RowChild { Icon, Name, Factor, UpSign, DownSign, BestSign };

  struct Widgets {
    platform::Animator* anim = nullptr;  // bool "close"
    platform::Text* title = nullptr;
    platform::Text* subtitle = nullptr;
    platform::Text* countdown = nullptr;
    platform::GameObject* rows = nullptr;         // the rows, top to bottom in sibling order
    platform::GameObject* loadingSign = nullptr;  // shown while the rows settle
  };
  Widgets ui;
  std::string rowTemplate;  // resource that makes one more row when the kinds outgrow the rows
  float lastX = 0;          // largest factor met while ordering

  // "MM:SS" to the next re-roll, never below 00:00.
  static std::string timeLeftText(float secondsSinceRoll);
  // The countdown line as shown.
  std::string countdownText() const;

  void fillRows();
  // Moves the best row to the top.
  void orderRows();
  // Marks the top row as the best.
  void markBest();
  void close();

 protected:
  void onEnable() override;
  void update() override;

 private:
  platform::Task settle();
  platform::Task closeSequence();
  void layoutRows();
  std::size_t shownRows() const;
};

}  // namespace bc
