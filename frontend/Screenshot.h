#pragma once

#include <string>

namespace bc::frontend {

// Writes what was just drawn (the back buffer) to a PNG file.
class Screenshot {
 public:
  static bool save(const std::string& file, int width, int height, std::string* error);
};

}  // namespace bc::frontend
