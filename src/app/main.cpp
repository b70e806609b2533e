// Zarvane: draw dominoes against the computer.
#include <cstdio>
#include <cstring>

#include "qt/Fonts.h"
#include "qt/FrontEnd.h"
#include "qt/GameApplication.h"
#include "qt/ProgramEnd.h"

#ifndef ZARVANE_VERSION
#error "ZARVANE_VERSION is set by the build"
#endif

namespace {

constexpr const char* kUsage =
    "Usage: zarvane [--help | --version]\n"
    "\n"
    "Zarvane is a game of draw dominoes for one player against the computer, played\n"
    "with the double-six set of 28 dominoes. It starts with a prompt for your name;\n"
    "then click a domino in the boneyard to draw for who plays first.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "The game's help is in its Help menu; see also the manual page zarvane(6).\n";

}  // namespace

int main(int argc, char* argv[]) {
  // Answered on the console before any window exists, so they need no display.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::fputs("zarvane " ZARVANE_VERSION "\n", stdout);
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
  }

  zarvane::qt::FontConfigurationReader fonts;
  zarvane::qt::GameApplication app(argc, argv);
  zarvane::qt::SetUpApplication();
  fonts.Wait();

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
