// The program's own start-up, up to the first paint of the name prompt.
#include <QApplication>

#include "FirstPaint.h"
#include "qt/Fonts.h"
#include "qt/FrontEnd.h"

int main(int argc, char* argv[]) {
  const bool stay = zarvane::bench::StayAfterPaint(argc, argv);
  // The same steps as the program's main().
  zarvane::qt::FontConfigurationReader fonts;
  QApplication app(argc, argv);
  zarvane::qt::SetUpApplication();
  fonts.Wait();

  zarvane::qt::FrontEnd frontEnd;
  frontEnd.Start();
  zarvane::bench::FirstPaint watcher(frontEnd.NamePrompt(), stay);
  return QApplication::exec();
}
