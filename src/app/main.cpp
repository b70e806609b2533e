// Zarvane: draw dominoes against the computer.
#include "qt/FrontEnd.h"
#include "qt/GameApplication.h"

int main(int argc, char* argv[]) {
  zarvane::qt::GameApplication app(argc, argv);
  zarvane::qt::SetUpApplication();

  zarvane::qt::FrontEnd frontEnd;
  app.OnFault([&frontEnd](const std::string& what) { frontEnd.RecoverFromFault(what); });
  frontEnd.Start();
  return QApplication::exec();
}
