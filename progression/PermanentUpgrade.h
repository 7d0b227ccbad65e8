#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Game.h"

namespace bc::platform {
class Button;
class Slider;
class Text;
}  // namespace bc::platform

namespace bc {

// One row of the permanent upgrades panel: a percentage bonus bought with
// crystals, kept across ages. Its keys are "Permanent" + variableName +
// "CRYSTALprice", "level" and "yuzde"; the percentage it stores is copied
// into one field of the game state, which the farm reads on every use.
// Tap buys one level; holding buys about ten a second after a short delay.
class PermanentUpgrade : public GameBehaviour {
  BC_COMPONENT(PermanentUpgrade, "PermanentUpgrades")
 public:
  static constexpr float kHoldDelay = 0.2f;       // held this long before repeating
  static constexpr float kRepeatInterval = 0.1f;  // then one purchase per interval
  static constexpr const char* kMaxText = "MAX";

  // Which game-state field the row drives.
  enum class Drives { None, Speed, Earnings, Reputation, Advertising, VisitorSpeed };

  struct Keys {
    const char* price;
    const char* level;
    const char* percent;
  };
  // The save keys of a variable name; nothing for a name the save does not know.
  static std::optional<Keys> keysFor(std::string_view variableName);
  // Price of the next purchase once `level` purchases are made.
  static std::int32_t priceAt(std::int32_t startPrice, std::int32_t level);
  // True once step x level has reached the cap (in single precision).
  static bool capReached(float step, std::int32_t level, std::int32_t cap);

  // Set by the panel's builder, row by row.
  std::string variableName;
  std::int32_t startCrystalPrice = 0;
  float stepPercent = 0;  // added per purchase
  std::int32_t maxPercent = 0;
  Drives drives = Drives::None;

  std::int32_t currentPrice = 0;
  std::int32_t level = 0;
  float percent = 0;  // the stored percentage, the value the game applies

  bool buttonHeld = false;
  float holdTimer = 0;
  float repeatTimer = 0;

  struct Widgets {
    platform::Button* button = nullptr;
    platform::Text* title = nullptr;
    platform::Text* subtitle = nullptr;
    platform::Text* nowPercent = nullptr;
    platform::Text* price = nullptr;
    platform::Text* stepText = nullptr;
    platform::Slider* progress = nullptr;
  };
  Widgets ui;

  // Buys one level when the crystals cover the price and the cap allows.
  // True when it bought.
  bool Upgrade();
  void press() { buttonHeld = true; }
  void release() { buttonHeld = false; }
  bool atCap() const { return capReached(stepPercent, level, maxPercent); }
  // Copies the stored percentage into the game-state field the row drives.
  void applyPercent();
  void refreshLabels();

 protected:
  void awake() override;
  void start() override;
  void onEnable() override;
  void update() override;

 private:
  void setTitles();
  bool started_ = false;
};

}  // namespace bc
