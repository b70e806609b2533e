#include "qt/Placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace zarvane::qt {

bool PlatformPlacesWindows() {
  // "wayland", "wayland-egl" and the like: a window's place is the
  // compositor's alone.
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void CentreOnScreen(QWidget* window) {
  if (!PlatformPlacesWindows()) return;
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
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
  if (moved) window->move(place);
}

void ShowInFront(QWidget* window) {
  if (PlatformPlacesWindows()) {
    window->show();
    window->raise();
    window->activateWindow();
    return;
  }
  if (window->isVisible()) {
    if (window->isActiveWindow()) return;
    window->hide();
  }
  window->show();
}

}  // namespace zarvane::qt
