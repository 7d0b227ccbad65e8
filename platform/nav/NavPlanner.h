#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include <DetourNavMeshQuery.h>

#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavPlanClient.h"

namespace bc::platform {

// Full-route searches, queued and served within a fixed budget per step so
// that a burst of requests spreads over several frames. One search runs at a
// time and may continue over several steps. Requests are keyed by agent slot;
// an urgent one goes to the front of the queue.
class NavPlanner {
 public:
  NavPlanner(const dtNavMesh* mesh, const NavBuildSettings& settings);
  ~NavPlanner();
  NavPlanner(const NavPlanner&) = delete;
  NavPlanner& operator=(const NavPlanner&) = delete;

  // `restart` abandons a search already under way for this slot (its goal has
  // changed); otherwise a slot that is already waiting keeps its request.
  void request(int slot, bool urgent, bool restart);
  void cancel(int slot);
  bool pending(int slot) const;

  void serve(NavPlanClient& client);

 private:
  enum class State : std::uint8_t { Idle, Queued, Searching };
  struct Entry {
    int slot;
    std::uint32_t ticket;
  };
  struct QueryFree {
    void operator()(dtNavMeshQuery* q) const;
  };

  void ensureSlot(int slot);
  bool start(NavPlanClient& client, int slot);
  void finish(NavPlanClient& client, dtStatus status);
  void fail(NavPlanClient& client, int slot);

  const NavBuildSettings& settings_;
  std::unique_ptr<dtNavMeshQuery, QueryFree> query_;
  std::deque<Entry> queue_;
  std::vector<State> state_;
  std::vector<std::uint32_t> ticket_;
  std::vector<dtPolyRef> path_;
  int active_ = -1;
  dtPolyRef goalRef_ = 0;
  float goal_[3] = {0, 0, 0};
};

}  // namespace bc::platform
