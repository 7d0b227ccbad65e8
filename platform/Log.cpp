#include "platform/Log.h"

#include <cstdio>

namespace bc::platform {

Log::Log() : sink_([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }) {}

void Log::info(const std::string& line) {
  // Keep a bounded history: a long headless run logs a lot.
  if (lines_.size() >= 10000) lines_.erase(lines_.begin(), lines_.begin() + 5000);
  lines_.push_back(line);
  if (sink_) sink_(line);
}

bool Log::contains(const std::string& fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace bc::platform
