/*
 * Keeps the times of admitted requests for each address and counts those younger than a minute; a
 * refused request is not recorded, so retrying does not lengthen the wait.
 */
#include "server/RateLimiter.h"

namespace bc::server {

bool RateLimiter::admit(const std::string& address, Clock::time_point now, int& retryAfter) {
  retryAfter = 0;
  if (perMinute_ <= 0) return true;
  std::lock_guard lock(mutex_);
  const auto window = std::chrono::seconds(60);
  // Forget addresses that have been quiet for a minute, so the map stays small.
  for (auto it = seen_.begin(); it != seen_.end();) {
    while (!it->second.empty() && now - it->second.front() >= window) it->second.pop_front();
    it = it->second.empty() ? seen_.erase(it) : std::next(it);
  }
  auto& times = seen_[address];
  if (static_cast<int>(times.size()) >= perMinute_) {
    const auto wait = std::chrono::duration_cast<std::chrono::seconds>(window - (now - times.front()));
    // The cast drops fractions, so 39.5 seconds left becomes 39 and then 40.
    retryAfter = static_cast<int>(wait.count()) + 1;
    return false;
  }
  times.push_back(now);
  return true;
}

}  // namespace bc::server
