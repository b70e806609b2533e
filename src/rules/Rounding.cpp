/*
 * std::nearbyint follows the current rounding mode, which is to-nearest-even by default.
 */
#include "rules/Rounding.h"

#include <cmath>

namespace zarvane {

int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace zarvane
