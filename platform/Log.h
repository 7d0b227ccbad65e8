#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bc::platform {

// The platform log. Lines go to a sink (stderr by default) and are also kept
// in memory so that tests and the headless runner can read what was said.
class Log {
 public:
  using Sink = std::function<void(const std::string&)>;

  Log();
  void info(const std::string& line);
  void setSink(Sink sink) { sink_ = std::move(sink); }
  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;
  void clear() { lines_.clear(); }

 private:
  Sink sink_;
  std::vector<std::string> lines_;
};

}  // namespace bc::platform
