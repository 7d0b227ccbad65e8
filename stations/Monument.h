#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc {

class GuidedTourStop;

// A monument: a station without animals that guided groups tour. It is
// bought from a box its locked site opens, waits behind its unlock timer,
// then opens as "BolgeControl"<ordinal> for the tour guide, who waits at its
// tour stop for the monument's wait time and counts the group in. Every
// visitor counted in is credited the per-visitor earnings once.
//
// The ordinal (1 to 6) orders the guide's walk and picks the unlock time;
// its save keys use keyNumber() = ordinal + kKeyOffset, a number no station
// ever has, so a monument's marks never read as a station's or reset one.
class Monument : public GameBehaviour {
  BC_COMPONENT(Monument, "Eser")
 public:
  static constexpr std::int32_t kKeyOffset = 100;
  static constexpr float kWaitStep = 0.2f;
  // A group stops at least this long: the wait step ends here ("MAX").
  static constexpr float kWaitFloor = 1.0f;
  static constexpr float kVarietyGrowth = 1.072f;
  static constexpr const char* kOpenPrefix = "BolgeControl";
  static constexpr const char* kStopName = "RehberDurak";  // child: where the group stands

  // ---- scene-set ----
  std::int32_t ordinal = 1;           // the monument's number on its farm, 1 to 6
  std::string displayName;
  double basePrice = 0;               // times the age for its price
  double baseEarnings = 0;            // per visitor, before variety and milestones
  float startWaitSeconds = 10;        // what an opened monument starts with
  double waitStepBasePrice = 0;
  double varietyStepBasePrice = 0;
  platform::GameObject* waitingArea = nullptr;  // shown while bought and locked
  platform::GameObject* lockedSite = nullptr;   // shown until bought
  platform::GameObject* upgradePanel = nullptr;
  platform::GameObject* buyBox = nullptr;
  platform::GameObject* coinEffect = nullptr;

  // ---- state ----
  bool bought = false;
  bool open = false;
  float waitSeconds = 10;
  std::int32_t varietyLevel = 0;
  double milestoneEarnings = 0;
  std::int32_t milestoneMultiplier = 2;
  std::int32_t upgradeTotal = 1;
  std::int32_t visitorsIn = 0;        // counted in by guides
  std::int32_t visitorsCredited = 0;  // of those, credited

  std::int32_t keyNumber() const { return ordinal + kKeyOffset; }
  std::string openName() const { return kOpenPrefix + std::to_string(ordinal); }
  // The price now: base price times the saved age.
  double price();
  // What one visitor brought by a guide earns now.
  double perVisitorEarnings() const;
  static double perVisitorEarnings(double baseEarnings, std::int32_t variety, double milestoneEarnings);
  // The wait after one more step, never below the floor.
  static float waitAfterStep(float seconds);
  bool waitAtFloor() const { return waitSeconds <= kWaitFloor; }

  // ---- operations ----
  // Pays the price and marks the monument bought, in one commit. False when
  // the money is short or it is bought already.
  bool buy();
  void markBought();     // bought: the waiting area shows
  void openStation();    // the unlock timer ran out
  void applyWaitStep();  // one wait step, saved
  void applyVarietyStep();
  void applyMilestone(std::int32_t row);
  void showUpgradePanel();
  void showCoinEffect();
  // Credits the visitors counted in since the last crediting.
  void creditVisitors();
  GuidedTourStop* tourStop() const;

 protected:
  void start() override;
  void update() override;
  void onTap() override;

 private:
  platform::Task tapSequence();
  platform::Task hideCoinEffect();
  void loadOpened();
  void writeOpeningValues();
  void saveMilestone();
};

}  // namespace bc
