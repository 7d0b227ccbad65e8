/*
 * Runs queued route searches one at a time through Detour's sliced path finder, asking the client
 * for a request's details only when its turn comes. A slot goes from Idle to Queued to Searching
 * and back, and serve may leave a search under way for its next call. Outdated queue entries are
 * not removed but recognised by their ticket when they surface.
 */
#include "platform/nav/NavPlanner.h"

#include <algorithm>

namespace bc::platform {

void NavPlanner::QueryFree::operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }

NavPlanner::NavPlanner(const dtNavMesh* mesh, const NavBuildSettings& settings)
    : settings_(settings), query_(dtAllocNavMeshQuery()) {
  // Detour's node indices are 16 bits wide, which sets the upper bound on the node pool.
  query_->init(mesh, std::clamp(settings.searchNodes, 64, 65535));
  path_.resize(static_cast<std::size_t>(std::max(1, settings.maxPathPolygons)));
}

NavPlanner::~NavPlanner() = default;

// Both vectors grow together, so one size check covers state_ and ticket_. The slot must not be
// negative.
void NavPlanner::ensureSlot(int slot) {
  if (slot >= static_cast<int>(state_.size())) {
    state_.resize(static_cast<std::size_t>(slot) + 1, State::Idle);
    ticket_.resize(static_cast<std::size_t>(slot) + 1, 0);
  }
}

void NavPlanner::request(int slot, bool urgent, bool restart) {
  ensureSlot(slot);
  State& state = state_[slot];
  switch (state) {
    case State::Searching:
      if (!restart) return;
      // Forgetting the active slot is enough to abandon the search, since the next
      // initSlicedFindPath resets the query.
      active_ = -1;
      state = State::Queued;
      queue_.push_front({slot, ++ticket_[slot]});
      return;
    case State::Queued:
      // The earlier entry stays in the queue. If it held ticket 4, this one holds 5, and the old
      // one is skipped on mismatch.
      if (urgent) queue_.push_front({slot, ++ticket_[slot]});
      return;
    case State::Idle:
      state = State::Queued;
      if (urgent) {
        queue_.push_front({slot, ++ticket_[slot]});
      } else {
        queue_.push_back({slot, ++ticket_[slot]});
      }
      return;
  }
}

void NavPlanner::cancel(int slot) {
  ensureSlot(slot);
  if (active_ == slot) active_ = -1;
  state_[slot] = State::Idle;
  ++ticket_[slot];  // whatever is still queued for the slot goes stale
}

bool NavPlanner::pending(int slot) const {
  return slot >= 0 && slot < static_cast<int>(state_.size()) && state_[slot] != State::Idle;
}

void NavPlanner::serve(NavPlanClient& client) {
  int budget = std::max(1, settings_.searchIterationsPerStep);
  int started = 0;
  while (budget > 0) {
    if (active_ < 0) {
      // Failed starts count towards the limit too; a search carried over from an earlier step does
      // not.
      if (started >= settings_.plansPerStep) break;
      int slot = -1;
      while (!queue_.empty()) {
        const Entry e = queue_.front();
        queue_.pop_front();
        if (state_[e.slot] == State::Queued && ticket_[e.slot] == e.ticket) {
          slot = e.slot;
          break;
        }
      }
      if (slot < 0) break;
      ++started;
      if (!start(client, slot)) continue;
    }
    int done = 0;
    const dtStatus status = query_->updateSlicedFindPath(budget, &done);
    // Charging at least one iteration guarantees that the loop ends. With a budget of 100, a
    // search that takes 30 leaves 70 for the next.
    budget -= std::max(done, 1);
    if (dtStatusInProgress(status)) continue;
    finish(client, status);
  }
}

bool NavPlanner::start(NavPlanClient& client, int slot) {
  state_[slot] = State::Searching;
  NavPlanRequest request;
  // A dropped request returns to Idle without a planFinished call, unlike the failures below.
  if (!client.describePlan(slot, request)) {
    state_[slot] = State::Idle;
    return false;
  }
  dtPolyRef goalRef = 0;
  float goal[3] = {request.goal[0], request.goal[1], request.goal[2]};
  const float extents[3] = {settings_.destinationExtents.x, settings_.destinationExtents.y,
                            settings_.destinationExtents.z};
  if (request.startRef && request.filter) {
    // The goal is snapped onto the mesh. If no polygon lies within the extents, goalRef stays 0
    // and the request fails.
    query_->findNearestPoly(request.goal, extents, request.filter, &goalRef, goal);
  }
  if (!request.startRef || !goalRef ||
      dtStatusFailed(query_->initSlicedFindPath(request.startRef, goalRef, request.startPos, goal, request.filter))) {
    fail(client, slot);
    return false;
  }
  active_ = slot;
  goalRef_ = goalRef;
  std::copy(goal, goal + 3, goal_);
  return true;
}

void NavPlanner::finish(NavPlanClient& client, dtStatus status) {
  const int slot = active_;
  active_ = -1;
  int count = 0;
  if (dtStatusSucceed(status)) {
    query_->finalizeSlicedFindPath(path_.data(), &count, static_cast<int>(path_.size()));
  }
  if (count <= 0) {
    fail(client, slot);
    return;
  }
  // The slot is idle before the callback, so a new request made from inside planFinished is queued
  // normally.
  state_[slot] = State::Idle;
  NavPlanResult result;
  // The result points into the shared buffer, which the next search overwrites, so the client has
  // to copy the path during the callback.
  result.path = path_.data();
  result.count = count;
  result.found = true;
  // A route longer than path_ is cut at its far end and therefore counts as not reached.
  result.reached = path_[count - 1] == goalRef_;
  if (result.reached) {
    std::copy(goal_, goal_ + 3, result.end);
  } else if (dtStatusFailed(query_->closestPointOnPoly(path_[count - 1], goal_, result.end, nullptr))) {
    fail(client, slot);
    return;
  }
  client.planFinished(slot, result);
}

void NavPlanner::fail(NavPlanClient& client, int slot) {
  state_[slot] = State::Idle;
  client.planFinished(slot, NavPlanResult{});
}

}  // namespace bc::platform
