#pragma once

#include <string>

#include "rules/Grid.h"
#include "rules/Phases.h"

namespace zarvane {

constexpr int kEmptied = 7;     // both pips of an emptied place
constexpr int kSetSize = 28;    // the double-six set
constexpr int kHandLimit = 18;  // dominoes a hand may hold

// A table of dominoes by their two pips, one row each: the boneyard and the hands.
using PipTable = Grid<int, 28, 2>;

// A chain of the line of play, one row per domino: its number, the pip
// touching the row before, the pip left open, then its rectangle on the play
// field (columns 4 to 7).
using ChainTable = Grid<int, 28, 9>;
enum ChainColumn : int {
  kChainLeftEdge = 4,
  kChainTopEdge = 5,
  kChainRightEdge = 6,
  kChainBottomEdge = 7,
};

// The record is three parts, each a plain copyable struct held by name in
// GameState; a procedure takes the part it needs. The saved game holds the
// position, the options and the player's name (records/SavedGameFile.cpp lists
// what, in order); a saved game is read apart from the live record, checked,
// and only then its parts are copied over the live ones. The screen's scratch
// (the places on the screen, the mouse, the selection) is no part of the
// record: it lives with the screen (screen/Game.h, Game::screen).

// The game on the table: the set, the boneyard, both hands and both chains,
// whose turn it is and what the turn has seen.
struct GamePosition {
  Phase phase = kWaitingForFirstDraw;

  // Tables: pips 0..6, 7 for an emptied place.
  Grid<int, 28, 3> dominoSet;
  Grid<int, 28> shuffleOrder;
  PipTable boneYard;
  PipTable playerHand;
  PipTable computerHand;
  ChainTable leftChain;
  ChainTable rightChain;

  // How many rows of each table are in use.
  int playerHandRows = 0;
  int computerHandRows = 0;
  int leftChainRows = 0;
  int rightChainRows = 0;
  // Where each chain goes on: the point its next row is laid out from.
  double leftAttachX = 0;
  int leftAttachY = 0;
  double rightAttachX = 0;
  int rightAttachY = 0;

  // The pip totals of the dominoes each side drew to decide who starts.
  int playerClaim = 0;
  int computerClaim = 0;
  bool playerPassed = false;
  bool computerPassed = false;
  bool playerHasSeven = false;  // the deal: each side has drawn its seven
  bool computerHasSeven = false;
  // The row of the computer's hand its last search or draw stopped on.
  int computerRowCursor = 0;
  // Where a domino was last drawn: 0 the play field, 1 the player's hand.
  int lastDrawArea = 0;
  // The pip totals of the hands.
  int playerScore = 0;
  int computerScore = 0;
  // Captions of the two played-domino panels; they travel with a saved game.
  std::string playerPlayedCaption;
  std::string computerPlayedCaption;

  bool operator==(const GamePosition&) const = default;
};

// The playing conditions.
struct GameOptions {
  bool winnerStartsNext = false;
  bool expertLevel = false;
  bool keepHistory = false;

  bool operator==(const GameOptions&) const = default;
};

// The session: who plays, and what this run of the program has counted.
struct GameSession {
  std::string playerName;
  int gamesWon = 0;
  int gamesLost = 0;
  // The day the games won and lost were last counted, as the history holds
  // it; taken when a game ends, so that ending the program needs no clock,
  // locale or display.
  std::string dayOfPlay;
  bool aboutClosed = false;

  bool operator==(const GameSession&) const = default;
};

struct GameState {
  GamePosition position;
  GameOptions options;
  GameSession session;

  bool operator==(const GameState&) const = default;
};

}  // namespace zarvane
