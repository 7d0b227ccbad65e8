#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/EventSubscription.h"
#include "core/Game.h"
#include "platform/Random.h"
#include "platform/Task.h"

namespace bc::platform {
class Text;
}  // namespace bc::platform

namespace bc {

// The complaint report: the latest problem a facility raised (a visitor
// turned away at a zone, an angry visitor at the desks, a full clinic or
// car park), offered every two minutes through a button on the top bar and
// read in a small panel. A newer problem replaces an older one.
//
// The zones and the clinic tell it through events; the desks and the car
// park write the shared problem themselves.
class ComplaintReport : public GameBehaviour {
  BC_COMPONENT(ComplaintReport, "Raporlama")
 public:
  static constexpr float kCycle = 120;           // seconds between offers
  static constexpr float kCloseDelay = 0.07f;    // the panel flag stays up this long after closing
  static constexpr std::int32_t kProblems = 5;

  float timer = 0;
  std::int32_t textVariant = 1;  // 1..3, drawn at each offer

  struct Widgets {
    platform::Text* title = nullptr;
    platform::Text* subtitle = nullptr;
    platform::Text* ok = nullptr;
    std::array<platform::GameObject*, kProblems> pictures{};  // one per problem, 1..5
    platform::GameObject* topButton = nullptr;                // shown while a report waits
    platform::GameObject* panel = nullptr;
    // The layer holding the report's and the statistics' main-screen
    // buttons; it steps aside while any panel is up, so neither is drawn
    // over a panel's rows.
    platform::GameObject* buttonsLayer = nullptr;
  };
  Widgets ui;

  // Title and text of a problem in the current language; the station's name
  // leads the title of problem 1.
  static std::string titleFor(Game& game, std::int32_t problem, const std::string& stationName);
  static std::string textFor(Game& game, std::int32_t problem, std::int32_t variant);

  // The offer at the end of a cycle: fills the panel and shows the button
  // when a problem waits.
  void offer();
  void OpenRapor();
  void CloseRapor();

 protected:
  void start() override;
  void update() override;

 private:
  platform::Task clearPanelLater();
  // The text variant is cosmetic: it draws from a stream of its own so that
  // offering a report does not reshuffle what the farm draws next.
  platform::Random textRandom_;
  EventSubscription zoneTurnedAway_;
  EventSubscription clinicTurnedAway_;
};

}  // namespace bc
