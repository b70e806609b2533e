// Zarvane: draw dominoes against the computer.
#include <QApplication>

#include "qt/Fonts.h"
#include "qt/FrontEnd.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zarvane"));
  // The main window is hidden while a result is announced; the program ends
  // only through Quit.
  QApplication::setQuitOnLastWindowClosed(false);
  zarvane::qt::InstallFontSubstitutes();

  zarvane::qt::FrontEnd frontEnd;
  frontEnd.Start();
  return QApplication::exec();
}
