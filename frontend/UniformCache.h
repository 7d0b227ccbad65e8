#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bc::frontend {

// Uniform locations of one program, asked of the driver once per name: a
// lookup is a string search in the driver, and the renderer sets the same
// few uniforms every frame.
class UniformCache {
 public:
  using Lookup = std::function<int(const char*)>;
  explicit UniformCache(Lookup lookup) : lookup_(std::move(lookup)) {}

  // The location of `name` (-1 when the program has no such uniform; that
  // answer is kept too).
  int location(const char* name);

 private:
  Lookup lookup_;
  std::vector<std::pair<std::string, int>> known_;
};

}  // namespace bc::frontend
