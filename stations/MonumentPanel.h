#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"

namespace bc::platform {
class Button;
class Text;
}  // namespace bc::platform

namespace bc {

class Monument;

// The upgrade panel of an open monument: the wait step (shorter stops for
// the guided groups, down to the floor, then "MAX"), the variety step (more
// per visitor) and the milestone every band of upgrades passes. Every step
// pays and saves its effect and the panel's counts in one commit.
class MonumentPanel : public GameBehaviour {
  BC_COMPONENT(MonumentPanel, "EserPanel")
 public:
  struct Widgets {
    platform::Text* title = nullptr;
    platform::Text* wait = nullptr;
    platform::Text* variety = nullptr;
    platform::Text* earnings = nullptr;
    platform::Text* milestone = nullptr;
    platform::Text* waitPrice = nullptr;
    platform::Text* varietyPrice = nullptr;
    platform::Button* waitButton = nullptr;
    platform::Button* varietyButton = nullptr;
  };
  Widgets ui;
  // Raw: the panel and its monument are built with the same farm.
  Monument* monument = nullptr;
  float stepPriceFactor = 1;  // the farm's upgrade price factor

  static constexpr const char* kMax = "MAX";
  static constexpr std::int32_t kFirstMilestoneAt = 20;

  std::int32_t waitSteps = 1;
  std::int32_t varietySteps = 1;
  std::int32_t milestoneRow = 1;
  std::int32_t nextMilestoneAt = kFirstMilestoneAt;
  std::int32_t bandWidth = kFirstMilestoneAt;

  double waitStepPrice() const;
  double varietyStepPrice() const;
  // One step each; true when it was bought.
  bool buyWaitStep();
  bool buyVarietyStep();
  void closePanel();
  void refresh();

 protected:
  void onEnable() override;
  void update() override;

 private:
  void saveCounts();
  void milestoneCheck();
};

}  // namespace bc
