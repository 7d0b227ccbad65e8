#pragma once

#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "platform/Ref.h"

namespace bc::platform {
class NavAgent;
class Slider;
}  // namespace bc::platform

namespace bc {

class GuidedTourFollower;
class GuidedTourStop;

// The tour guide. It waits at its waiting hall until a tour party reaches
// it, takes up to its capacity of them along, and walks them from stop to
// stop in front of the bought stations ("RehberDurak1", "RehberDurak2"...
// under its route), waiting at each; after the last bought station's stop,
// or when the next stop is missing, it brings them back to the hall and
// sends them to the tour exit.
//
// After the stations' stops come the open monuments, 1 up to the number
// open, each found by its name "BolgeControl"<n> and carrying the
// GuidedTourStop whose visitorsBrought the monument turns into earnings.
class TourGuide : public GameBehaviour {
  BC_COMPONENT(TourGuide, "Calisanlar")
 public:
  static constexpr float kStopReach = 2;     // standing at a stop
  static constexpr float kTouchReach = 2.5f;  // a waiting follower beside the guide
  static constexpr float kHomeReach = 3;     // back at the hall
  static constexpr float kWalkSpeed = 2;
  static constexpr const char* kMonumentPrefix = "BolgeControl";
  static constexpr const char* kMonumentStop = "RehberDurak";

  platform::NavAgent* nav = nullptr;
  platform::GameObject* route = nullptr;      // parent of the stops
  platform::GameObject* startArea = nullptr;  // "BeklemeSalonu"
  platform::Slider* waitBar = nullptr;        // the wait at a stop
  std::int32_t stopsVisited = 0;
  platform::Ref<GuidedTourStop> nextStop;
  float nextStopWait = 0;
  bool atStop = false;
  std::vector<platform::Ref<GuidedTourFollower>> followers;
  std::int32_t capacity = 0;
  std::int32_t taken = 0;
  bool partyBeside = false;   // a waiting follower reached the guide
  bool touring = false;
  bool followersFollow = false;
  bool stopMissing = false;
  bool returning = false;

  // Followers now walking after the guide (those still there).
  std::int32_t groupSize() const;

 protected:
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  bool allStopsVisited() const;
  void findNextStop();
  void gatherParty();
  void endTour();
  platform::Task waitAtStop(platform::Ref<GuidedTourStop> stop, float seconds);
  platform::Task startFollowing();
  void walkTo(platform::Vec3 p);
  platform::Vec3 lastDestination_{1e9f, 0, 0};
};

}  // namespace bc
