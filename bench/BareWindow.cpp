// The baseline: a bare Qt widget window of the name prompt's size (7050 x 1680
// twips), up to its first paint.
#include <QApplication>
#include <QWidget>

#include "FirstPaint.h"

int main(int argc, char* argv[]) {
  const bool stay = zarvane::bench::StayAfterPaint(argc, argv);
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(470, 112);
  window.show();
  zarvane::bench::FirstPaint watcher(&window, stay);
  return QApplication::exec();
}
