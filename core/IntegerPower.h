#pragma once

#include <cstdint>

namespace bc {

// Integer power used by the price formulas and the number formatter. Callers
// pass float constants widened to double, so the widened value is what gets
// raised; keeping the squaring order fixed keeps prices identical everywhere.
class IntegerPower {
 public:
  // Exponentiation by squaring; an exponent of 0 or less gives 1.
  static double raise(double base, std::int32_t exponent);
};

}  // namespace bc
