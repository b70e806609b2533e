#pragma once

#include <QObject>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ports/Ports.h"
#include "qt/Narration.h"

namespace zarvane {
struct Game;
}

namespace zarvane::qt {

class Announcer;
class BoardWindow;
class KeyboardPlay;

// The main window as a screen reader's user meets it. What happens on the
// board is spoken as it happens, and why an act of the player's changed
// nothing: the player's act at once, the computer's turn in one sentence
// once it is through. Each picture area tells what it holds and which item
// the keyboard stands on. Single keys read the table: E the ends, H the
// hand, B the boneyard, C the computer, S the status bar, M the message line. It reads
// the game it is given and acts only through the keyboard's play.
class ScreenReader : public QObject {
  Q_OBJECT

 public:
  ScreenReader(BoardWindow& window, const Game& game, KeyboardPlay& keyboard);
  ~ScreenReader() override;

  // What a screen reader is told without asking.
  const Announcer& Voice() const { return *voice_; }

  // The board has changed, or the message line: a screen reader hears of it
  // once the event in hand is through.
  void ScheduleRefresh();
  // The window has come back: a screen reader that met its captions and
  // status bar while it was hidden learns that they show now.
  void WindowShown();
  // A saved game has replaced the board: a screen reader hears that, not
  // every domino that moved.
  void GameOpened();
  // Around a press of Can't Play, and around the keyboard's act on an item:
  // when nothing moved, the reader is told why.
  void BeforeCantPlay();
  void AfterCantPlay();
  void BeforeActivating(PictureId area, int key);
  void AfterActivating(PictureId area, int key);
  void BeforeLaying(int row, int end);
  void AfterLaying(int row, int end);
  // Enter on a domino that fits both ends or neither.
  void ChooseEnd(int row);
  // F found nothing to lay.
  void NothingFits();
  // The keyboard has moved to an item of the area: a screen reader is told
  // which, when the area has the focus.
  void AnnounceFocus(PictureId area);
  // The main window comes up for a game: once it is active, where the
  // keyboard stands is said as well as told as the focus.
  void BoardComingUp();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Reading;

  void Refresh();
  void AnnounceSummaries();
  BoardView View() const;
  void ExplainIfRefused(const BoardView& before, Act act, int handRow);
  // What a screen reader calls an area: its label and what it holds.
  std::string AreaName(PictureId area) const;
  // Where an item stands among the area's children.
  int ReaderIndex(PictureId area, int key) const;
  // Reads the status bar, or the message line, aloud.
  void SayStatus();
  void SayMessage();
  // Says one sentence a key asks for.
  void SayNow(const std::string& sentence);
  // Says the area that has the keyboard and its item, if the window is up.
  void SayWhereTheKeyboardIs();

  BoardWindow& window_;
  const Game& game_;
  KeyboardPlay& keyboard_;
  Announcer* voice_;
  std::map<PictureId, std::unique_ptr<Reading>> readings_;
  std::map<PictureId, std::string> summaries_;
  bool refreshPending_ = false;
  // The window came up for a game and has not yet said where the keyboard is.
  bool comingUp_ = false;
  BoardView heard_;                 // the board as the screen reader last heard of it
  std::vector<std::string> toSay_;  // said at the next refresh, after what happened
  std::optional<BoardView> beforeCantPlay_;
  std::optional<BoardView> beforeActivating_;
  std::optional<BoardView> beforeLaying_;
};

}  // namespace zarvane::qt
