#include "frontend/UniformCache.h"

namespace bc::frontend {

int UniformCache::location(const char* name) {
  // A handful of names per program: a linear search beats hashing here.
  for (const auto& [known, loc] : known_)
    if (known == name) return loc;
  const int loc = lookup_(name);
  known_.emplace_back(name, loc);
  return loc;
}

}  // namespace bc::frontend
