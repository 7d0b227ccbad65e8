#pragma once

#include <array>
#include <cstdint>

#include "core/Game.h"
#include "facilities/MineGems.h"
#include "platform/Task.h"

namespace bc::platform {
class Image;
class Text;
}  // namespace bc::platform

namespace bc {

class AnimalStation;
class UpgradeStationCanvas;

// The gems page of the station panel's add-on page: the player picks a gem
// they own and, once confirmed, it works on the station whose panel is open
// for ten minutes. The station applies the factors and ends the bonus; this
// page shows which gem is at work and how long it has left.
//
// Its first child holds the six gem rows in use-index order; the third child
// of a row is its in-use overlay, whose third child is the row's countdown.
class GemStonesPage : public GameBehaviour {
  BC_COMPONENT(GemStonesPage, "MadenTaslarUi")
 public:
  static constexpr std::int32_t kBonusSeconds = 600;

  UpgradeStationCanvas* stationCanvas = nullptr;  // the panel to refresh; found above when unset
  std::array<platform::Text*, MineGems::kKinds> countTexts{};
  platform::GameObject* confirmPage = nullptr;
  platform::Image* confirmImage = nullptr;

  // ---- state ----
  float pendingSpeed = 1, pendingEarnings = 1, pendingFood = 1;
  std::int32_t useIndex = MineGems::kNone;  // the chosen gem, or the one at work
  std::int32_t pendingGem = MineGems::kNone;
  bool loaded = false;
  platform::Text* activeCountdown = nullptr;
  platform::GameObject* activeOverlay = nullptr;

  // ---- operations (the rows' and the confirmation's buttons) ----
  void choose(int gemUseIndex);
  void chooseRuby() { choose(0); }
  void chooseBronze() { choose(1); }
  void chooseIron() { choose(2); }
  void chooseCopper() { choose(3); }
  void chooseGold() { choose(4); }
  void chooseSilver() { choose(5); }
  void confirm();
  void cancel();

  // The station whose panel is open, or null.
  AnimalStation* station() const;
  // Seconds the station's gem has left, within [0, kBonusSeconds].
  std::int32_t secondsLeft(const AnimalStation& st) const;
  platform::GameObject* row(int gemUseIndex) const;
  platform::GameObject* overlayOf(int gemUseIndex) const;

 protected:
  void onEnable() override;
  void update() override;

 private:
  platform::Task openSequence();
  void showNames();
  void showCounts();
  void showInUse();
  void play(std::string_view clip);
};

}  // namespace bc
