// The program's own start-up, up to the first paint of the name prompt.
#include <QApplication>

#include "FirstPaint.h"
#include "qt/FrontEnd.h"

int main(int argc, char* argv[]) {
  const bool stay = zarvane::bench::StayAfterPaint(argc, argv);
  QApplication app(argc, argv);
  zarvane::qt::SetUpApplication();

  zarvane::qt::FrontEnd frontEnd;
  frontEnd.Start();
  zarvane::bench::FirstPaint watcher(frontEnd.NamePrompt(), stay);
  return QApplication::exec();
}
