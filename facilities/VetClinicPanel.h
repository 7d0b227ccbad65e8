#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/GameEvents.h"
#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class Button;
class Slider;
class Text;
}  // namespace bc::platform

namespace bc {

class VetClinic;
class VetTreatmentFloor;

// The clinic's panel: buys care, vet speed, queue places and vets, shows
// what the clinic does now, and keeps the milestones: every 30 care or speed
// levels two free ones, and every MilestoneMax levels in all more money per
// treatment and a crystal.
class VetClinicPanel : public GameBehaviour {
  BC_COMPONENT(VetClinicPanel, "RestoranUi")
 public:
  enum Line : std::size_t { CareLine, SpeedLine, QueueLine, VetLine, kLineCount };
  struct LineWidgets {
    platform::Text* title = nullptr;
    platform::Text* subtitle = nullptr;
    platform::Text* step = nullptr;
    platform::Text* level = nullptr;
    platform::Text* price = nullptr;
    platform::Button* button = nullptr;
    platform::Slider* slider = nullptr;
  };

  VetClinic* clinic = nullptr;
  VetTreatmentFloor* floor = nullptr;
  std::int32_t milestoneMax = 50;  // levels in all between mega milestones
  std::int32_t careRow = 1, speedRow = 1, megaRow = 1;
  std::int32_t careThreshold = 30, speedThreshold = 30, megaThreshold = 50;

  std::array<LineWidgets, kLineCount> lines{};
  platform::Text* processText = nullptr;
  platform::Text* vetsText = nullptr;
  platform::Text* earningsText = nullptr;
  platform::Text* queueText = nullptr;
  platform::Text* headerTitle = nullptr;
  platform::Text* headerSubtitle = nullptr;
  platform::Text* headerLevels = nullptr;
  platform::Text* milestoneText = nullptr;
  platform::Text* milestoneReward = nullptr;
  platform::Slider* milestoneSlider = nullptr;
  platform::GameObject* purchaseEffect = nullptr;
  platform::Animator* animator = nullptr;

  // One level of a line; false when it cannot be bought (money, limit).
  // Each purchase saves its level, its milestones and the money in one commit.
  bool buyCare();
  bool buySpeed();
  bool buyQueue();
  bool buyVet();
  // The care and vet-speed buttons' clicks. The click that ends a hold that
  // bought levels buys nothing more: the player let go.
  void clickCare();
  void clickSpeed();
  // The care and vet-speed buttons' release: the purchases are saved
  // already, so only the panel's look is brought up to date.
  void lineReleased();
  void holdEnded(bool bought);
  void closePanel();

  double linePrice(Line l) const;
  bool lineOpen(Line l) const;  // below its limit
  void refreshSummary();
  void refreshLines();
  void refreshMilestone();

 protected:
  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  void loadRows();
  void setFixedTexts();
  bool buy(Line l, Purchase what, const std::function<void()>& effect);
  void careMilestone();
  void speedMilestone();
  void megaMilestone();
  void afterPurchase();
  platform::Task closing();
  platform::Task hideEffect();
  bool loaded_ = false;
  bool skipClick_ = false;
};

}  // namespace bc
