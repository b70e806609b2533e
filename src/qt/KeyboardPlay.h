#pragma once

#include <QObject>
#include <QPointF>
#include <map>
#include <optional>
#include <vector>

class QKeyEvent;

#include "ports/Ports.h"
#include "qt/BoardItems.h"

class QPushButton;

namespace zarvane {
struct Game;
}

namespace zarvane::qt {

class FocusMark;
class BoardWindow;
class PictureArea;

// Whole games from the keyboard. Tab and Shift+Tab go round the boneyard, the
// hand, the play field, Can't Play and the computer's hand; Left, Right, Home
// and End move between an area's items; Enter or Space on an item is a mouse
// click there: the pointer's place goes through the area's mouse-move
// handler, then its click handler runs. On a domino of the hand, [ and ]
// make the two clicks of a move, the domino then the left or the right end,
// and Enter does so on the one end the domino fits; the keyboard stays in the
// hand. F, anywhere on the board, goes to the hand's next domino that fits.
// A domino drawn on the player's turn takes the keyboard to it. The focus mark shows while the
// keyboard is in use and goes at the next mouse move. What a screen reader
// makes of it is `ScreenReader`'s, which follows the signals below.
class KeyboardPlay : public QObject {
  Q_OBJECT

 public:
  KeyboardPlay(BoardWindow& window, const Game& game);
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
  // The two clicks of a move: on the hand's domino in the row, then on the
  // end (kLeftEnd, kRightEnd), if the line is laid; the keyboard stays on
  // the hand, on the next domino if this one went.
  void Lay(int row, int end);
  bool MarkShown() const;
  const FocusMark& Mark(PictureId area) const;
  // The board has changed: an item that went leaves the focus on its
  // neighbour, and the marks follow, once the event in hand is through.
  void ScheduleRefresh();

  // The areas the keyboard goes through, in Tab order.
  static constexpr PictureId kAreas[] = {PictureId::BoneYard, PictureId::Players, PictureId::View};

 signals:
  // The keyboard stands on another item of the area, has entered it, or is
  // back in it with its window.
  void FocusMoved(PictureId area);
  // Around the click that Activate makes on an item.
  void Activating(PictureId area, int key);
  void Activated(PictureId area, int key);
  // Around the clicks that Lay makes.
  void Laying(int row, int end);
  void Laid(int row, int end);
  // Enter on a domino that fits both ends, or neither: the player chooses.
  void EndToChoose(int row);
  // F found no domino of the hand that fits, or the one the keyboard is on.
  void NothingFits();
  void StillOn(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::optional<PictureId> AreaOf(const QObject* object) const;
  std::vector<BoardItem> Reachable(PictureId area) const;
  bool KeyInArea(PictureId area, int key);
  void EnterOnHand(int row);
  void NextFitting();
  void ClickCentre(PictureId area, const BoardItem& item);
  void MoveTo(PictureId area, int key);
  void KeyboardInUse();
  void MouseInUse();
  void Refresh();
  void ShowMarks();

  BoardWindow& window_;
  const Game& game_;
  QPushButton* cantPlay_;
  std::map<PictureId, int> focusKey_;  // 0: the first item
  std::map<PictureId, FocusMark*> marks_;
  bool keyboardInUse_ = false;
  bool refreshPending_ = false;
  bool focusToTell_ = false;  // the area that has the focus is told once this event is through
  std::optional<QPointF> lastPointer_;
};

// A key pressed with no modifier but the keypad's: the game's keys take no Shift, Ctrl or Alt.
bool IsPlainKey(const QKeyEvent& key);

}  // namespace zarvane::qt
