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

// Every field of the main window's record plus the program-wide values, under
// the names the game has always used. Plain and copyable: a saved game is read
// into a fresh record, checked, and only then copied over the live one.
struct GameState {
  Phase GameStatus = kWaitingForFirstDraw;

  // Tables: pips 0..6, 7 for an emptied place.
  Grid<int, 28, 3> DominoSet;
  Grid<int, 28> ShuffleOrder;
  PipTable BoneYardArray;
  PipTable PlayerArray;
  PipTable ComputerArray;
  ChainTable gameleftarray;
  ChainTable GameRightArray;

  int Playerdom = 0;
  int ComputerDom = 0;
  int Dominoleft = 0;
  int DominoRight = 0;
  int plae = 0;  // start claims
  int clae = 0;
  bool PlayerCantPlay = false;
  bool ComputerCantPlay = false;
  bool PlayerHasSeven = false;
  bool ComputerHasSeven = false;
  int PlayerClicked = 0;
  int Zombie = 0;
  int GamesWon = 0;
  int GamesLost = 0;
  // The day the games won and lost were last counted, as the history holds
  // it; taken when a game ends, so that ending the program needs no clock,
  // locale or display.
  std::string DayOfPlay;
  bool Restoring = false;
  int DrawTarget = 0;  // 0 the play field, 1 the player's hand
  double DrawX = 0;
  int DrawY = 0;
  double LeftEndX = 0;
  int LeftEndY = 0;
  double RightEndX = 0;
  int RightEndY = 0;
  double SelectedX = 0;
  int HandRowY = 0;
  int BoneYardRowY = 0;
  double BoneYardMouseX = 0;
  int BoneYardMouseY = 0;
  int PlayersMouseX = 0;
  int PlayersMouseY = 0;
  int ViewMouseX = 0;
  int ViewMouseY = 0;

  // Captions of the two played-domino panels; they travel with a saved game.
  std::string LBLPlayerPlayed;
  std::string LBLComputerPlayed;

  // Program-wide values.
  std::string Playername;
  int PlayerScore = 0;
  int ComputerScore = 0;
  bool WinnerReStartsGame = false;
  bool PlayAtExpertLevel = false;
  bool RecordHistory = false;
  bool AboutClosed = false;

  bool operator==(const GameState&) const = default;
};

}  // namespace zarvane
