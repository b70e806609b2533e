#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ports/Ports.h"
#include "qt/BoardItems.h"
#include "qt/Narration.h"

class QPushButton;

namespace zarvane {
struct Game;
}

namespace zarvane::qt {

class Announcer;
class FocusMark;
class FrmDominos;
class PictureArea;

// Whole games from the keyboard. Tab and Shift+Tab go round the boneyard, the
// hand, the play field and Can't Play; Left, Right, Home and End move between
// an area's items; Enter or Space on an item is a mouse click there: the
// pointer's place goes through the area's mouse-move handler, then its click
// handler runs. The focus mark shows while the keyboard is in use and goes at
// the next mouse move. A screen reader hears what happens on the board as it
// happens, and why an act of the player's changed nothing.
class KeyboardPlay : public QObject {
  Q_OBJECT

 public:
  KeyboardPlay(FrmDominos& window, Game& game);
  ~KeyboardPlay() override;

  // The keyboard focus goes to the area, on its first item.
  void FocusArea(PictureId area);
  // The keyboard focus goes to one item of the area.
  void FocusItem(PictureId area, int key);
  // The item the keyboard stands on in an area, whether or not the area has
  // the focus; nothing when the area holds no item the keyboard can reach.
  std::optional<BoardItem> FocusedItem(PictureId area) const;
  // The area that has the keyboard focus, if it is one of the three.
  std::optional<PictureId> FocusedArea() const;
  // Does on an item what a mouse click on its centre does.
  void Activate(PictureId area, int key);
  bool MarkShown() const;
  const FocusMark& Mark(PictureId area) const;
  Game& TheGame() const { return game_; }
  // What a screen reader calls an area: its label and what it holds.
  std::string AreaName(PictureId area) const;
  // Where an item stands among the area's children for a screen reader.
  int ReaderIndex(PictureId area, int key) const;
  // What a screen reader is told without asking.
  const Announcer& Voice() const { return *voice_; }
  // The board has changed, or the message line: the marks follow and a
  // screen reader hears of it once the event in hand is through.
  void ScheduleRefresh();
  // The window has come back: a screen reader that met its captions and
  // status bar while it was hidden learns that they show now.
  void WindowShown();
  // A saved game has replaced the board: a screen reader hears that, not
  // every domino that moved.
  void GameOpened();
  // Once the game has handled a press of Can't Play.
  void AfterCantPlay();

  // The areas the keyboard goes through, in Tab order.
  static constexpr PictureId kAreas[] = {PictureId::BoneYard, PictureId::Players, PictureId::View};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<PictureId> AreaOf(const QObject* object) const;
  std::vector<BoardItem> Reachable(PictureId area) const;
  bool KeyInArea(PictureId area, int key);
  void MoveTo(PictureId area, int key);
  void KeyboardInUse();
  void MouseInUse();
  // After the board has changed: an item that went leaves the focus on its
  // neighbour, the marks follow, and a screen reader hears of it.
  void Refresh();
  void ShowMarks();
  void AnnounceFocus(PictureId area);
  void AnnounceSummaries();
  BoardView View() const;
  // After the player's act on an item: when nothing moved, why.
  void ExplainIfRefused(const BoardView& before, Act act, int handRow);
  // Reads the status bar, or the message line, aloud.
  void SayStatus();
  void SayMessage();

  FrmDominos& window_;
  Game& game_;
  QPushButton* cantPlay_;
  std::map<PictureId, int> focusKey_;  // 0: the first item
  std::map<PictureId, FocusMark*> marks_;
  std::map<PictureId, std::string> summaries_;
  bool keyboardInUse_ = false;
  bool refreshPending_ = false;
  std::optional<QPointF> lastPointer_;
  Announcer* voice_;
  BoardView heard_;                 // the board as the screen reader last heard of it
  std::vector<std::string> toSay_;  // said at the next refresh, after what happened
  std::optional<BoardView> beforeCantPlay_;
};

}  // namespace zarvane::qt
