/*
 * Filters a name to codes 65 to 122, leaving out the backslash, and keeps the first eight. The
 * unsigned cast stops high bytes from reading as negative codes.
 */
#include "rules/PlayerName.h"

namespace zarvane {

bool NameCharacter(int code) { return code >= 65 && code <= 122 && code != '\\'; }

std::string CleanPlayerName(std::string_view name) {
  std::string clean;
  for (char c : name) {
    if (NameCharacter(static_cast<unsigned char>(c)) && clean.size() < kPlayerNameLength) clean.push_back(c);
  }
  return clean.empty() ? "Player" : clean;
}

}  // namespace zarvane
