// Zarvane: draw dominoes against the computer.
#include "qt/FrontEnd.h"
#include "qt/GameApplication.h"
#include "qt/ProgramEnd.h"

int main(int argc, char* argv[]) {
  zarvane::qt::GameApplication app(argc, argv);
  zarvane::qt::SetUpApplication();

  zarvane::qt::FrontEnd frontEnd;
  app.OnFault([&frontEnd](const std::string& what) { frontEnd.RecoverFromFault(what); });
  // Ends other than Quit record the day's games as Quit does.
  zarvane::qt::ProgramEnd programEnd(frontEnd.TheGame());
  frontEnd.Start();
  const int status = QApplication::exec();
  // The event loop only ends when the desktop session does.
  programEnd.EndAsQuit();
  return status;
}
