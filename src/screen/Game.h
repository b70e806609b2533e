#pragma once

#include <string>

#include "ports/Ports.h"
#include "rules/GameState.h"
#include "screen/Sequence.h"

namespace zarvane {

// The screen's scratch: places on the screen, the mouse and the player's
// selection, none of them saved and none of them the game's record: the rules
// never read them. The screen's procedures keep them here (Game::screen).
struct ScreenScratch {
  bool restoring = false;  // an opened game is being drawn
  double lastDrawX = 0;    // where the last domino was drawn
  int lastDrawY = 0;
  int selectedHandRow = 0;  // the hand row the player clicked
  double selectedHandX = 0;
  int handRowTop = 0;
  int boneYardRowTop = 0;
  double boneYardMouseX = 0;
  int boneYardMouseY = 0;
  int handMouseX = 0;
  int handMouseY = 0;
  int playFieldMouseX = 0;
  int playFieldMouseY = 0;

  bool operator==(const ScreenScratch&) const = default;
};

// The values of the playing conditions dialog's five check boxes. They are
// the playing conditions seen as boxes, each pair with exactly one checked;
// the dialog on the screen mirrors them.
struct ConditionBoxes {
  bool novicePlayer = false;
  bool expertPlayer = false;
  bool eachDraws = false;
  bool winnerStarts = false;
  bool gameHistory = false;
  bool operator==(const ConditionBoxes&) const = default;
};

inline ConditionBoxes ConditionBoxesOf(const GameOptions& o) {
  return {!o.expertLevel, o.expertLevel, !o.winnerStartsNext, o.winnerStartsNext, o.keepHistory};
}

// The record joined to the ports and the screen's scratch: every handler of
// the game works on this.
struct Game : GameState {
  explicit Game(Ports& ports) : ui(ports) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState& record() { return *this; }
  const GameState& record() const { return *this; }

  PictureArea& PlayFieldPicture() { return ui.main.Picture(PictureId::View); }
  PictureArea& HandPicture() { return ui.main.Picture(PictureId::Players); }
  PictureArea& ComputersHandPicture() { return ui.main.Picture(PictureId::Computers); }
  PictureArea& BoneYardPicture() { return ui.main.Picture(PictureId::BoneYard); }

  // A handler that arrives while this is above 0 came in while a sequence
  // waits in a Pause; game handlers ignore such clicks.
  bool SequenceWaiting() const { return pauseDepth > 0; }

  Ports& ui;
  ScreenScratch screen;
  int pauseDepth = 0;
  // The handler's sequence suspended in a pause (screen/Pause.h: Launch); the
  // ticket tells the clock's call back whether that sequence still waits.
  Sequence sequence;
  unsigned sequenceTicket = 0;
  // "&Open a Previous Game" chosen while a sequence waited: its dialog opens
  // once that sequence has ended (OpenWaitingGame).
  bool openWaiting = false;
  // Saved games opened since start-up; the window moves the keyboard focus
  // to the hand when one has been opened with the player to move.
  int savedGamesOpened = 0;
  std::string helpFile;  // full path of the help document (SetUpHelp)
  // The file dialog keeps the flags it last had: 0 until the first save of the run, then 6.
  int fileDialogFlags = 0;
  // Quit is recording the day or showing what became of it: the program ends
  // once it is done, and nothing starts a second Quit meanwhile.
  bool quitting = false;
  // The program has been told to stop (a signal) and must end within a few
  // seconds: Quit waits less for another copy holding the history.
  bool stopping = false;
};

}  // namespace zarvane
