/*
 * Checks the one character rule shared by the typed name and the saved name. NameCharacter accepts
 * codes 65 to 122 except the backslash. CleanPlayerName keeps, in order, the first eight accepted
 * characters, or gives "Player" when none are left.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "rules/PlayerName.h"

namespace zarvane {
namespace {

// One rule for the name typed at start-up and the name read from a saved game.

TEST(NameCharacter, CodesFrom65To122ButTheBackslash) {
  // Codes below 0 and above 127 are included, as the bytes of a signed char can be.
  const std::pair<int, bool> cases[] = {
      {'A', true},  {'z', true},  {'[', true},  {'`', true},   {'\\', false}, {'@', false}, {'{', false},
      {'0', false}, {' ', false}, {13, false},  {0xE9, false}, {-61, false},  {'-', false}, {'\'', false},
      {9, false},   {10, false},  {123, false}, {200, false},  {91, true},    {96, true},
  };
  for (const auto& [code, takes] : cases) EXPECT_EQ(NameCharacter(code), takes) << code;
}

TEST(CleanPlayerName, KeepsTheFirstEightNameCharactersElsePlayer) {
  // Rejected characters are dropped, not replaced: "../../etc/x" keeps only etcx, and escaped
  // bytes outside 65 to 122 vanish.
  const std::pair<std::string, std::string> cases[] = {
      {"Mary", "Mary"},         {"Ma ry", "Mary"},           {"../../etc/x", "etcx"}, {"a\\b", "ab"},
      {"[]^_`", "[]^_`"},       {"{|}~", "Player"},          {"12345", "Player"},     {"", "Player"},
      {"\xC3\xA9lise", "lise"}, {"Bartholomew", "Bartholo"}, {"maRY", "maRY"},
  };
  for (const auto& [read, kept] : cases) EXPECT_EQ(CleanPlayerName(read), kept) << read;
}

}  // namespace
}  // namespace zarvane
