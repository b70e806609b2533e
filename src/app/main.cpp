// Zarvane: draw dominoes against the computer.
#include <QApplication>

#include "qt/FrontEnd.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zarvane::qt::SetUpApplication();

  zarvane::qt::FrontEnd frontEnd;
  frontEnd.Start();
  return QApplication::exec();
}
