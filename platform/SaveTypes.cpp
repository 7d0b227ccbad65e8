/*
 * Compares save values and renders them as text, switching on the stored type.
 */
#include "platform/SaveTypes.h"

#include <bit>
#include <cstdio>

namespace bc::platform {

bool SaveValue::sameAs(const SaveValue& o) const {
  if (type != o.type) return false;
  switch (type) {
    case SaveType::Int: return i == o.i;
    // Compares bits, so a NaN equals an identical NaN, while 0.0 and -0.0 differ.
    case SaveType::Float: return std::bit_cast<std::uint32_t>(f) == std::bit_cast<std::uint32_t>(o.f);
    case SaveType::Bool: return b == o.b;
    case SaveType::Text: return s == o.s;
  }
  return false;
}

std::string SaveValue::describe() const {
  char buf[48];
  switch (type) {
    case SaveType::Int: return "int " + std::to_string(i);
    case SaveType::Float:
      // Nine significant digits tell any two floats apart: 0.1f prints as 0.100000001.
      std::snprintf(buf, sizeof buf, "float %.9g", static_cast<double>(f));
      return buf;
    case SaveType::Bool: return b ? "bool true" : "bool false";
    case SaveType::Text: return "text \"" + s + "\"";
  }
  return "?";
}

}  // namespace bc::platform
