#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/DrawOrPass.h"

namespace zarvane::qt {

// What a screen reader's user needs to know of the board, read off the game
// at one moment: the front end compares two of them to tell what happened.
struct BoardView {
  struct Domino {
    int a = 0, b = 0;
    bool fitsLeft = false, fitsRight = false;  // on the open ends, while the line is laid
    bool operator==(const Domino&) const = default;
  };
  struct End {
    int rows = 0;   // dominoes on this side of the line, the set domino counted on both
    int open = -1;  // the pips left open
    bool operator==(const End&) const = default;
  };
  enum class Turn { Opening, Players, Computers, Waiting };

  std::map<int, Domino> hand;  // by the hand's row
  int computerHolds = 0;
  int boneYardHolds = 0;
  End left, right;              // rows 0 until the set domino lies
  std::string setDomino;        // "6-6" once it lies
  std::string computerPlayed;   // the computer's played-domino panel
  bool computerPassed = false;  // the computer could not play its last turn
  // The draw for who plays first, once both dominoes show: "You drew 5-6,
  // the computer 2-3: you start."; empty otherwise.
  std::string firstDraw;
  int selected = 0;  // the hand's row selected for a move, 0 for none
  Turn turn = Turn::Opening;
  std::string message;  // the message line

  bool operator==(const BoardView&) const = default;
};

// "6-4".
std::string DominoName(const BoardView::Domino& d);

// What a sighted player saw happen between two views, in words, in the order
// it happened: the dominoes laid and drawn by either side, the selection, and
// the message line's new text.
std::vector<std::string> Narrate(const BoardView& before, const BoardView& after);

// What a player's act on an item did not do, and why, when it changed nothing
// on the board; empty when there is nothing to say. For a draw and for Can't
// Play, `rule` is the rules' answer (CanDraw, CanPass), put into words here.
enum class Act { BoneYardSlot, HandDomino, LeftEnd, RightEnd, CantPlay };
std::string Refusal(const BoardView& view, Act act, int handRow = 0, DrawOrPass rule = DrawOrPass::Allowed);

// A hand domino's name with whether it fits, on the player's turn:
// "6-4, fits the left end".
std::string HandItemName(const BoardView& view, int row);

// The texts of the message line that tell a mouse what to do and that the
// spoken words already say ("Your turn", "You selected 1-4").
bool IsMousePrompt(const std::string& message);

// The board's state in one short sentence each, for the single keys: the
// ends, the hand with what fits, the boneyard, the computer.
std::string EndsSentence(const BoardView& view);
std::string HandSentence(const BoardView& view);
std::string BoneYardSentence(const BoardView& view);
std::string ComputerSentence(const BoardView& view);

// What Enter on a hand domino says when it cannot lay it on the one end it
// fits: which keys to use, or that it fits neither end.
std::string ChooseEndSentence(const BoardView& view, int row);

}  // namespace zarvane::qt
