/*
 * Decides how and whether the program places its windows. Every placing call first asks
 * PlatformPlacesWindows, and where the compositor owns placement, moves are skipped and
 * ShowInFront hides and reshows a window instead. Mirror is an event filter parented to the
 * window: it flips hand-placed children once per change of writing direction and tracks the
 * current state in mirrored_. SizeToContents keeps a child's start edge fixed while it resizes.
 */
#include "qt/Placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <vector>

namespace zarvane::qt {

bool PlatformPlacesWindows() {
  // "wayland", "wayland-egl" and the like: a window's place is the
  // compositor's alone.
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void CentreOnScreen(QWidget* window) {
  if (!PlatformPlacesWindows()) return;
  // A window not yet on any screen falls back to the primary screen.
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  // Example: a screen at left 0 and 1920 wide, with a window 800 wide, gives left (1920 - 800) / 2
  // = 560.
  window->move(area.left() + (area.width() - window->width()) / 2, area.top() + (area.height() - window->height()) / 2);
}

void PlaceWindow(QWidget* window, int left, int top) {
  if (PlatformPlacesWindows()) window->move(left, top);
}

void SetOwner(QWidget* window, QWidget* owner) {
  if (window == nullptr || window->parentWidget() == owner) return;
  const bool moved = window->testAttribute(Qt::WA_Moved);
  const QPoint place = window->pos();
  // setParent keeps neither the flags nor the place unless told.
  window->setParent(owner, window->windowFlags());
  // Only a window that had been moved explicitly gets its place back; an unplaced one stays for
  // the system to place.
  if (moved) window->move(place);
}

namespace {

// Keeps a window's hand-placed children mirrored while its direction is right
// to left. Mirroring twice puts a child back, so each change of direction
// mirrors once.
class Mirror : public QObject {
 public:
  Mirror(QWidget* window, std::initializer_list<QWidget*> frames) : QObject(window), window_(window) {
    parents_.emplace_back(window);
    for (QWidget* frame : frames) parents_.emplace_back(frame);
    window->installEventFilter(this);
    Follow();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The event is never swallowed, so the window still handles its own direction change.
    if (watched == window_ && event->type() == QEvent::LayoutDirectionChange) Follow();
    return QObject::eventFilter(watched, event);
  }

 private:
  void Follow() {
    const bool wanted = window_->isRightToLeft();
    // Mirroring twice undoes itself, so a repeated event in the same direction must change
    // nothing.
    if (wanted == mirrored_) return;
    for (const QPointer<QWidget>& parent : parents_) {
      if (parent == nullptr) continue;
      for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Example: in a parent 400 wide, a child at x 20 and 100 wide moves to 400 - 20 - 100 =
        // 280. Top-level children are skipped.
        if (!child->isWindow()) child->move(parent->width() - child->x() - child->width(), child->y());
      }
    }
    mirrored_ = wanted;
  }

  QWidget* window_;
  // Guarded pointers, so a frame deleted before the window turns null and is skipped.
  std::vector<QPointer<QWidget>> parents_;
  bool mirrored_ = false;
};

}  // namespace

// The filter is owned by the window and dies with it.
void MirrorWithWritingDirection(QWidget* window, std::initializer_list<QWidget*> frames) { new Mirror(window, frames); }

void SizeToContents(QWidget* child) {
  // The right edge is taken before adjustSize changes the width. Example: x 100 and width 50 give
  // right 150; a new width of 80 puts x at 70.
  const int right = child->x() + child->width();
  child->adjustSize();
  if (child->isRightToLeft()) child->move(right - child->width(), child->y());
}

void ShowInFront(QWidget* window) {
  if (PlatformPlacesWindows()) {
    window->show();
    window->raise();
    window->activateWindow();
    return;
  }
  // Without placement rights, a shown but inactive window is hidden so that showing it again
  // brings it to the front.
  if (window->isVisible()) {
    if (window->isActiveWindow()) return;
    window->hide();
  }
  window->show();
}

}  // namespace zarvane::qt
