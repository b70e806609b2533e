#pragma once

#include <string>
#include <vector>

#include "ports/Ports.h"
#include "qt/Narration.h"
#include "screen/WindowLayout.h"

namespace zarvane {
struct Game;
}

namespace zarvane::qt {

// One thing in a picture area that the keyboard can reach or a screen reader
// can name: a boneyard slot, a domino of the hand, or an open end of the line.
struct BoardItem {
  int key = 0;             // the boneyard slot, the hand's row, or kLeftEnd / kRightEnd
  Box place;               // in the area's own units
  bool reachable = false;  // the keyboard stops here: a full slot, a domino, an end
  std::string name;        // what a screen reader says: "slot 3", "6-4, fits the left end", "left end 3, on 5-3"
};

constexpr int kLeftEnd = 1;
constexpr int kRightEnd = 2;

// The items of an area, in their order from left to right, as the screen
// shows them: the boneyard's full slots; the hand's dominoes; the two chain
// ends once the set domino lies. The computer's hand has none: its dominoes
// are face down. Before the deal the hands are empty, whatever the record
// still holds of the last game.
std::vector<BoardItem> BoardItems(const Game& g, PictureId area);

// What an area holds, for a screen reader: "BoneYard Dominos, 21 dominoes left".
std::string BoardSummary(const Game& g, PictureId area, const std::string& caption);

// The board as a screen reader's user needs it, with the message line's text.
BoardView ViewOf(const Game& g, const std::string& message);

// "1 domino", "7 dominoes".
std::string DominoCount(int count);

}  // namespace zarvane::qt
