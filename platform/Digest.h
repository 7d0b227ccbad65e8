#pragma once

#include <string>
#include <string_view>

namespace bc::platform {

// Published digests, as lower-case hex.
class Digest {
 public:
  static std::string md5Hex(std::string_view data);
  static std::string sha256Hex(std::string_view data);
};

}  // namespace bc::platform
