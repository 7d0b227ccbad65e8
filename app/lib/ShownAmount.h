#pragma once

#include <optional>
#include <string_view>

namespace bc {

// Reads an amount of money as a price label shows it in English: tags
// dropped, digits grouped with commas, large amounts as a short number and
// a suffix ("<sprite index=0> 12,345", "1.23 M", "4 AA"). Nothing for a
// label without a number ("MAX", "").
class ShownAmount {
 public:
  static std::optional<double> parse(std::string_view label);
};

}  // namespace bc
