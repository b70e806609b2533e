/*
 * Builds the player's name from key presses in the name prompt and, on Enter, tidies it and
 * returns to the main window.
 */
#include "play/NameEntry.h"

#include <cctype>

#include "play/StartUp.h"
#include "rules/PlayerName.h"

namespace zarvane {

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

void EndNameEntry(Game& g) {
  std::string& name = g.session.playerName;
  name = CleanPlayerName(name);
  // After CleanPlayerName, the first character is upper-cased and the rest lower-cased: "pLAYER"
  // becomes "Player".
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    name[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  g.ui.main.Show();
  g.ui.dialogs.CloseNamePrompt();
  MainWindowBecameActive(g);
}

}  // namespace

bool NameEntryKey(Game& g, int c) {
  if (c == kEnter) {
    EndNameEntry(g);
    return true;
  }
  // The name follows the text box: Backspace takes back the last character taken.
  if (c == kBackspace) {
    if (!g.session.playerName.empty()) g.session.playerName.pop_back();
    return false;
  }
  // Keys that NameCharacter rejects are dropped and leave the name as it was.
  if (NameCharacter(c)) g.session.playerName.push_back(static_cast<char>(c));
  return false;
}

}  // namespace zarvane
