#pragma once

namespace zarvane {

// Nearest whole number, halves to the even neighbour.
int RoundHalfEven(double value);

}  // namespace zarvane
