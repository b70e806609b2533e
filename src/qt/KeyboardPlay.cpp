#include "qt/KeyboardPlay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "qt/BoardWindow.h"
#include "qt/FocusMark.h"
#include "qt/PictureArea.h"
#include "rules/Phases.h"
#include "screen/Game.h"

namespace zarvane::qt {

namespace {

bool Activates(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

bool Moves(int key) { return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End; }

}  // namespace

KeyboardPlay::KeyboardPlay(BoardWindow& window, const Game& game)
    : QObject(&window), window_(window), game_(game), cantPlay_(window.CantPlayButton()) {
  for (PictureId id : kAreas) {
    PictureArea& area = window_.Area(id);
    // Tab reaches the areas; a click does not move the focus, so mouse play
    // looks as it always has.
    area.setFocusPolicy(Qt::TabFocus);
    area.installEventFilter(this);
    marks_[id] = new FocusMark(&area);
  }
  cantPlay_->setFocusPolicy(Qt::TabFocus);
  cantPlay_->installEventFilter(this);
  QWidget::setTabOrder(&window_.Area(PictureId::BoneYard), &window_.Area(PictureId::Players));
  QWidget::setTabOrder(&window_.Area(PictureId::Players), &window_.Area(PictureId::View));
  QWidget::setTabOrder(&window_.Area(PictureId::View), cantPlay_);
  // The computer's hand has no item to reach, but a screen reader reads its count there.
  PictureArea& computers = window_.Area(PictureId::Computers);
  computers.setFocusPolicy(Qt::TabFocus);
  QWidget::setTabOrder(cantPlay_, &computers);
  for (PictureId id : kAreas) connect(&window_.Area(id), &PictureArea::Painted, this, &KeyboardPlay::ScheduleRefresh);
  // A mouse move anywhere over the window takes the mark away.
  qApp->installEventFilter(this);
}

KeyboardPlay::~KeyboardPlay() { qApp->removeEventFilter(this); }

std::optional<PictureId> KeyboardPlay::AreaOf(const QObject* object) const {
  for (PictureId id : kAreas) {
    if (object == &window_.Area(id)) return id;
  }
  return std::nullopt;
}

std::vector<BoardItem> KeyboardPlay::Reachable(PictureId area) const {
  std::vector<BoardItem> items = BoardItems(game_, area);
  std::erase_if(items, [](const BoardItem& item) { return !item.reachable; });
  return items;
}

std::optional<BoardItem> KeyboardPlay::FocusedItem(PictureId area) const {
  const std::vector<BoardItem> items = Reachable(area);
  if (items.empty()) return std::nullopt;
  const auto stored = focusKey_.find(area);
  const int key = stored == focusKey_.end() ? 0 : stored->second;
  if (key == 0) return items.front();
  // An item that went leaves the focus on the next one, or on the last.
  for (const BoardItem& item : items) {
    if (item.key >= key) return item;
  }
  return items.back();
}

std::optional<PictureId> KeyboardPlay::FocusedArea() const {
  for (PictureId id : kAreas) {
    if (window_.Area(id).hasFocus()) return id;
  }
  return std::nullopt;
}

bool KeyboardPlay::MarkShown() const {
  return std::any_of(marks_.begin(), marks_.end(), [](const auto& mark) { return mark.second->isVisible(); });
}

const FocusMark& KeyboardPlay::Mark(PictureId area) const { return *marks_.at(area); }

void KeyboardPlay::FocusArea(PictureId area) {
  focusKey_[area] = 0;
  window_.Area(area).setFocus(Qt::OtherFocusReason);
  ShowMarks();
  emit FocusMoved(area);
}

void KeyboardPlay::FocusItem(PictureId area, int key) {
  focusKey_[area] = key;
  window_.Area(area).setFocus(Qt::OtherFocusReason);
  ShowMarks();
  emit FocusMoved(area);
}

void KeyboardPlay::MoveTo(PictureId area, int key) {
  focusKey_[area] = key;
  ShowMarks();
  emit FocusMoved(area);
}

bool KeyboardPlay::KeyInArea(PictureId area, int key) {
  const std::vector<BoardItem> items = Reachable(area);
  const std::optional<BoardItem> focused = FocusedItem(area);
  if (items.empty() || !focused) return true;
  const auto at = std::find_if(items.begin(), items.end(), [&](const BoardItem& i) { return i.key == focused->key; });
  const auto index = static_cast<std::size_t>(at - items.begin());
  std::size_t to = index;
  switch (key) {
    case Qt::Key_Left: to = index == 0 ? 0 : index - 1; break;
    case Qt::Key_Right: to = std::min(items.size() - 1, index + 1); break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = items.size() - 1; break;
    default: return false;
  }
  MoveTo(area, items[to].key);
  return true;
}

void KeyboardPlay::ClickCentre(PictureId area, const BoardItem& item) {
  window_.Area(area).ActivateAt(item.place.left + item.place.width / 2, item.place.top + item.place.height / 2);
}

void KeyboardPlay::Activate(PictureId area, int key) {
  for (const BoardItem& item : Reachable(area)) {
    if (item.key != key) continue;
    focusKey_[area] = key;
    // A draw on the player's turn: the keyboard goes to the domino drawn.
    const bool playersDraw = area == PictureId::BoneYard && game_.position.phase == kPlayersTurn;
    // Only a draw needs the hand as it was: the view is the whole board.
    const std::map<int, BoardView::Domino> handBefore =
        playersDraw ? ViewOf(game_, {}).hand : std::map<int, BoardView::Domino>{};
    emit Activating(area, key);
    // The click goes where the pointer would be over the item's centre.
    ClickCentre(area, item);
    emit Activated(area, key);
    if (playersDraw) {
      for (const auto& [row, domino] : ViewOf(game_, {}).hand) {
        const auto was = handBefore.find(row);
        if (was != handBefore.end() && was->second.a == domino.a && was->second.b == domino.b) continue;
        FocusItem(PictureId::Players, row);
        break;
      }
    }
    ScheduleRefresh();
    return;
  }
}

void KeyboardPlay::Lay(int row, int end) {
  const std::vector<BoardItem> hand = Reachable(PictureId::Players);
  const auto domino = std::find_if(hand.begin(), hand.end(), [&](const BoardItem& i) { return i.key == row; });
  if (domino == hand.end()) return;
  // The ends as they are before the first click: with no line laid yet the
  // click on the domino is the whole move, as it is with the mouse.
  const std::vector<BoardItem> ends = Reachable(PictureId::View);
  const auto onEnd = std::find_if(ends.begin(), ends.end(), [&](const BoardItem& i) { return i.key == end; });
  focusKey_[PictureId::Players] = row;
  emit Laying(row, end);
  ClickCentre(PictureId::Players, *domino);
  if (onEnd != ends.end()) ClickCentre(PictureId::View, *onEnd);
  emit Laid(row, end);
  ScheduleRefresh();
}

void KeyboardPlay::NextFitting() {
  const BoardView view = ViewOf(game_, {});
  std::vector<int> fitting;
  for (const auto& [row, domino] : view.hand) {
    if (domino.fitsLeft || domino.fitsRight) fitting.push_back(row);
  }
  if (fitting.empty() || view.turn != BoardView::Turn::Players) {
    emit NothingFits();
    return;
  }
  // After the one the keyboard is on, round to the first.
  int to = fitting.front();
  const std::optional<BoardItem> on = FocusedItem(PictureId::Players);
  const bool inHand = FocusedArea() == PictureId::Players && on;
  if (inHand) {
    const auto next = std::upper_bound(fitting.begin(), fitting.end(), on->key);
    if (next != fitting.end()) to = *next;
  }
  // A screen reader says nothing of a focus that stays where it was.
  if (inHand && to == on->key) {
    emit StillOn(to);
    return;
  }
  FocusItem(PictureId::Players, to);
}

void KeyboardPlay::EnterOnHand(int row) {
  // On the player's turn with the line laid, Enter lays a domino that fits
  // one end only; otherwise it is the click it always was.
  if (game_.position.phase == kPlayersTurn && !game_.SequenceWaiting() && !Reachable(PictureId::View).empty()) {
    const BoardView view = ViewOf(game_, {});
    const auto at = view.hand.find(row);
    if (at != view.hand.end()) {
      if (at->second.fitsLeft != at->second.fitsRight) {
        Lay(row, at->second.fitsLeft ? kLeftEnd : kRightEnd);
      } else {
        emit EndToChoose(row);
      }
      return;
    }
  }
  Activate(PictureId::Players, row);
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* widget = qobject_cast<const QWidget*>(watched);
      if (widget == nullptr || widget->window() != &window_) break;
      // Only a pointer that really moved counts; Qt also sends moves of its own.
      const QPointF where = static_cast<const QMouseEvent*>(event)->globalPosition();
      if (lastPointer_ != where) {
        lastPointer_ = where;
        MouseInUse();
      }
      break;
    }
    case QEvent::KeyPress: {
      const auto& key = *static_cast<const QKeyEvent*>(event);
      if (watched == cantPlay_) {
        if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Space) KeyboardInUse();
        if (key.key() == Qt::Key_F && IsPlainKey(key)) {
          KeyboardInUse();
          if (!key.isAutoRepeat()) NextFitting();
          return true;
        }
        // Enter presses the focused button, as Space does.
        if ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && IsPlainKey(key)) {
          KeyboardInUse();
          if (!key.isAutoRepeat()) cantPlay_->click();
          return true;
        }
        break;
      }
      const std::optional<PictureId> area = AreaOf(watched);
      if (!area) break;
      if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) {
        KeyboardInUse();
        break;
      }
      if (!IsPlainKey(key)) break;
      if (key.key() == Qt::Key_F) {
        KeyboardInUse();
        if (!key.isAutoRepeat()) NextFitting();
        return true;
      }
      if (Moves(key.key())) {
        KeyboardInUse();
        return KeyInArea(*area, key.key());
      }
      if (Activates(key.key())) {
        KeyboardInUse();
        const std::optional<BoardItem> item = FocusedItem(*area);
        if (!item || key.isAutoRepeat()) return true;
        if (*area == PictureId::Players && key.key() != Qt::Key_Space) {
          EnterOnHand(item->key);
        } else {
          Activate(*area, item->key);
        }
        return true;
      }
      if (*area == PictureId::Players && (key.key() == Qt::Key_BracketLeft || key.key() == Qt::Key_BracketRight)) {
        KeyboardInUse();
        const std::optional<BoardItem> item = FocusedItem(*area);
        if (item && !key.isAutoRepeat()) Lay(item->key, key.key() == Qt::Key_BracketLeft ? kLeftEnd : kRightEnd);
        return true;
      }
      break;
    }
    case QEvent::FocusIn: {
      const std::optional<PictureId> area = AreaOf(watched);
      if (!area) break;
      const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
      const bool entered = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
      if (entered) {
        // Focus that enters an area lands on its first item.
        focusKey_[*area] = 0;
        KeyboardInUse();
      }
      // Qt announces the area itself once this event is through; the item is
      // told after it, once however many focus events came. Back from a
      // dialog or a menu, the item is the one the keyboard had.
      if (!focusToTell_ && (entered || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)) {
        focusToTell_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
              focusToTell_ = false;
              if (const std::optional<PictureId> focused = FocusedArea()) emit FocusMoved(*focused);
            },
            Qt::QueuedConnection);
      }
      ShowMarks();
      break;
    }
    case QEvent::FocusOut:
      if (AreaOf(watched)) ShowMarks();
      break;
    default: break;
  }
  return false;
}

void KeyboardPlay::KeyboardInUse() {
  if (!keyboardInUse_) {
    keyboardInUse_ = true;
    // The button's own focus frame shows on the same terms as the mark.
    window_.setAttribute(Qt::WA_KeyboardFocusChange, true);
    cantPlay_->update();
  }
  ShowMarks();
}

void KeyboardPlay::MouseInUse() {
  if (!keyboardInUse_) return;
  keyboardInUse_ = false;
  window_.setAttribute(Qt::WA_KeyboardFocusChange, false);
  cantPlay_->update();
  ShowMarks();
}

void KeyboardPlay::ShowMarks() {
  for (PictureId id : kAreas) {
    std::optional<QRectF> box;
    if (keyboardInUse_ && window_.Area(id).hasFocus()) {
      if (const std::optional<BoardItem> item = FocusedItem(id)) {
        box = QRectF(item->place.left, item->place.top, item->place.width, item->place.height);
      }
    }
    marks_.at(id)->Around(box);
  }
}

void KeyboardPlay::ScheduleRefresh() {
  if (refreshPending_) return;
  refreshPending_ = true;
  QTimer::singleShot(0, this, &KeyboardPlay::Refresh);
}

void KeyboardPlay::Refresh() {
  refreshPending_ = false;
  for (PictureId id : kAreas) {
    const std::optional<BoardItem> item = FocusedItem(id);
    if (!item) continue;
    int& key = focusKey_[id];
    const bool moved = key != 0 && key != item->key;
    key = item->key;
    if (moved) emit FocusMoved(id);
  }
  ShowMarks();
}

bool IsPlainKey(const QKeyEvent& key) { return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

}  // namespace zarvane::qt
