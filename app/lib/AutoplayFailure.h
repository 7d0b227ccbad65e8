#pragma once

#include <stdexcept>
#include <string>

namespace bc {

// A check of the autoplay player broke: the run stops with this message.
struct AutoplayFailure : std::runtime_error {
  explicit AutoplayFailure(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace bc
