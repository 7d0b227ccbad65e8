/*
 * Gives the handlers plain-text replies ending in a newline, and the time.
 */
#pragma once

#include <chrono>
#include <string>

#include <httplib.h>

namespace bc::server {

inline void reply(httplib::Response& res, int status, const std::string& text) {
  res.status = status;
  res.set_content(text + "\n", "text/plain; charset=utf-8");
}

// Wall-clock time with fractions, so stored times still compare after a restart.
inline double serverSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace bc::server
