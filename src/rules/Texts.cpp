#include "rules/Texts.h"

#include <algorithm>

namespace zarvane {

std::string DominoText(int first, int second) {
  // Pips are single digits; this text is written on every move.
  if (first >= 0 && first <= 9 && second >= 0 && second <= 9) {
    return {static_cast<char>('0' + first), '-', static_cast<char>('0' + second)};
  }
  return std::to_string(first) + "-" + std::to_string(second);
}

}  // namespace zarvane

namespace zarvane {

std::string DayOfPlayText(int year, int month, int day) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // A clock gone wrong still gives a date that fits its zone.
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  day = std::clamp(day, 1, 31);
  return std::to_string(day) + "-" + kMonths[month - 1] + "-" + std::to_string(year);
}

}  // namespace zarvane
