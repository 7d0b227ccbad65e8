/*
 * Raises a number by walking the exponent's bits from the lowest: 5 (binary 101) multiplies in
 * base and base^4, skipping base^2.
 */
#include "core/IntegerPower.h"

namespace bc {

double IntegerPower::raise(double base, std::int32_t exponent) {
  double result = 1.0;
  while (exponent > 0) {
    if ((exponent & 1) != 0) {
      result *= base;
    }
    exponent /= 2;
    base *= base;
  }
  return result;
}

}  // namespace bc
