#include "qt/Placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace zarvane::qt {

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  window->move(area.left() + (area.width() - window->width()) / 2, area.top() + (area.height() - window->height()) / 2);
}

}  // namespace zarvane::qt
