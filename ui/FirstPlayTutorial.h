#pragma once

#include <array>
#include <cstdint>

#include "core/EventSubscription.h"
#include "core/Game.h"
#include "platform/Vec.h"

namespace bc {

// The first-play tutorial: an assistant leads a new farm through eleven
// steps (buy the first zone at the central building, watch the first
// visitors come, raise the field's capacity, meet the farm). Until the last
// step the bars are hidden and the farm's buildings ignore taps except the
// one the step points at (TutorialLocks). Steps 2, 3, 4, 7, 8 and 9 follow
// what the player does (panels opening and closing, purchases); the others
// are the guide texts' own buttons.
//
// A guide text covers the screen and is opened through the panel owner, so
// it refuses farm taps as any panel does; the camera stages still move
// while it is up, and hold still only while another panel is open.
class FirstPlayTutorial : public GameBehaviour {
  BC_COMPONENT(FirstPlayTutorial, "GuideManager2")
 public:
  static constexpr int kSteps = 11;
  static constexpr float kCameraRates[4] = {0.5f, 1.0f, 1.4f, 1.4f};
  static constexpr const char* kBuyList = "BuyStationList";
  static constexpr const char* kFarmPanel = "FarmPanel";

  // ---- from the scene ----
  platform::GameObject* guideArea = nullptr;  // the assistant's panel, full screen
  std::array<platform::GameObject*, 5> guideTexts{};
  platform::GameObject* centralPointer = nullptr;  // over the central building
  platform::GameObject* fieldPointer = nullptr;    // over the wheat field
  platform::GameObject* buyHand = nullptr;         // on the first zone's buy button
  platform::GameObject* buyCloseHand = nullptr;    // on the station list's close button
  platform::GameObject* capacityHand = nullptr;    // on the field's capacity upgrade
  platform::GameObject* farmCloseHand = nullptr;   // on the farm panel's close button
  platform::GameObject* buyCloseButton = nullptr;
  platform::GameObject* farmCloseButton = nullptr;
  platform::GameObject* topBar = nullptr;
  platform::GameObject* bottomBar = nullptr;
  std::array<platform::GameObject*, 3> endHands{};  // cow barn, parking, vet
  // Where the camera stands in each stage: over the central building, the
  // entrance where the first visitors arrive, the field, the whole farm.
  std::array<platform::Vec3, 4> cameraPoints{};

  // ---- state ----
  int step = 0;          // the last step done, 0 before the first
  int cameraStage = 0;   // CameraPosint

  static void registerOperations(platform::OperationRegistry& ops);

  // Whether a farm starting now plays the tutorial.
  static bool due(Game& game);

  // The steps, by the names the scene's buttons call.
  void zonesExplained();     // 1
  void centralTapped();      // 2
  void firstZoneBought();    // 3
  void stationListClosed();  // 4
  void visitorsExplained();  // 5
  void fieldExplained();     // 6
  void fieldTapped();        // 7
  void capacityRaised();     // 8
  void farmPanelClosed();    // 9
  void farmExplained();      // 10
  void lastWords();          // 11

  // What the current step asks the player to tap (null between steps).
  platform::GameObject* target() const;

 protected:
  void start() override;
  void update() override;

 private:
  bool advance(int to);  // true when `to` is the next step
  void showGuide(int text);
  void hideGuide();
  platform::Task finish();

  EventSubscription opened_, closed_, bought_;
  bool guideOpen_ = false;
};

}  // namespace bc
