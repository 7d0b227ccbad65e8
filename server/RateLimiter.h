#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace bc::server {

// At most N requests per address in any sliding minute. N = 0 lets all pass.
class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}
  // True when the request may go on; false means refuse it. On false,
  // retryAfter holds the seconds until the oldest counted request leaves.
  bool admit(const std::string& address, Clock::time_point now, int& retryAfter);

 private:
  int perMinute_;
  std::map<std::string, std::deque<Clock::time_point>> seen_;
  std::mutex mutex_;
};

}  // namespace bc::server
