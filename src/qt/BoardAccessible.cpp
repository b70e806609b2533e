#include "qt/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <map>

#include "qt/FocusMark.h"
#include "qt/HelpWindow.h"
#include "qt/NamePromptWindow.h"
#include "qt/PictureArea.h"

namespace zarvane::qt {

namespace {

// One item of an area. It has no object of its own: it asks the area's
// reading each time, so it always tells what the board shows.
class ItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  ItemAccessible(PictureArea* area, int key) : area_(area), key_(key) {}

  // An item that went (a domino laid, a slot drawn) stays a valid object,
  // nameless, while its area is read: a screen reader that still holds it
  // as the last focus then finds its place, and tells the next focus alone
  // instead of the whole window and list again (Orca 48 does).
  bool isValid() const override { return Reading() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return area_ ? area_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(area_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    const std::optional<BoardItem> item = Item();
    if (!item || t != QAccessible::Name) return {};
    return QString::fromStdString(item->name);
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    const std::optional<BoardItem> item = Item();
    if (!item) return {};
    const Box& b = item->place;
    const QRectF inArea(area_->ToWidget(b.left, b.top), area_->ToWidget(b.right(), b.bottom()));
    // From the area's own rectangle, so that the items share the frame Qt
    // gives its widgets: on the screen under X11; under Wayland, where a
    // window has no known place on the screen, Qt's accessibility bridge
    // turns it into places within the window, the only ones that hold there.
    const QAccessibleInterface* area = QAccessible::queryAccessibleInterface(area_.data());
    const QPoint origin = area != nullptr ? area->rect().topLeft() : QPoint();
    return QRect(origin + inArea.topLeft().toPoint(), inArea.size().toSize());
  }

  QAccessible::Role role() const override { return QAccessible::ListItem; }

  QAccessible::State state() const override {
    QAccessible::State s;
    const std::optional<BoardItem> item = Item();
    if (!item) {
      s.invalid = true;
      s.invisible = true;
      return s;
    }
    s.invisible = !area_->isVisible();
    s.focusable = item->reachable;
    s.focused = area_->hasFocus() && Reading()->FocusedKey() == key_;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override {
    const std::optional<BoardItem> item = Item();
    if (!item || !item->reachable) return {};
    return {pressAction(), setFocusAction()};
  }
  void doAction(const QString& action) override {
    const std::optional<BoardItem> item = Item();
    if (!item || !item->reachable) return;
    if (action == setFocusAction()) Reading()->Focus(key_);
    if (action == pressAction()) Reading()->Press(key_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  AreaReading* Reading() const { return area_ ? area_->Reading() : nullptr; }

  std::optional<BoardItem> Item() const {
    AreaReading* reading = Reading();
    if (reading == nullptr) return std::nullopt;
    for (BoardItem& item : reading->Items()) {
      if (item.key == key_) return std::move(item);
    }
    return std::nullopt;
  }

  QPointer<PictureArea> area_;
  int key_;
};

// The labels and panels drawn over an area (its caption, the dominoes laid
// last); the focus mark is no label.
QWidgetList LabelsOver(const PictureArea* area) {
  QWidgetList labels;
  for (QObject* object : area->children()) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label != nullptr && !label->isWindow()) labels.append(label);
  }
  return labels;
}

bool IsLabelOverArea(const QObject* object) {
  const auto* label = qobject_cast<const QLabel*>(object);
  return label != nullptr && !label->isWindow() && qobject_cast<const PictureArea*>(label->parentWidget()) != nullptr;
}

// A label over an area: to a screen reader it is the area's sibling, right
// after it, since the area is a list whose children are its items alone.
class LabelOverAreaAccessible : public QAccessibleWidget {
 public:
  explicit LabelOverAreaAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QAccessibleInterface* parent() const override {
    QWidget* area = widget()->parentWidget();
    return area != nullptr ? QAccessible::queryAccessibleInterface(area->parentWidget()) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    const QString own = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && own.isEmpty()) return static_cast<QLabel*>(widget())->text();
    return own;
  }
};

// The widget that holds the picture areas: its children as Qt lists them,
// each area followed by the labels over it.
class ClientAccessible : public QAccessibleWidget {
 public:
  explicit ClientAccessible(QWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}

  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QWidgetList children = Children();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    return static_cast<int>(Children().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  QWidgetList Children() const {
    QWidgetList children;
    for (QObject* object : widget()->children()) {
      auto* w = qobject_cast<QWidget*>(object);
      if (w == nullptr || w->isWindow() || qobject_cast<QMenu*>(w) != nullptr) continue;
      children.append(w);
      if (const auto* area = qobject_cast<PictureArea*>(w)) children.append(LabelsOver(area));
    }
    return children;
  }
};

bool HoldsAreas(const QObject* object) {
  if (object->metaObject() != &QWidget::staticMetaObject) return false;
  return std::any_of(object->children().begin(), object->children().end(),
                     [](const QObject* child) { return qobject_cast<const PictureArea*>(child) != nullptr; });
}

// A picture area: named after its label and what it holds, with its items as
// its children. Until the game is joined to the window it is a plain pane.
class AreaAccessible : public QAccessibleWidget {
 public:
  explicit AreaAccessible(PictureArea* area) : QAccessibleWidget(area, QAccessible::Pane) {}

  // The computer's hand holds nothing a player can reach: a pane, not a list.
  QAccessible::Role role() const override {
    const AreaReading* reading = Area()->Reading();
    return reading != nullptr && reading->Area() != PictureId::Computers ? QAccessible::List : QAccessible::Pane;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      if (const AreaReading* reading = Area()->Reading()) return QString::fromStdString(reading->Name());
    }
    return QAccessibleWidget::text(t);
  }

  // The items alone: a screen reader counts the list's children for its
  // "2 of 5", so the labels over the area stand beside it (`ClientAccessible`).
  int childCount() const override { return static_cast<int>(Items().size()); }

  QAccessibleInterface* child(int index) const override {
    const std::vector<BoardItem> items = Items();
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return nullptr;
    return ItemInterface(items[static_cast<std::size_t>(index)].key);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child == nullptr) return -1;
    const std::vector<BoardItem> items = Items();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const auto known = interfaces_.find(items[i].key);
      if (known != interfaces_.end() && QAccessible::accessibleInterface(known->second) == child) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  QAccessibleInterface* focusChild() const override {
    const AreaReading* reading = Area()->Reading();
    if (reading == nullptr || !Area()->hasFocus()) return nullptr;
    const std::optional<int> focused = reading->FocusedKey();
    return focused ? ItemInterface(*focused) : nullptr;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    return s;
  }

 private:
  PictureArea* Area() const { return static_cast<PictureArea*>(widget()); }

  std::vector<BoardItem> Items() const {
    const AreaReading* reading = Area()->Reading();
    return reading == nullptr ? std::vector<BoardItem>{} : reading->Items();
  }

  // Made once per item and kept by Qt's cache, so a screen reader always
  // meets the same object for the same slot or end.
  QAccessibleInterface* ItemInterface(int key) const {
    const auto known = interfaces_.find(key);
    if (known != interfaces_.end()) {
      if (QAccessibleInterface* iface = QAccessible::accessibleInterface(known->second)) return iface;
    }
    auto* iface = new ItemAccessible(Area(), key);
    interfaces_[key] = QAccessible::registerAccessibleInterface(iface);
    return iface;
  }

  mutable std::map<int, QAccessible::Id> interfaces_;
};

// The help window as a screen reader's document: text read line by line as
// the caret moves, with its links. Qt's own view of a text browser is a
// label, which screen readers read as a whole or not at all.
class DocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit DocumentAccessible(QTextBrowser* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    s.focusable = true;
    return s;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && QAccessibleWidget::text(t).isEmpty()) return View()->documentTitle();
    return QAccessibleWidget::text(t);
  }

  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    const QTextCursor cursor = View()->textCursor();
    if (index == 0 && cursor.hasSelection()) {
      *start = cursor.selectionStart();
      *end = cursor.selectionEnd();
    }
  }
  int selectionCount() const override { return View()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override {
    QTextCursor cursor = View()->textCursor();
    cursor.clearSelection();
    View()->setTextCursor(cursor);
  }
  void setSelection(int, int start, int end) override {
    QTextCursor cursor = View()->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    View()->setTextCursor(cursor);
  }
  int cursorPosition() const override { return View()->textCursor().position(); }
  void setCursorPosition(int position) override {
    QTextCursor cursor = View()->textCursor();
    cursor.setPosition(position);
    View()->setTextCursor(cursor);
  }
  // Offsets are the document's own positions, the caret's: the plain text
  // leaves out the marks of frames and tables, and would shift every line
  // after one.
  QString text(int start, int end) const override {
    const int count = characterCount();
    QTextCursor cursor(View()->document());
    cursor.setPosition(std::clamp(start, 0, count));
    cursor.setPosition(std::clamp(end, 0, count), QTextCursor::KeepAnchor);
    QString part = cursor.selectedText();
    for (QChar& c : part) {
      if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1)) {
        c = QLatin1Char('\n');
      }
    }
    return part;
  }
  int characterCount() const override { return std::max(0, View()->document()->characterCount() - 1); }

  // A line is a line as the window shows it, not a whole paragraph.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    ShownLine(offset, start, end);
    return text(*start, *end);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
    int lineStart = 0, lineEnd = 0;
    ShownLine(offset, &lineStart, &lineEnd);
    if (lineEnd >= characterCount()) {
      *start = *end = characterCount();
      return {};
    }
    return textAtOffset(lineEnd, type, start, end);
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
    int lineStart = 0, lineEnd = 0;
    ShownLine(offset, &lineStart, &lineEnd);
    if (lineStart <= 0) {
      *start = *end = 0;
      return {};
    }
    return textAtOffset(lineStart - 1, type, start, end);
  }
  QRect characterRect(int offset) const override {
    QTextCursor cursor(View()->document());
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    const QRect r = View()->cursorRect(cursor);
    return QRect(View()->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return View()->cursorForPosition(View()->viewport()->mapFromGlobal(point)).position();
  }
  void scrollToSubstring(int start, int) override {
    QTextCursor cursor = View()->textCursor();
    cursor.setPosition(start);
    View()->setTextCursor(cursor);
    View()->ensureCursorVisible();
  }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

 private:
  QTextBrowser* View() const { return static_cast<QTextBrowser*>(widget()); }

  // The shown line that holds the offset; the last line of a paragraph takes
  // its break with it.
  void ShownLine(int offset, int* start, int* end) const {
    const int count = characterCount();
    offset = std::clamp(offset, 0, count);
    const QTextBlock block = View()->document()->findBlock(offset);
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    if (layout == nullptr || layout->lineCount() == 0) {
      *start = block.isValid() ? block.position() : offset;
      *end = block.isValid() ? std::min(count, block.position() + block.length()) : offset;
      return;
    }
    const QTextLine line = layout->lineForTextPosition(offset - block.position());
    const QTextLine shown = line.isValid() ? line : layout->lineAt(layout->lineCount() - 1);
    *start = block.position() + shown.textStart();
    *end = *start + shown.textLength();
    if (shown.lineNumber() == layout->lineCount() - 1) *end = std::min(count, block.position() + block.length());
  }
};

QAccessibleInterface* BoardAccessibleFactory(const QString&, QObject* object) {
  if (auto* help = qobject_cast<HelpWindow*>(object)) return new DocumentAccessible(help);
  // The name prompt is a dialog to a screen reader, not a bare filler.
  if (auto* prompt = qobject_cast<NamePromptWindow*>(object); prompt != nullptr && prompt->isWindow()) {
    return new QAccessibleWidget(prompt, QAccessible::Dialog);
  }
  if (auto* area = qobject_cast<PictureArea*>(object)) return new AreaAccessible(area);
  if (IsLabelOverArea(object)) return new LabelOverAreaAccessible(static_cast<QLabel*>(object));
  if (HoldsAreas(object)) return new ClientAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

void InstallBoardAccessibility() { QAccessible::installFactory(BoardAccessibleFactory); }

}  // namespace zarvane::qt
