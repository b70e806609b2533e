// Zarvane: draw dominoes against the computer.
#include <cstdio>
#include <cstring>
#include <optional>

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
    "  -h, --help  show this text and exit\n"
    "  --version   show the version and exit\n"
    "\n"
    "The game's help is in its Help menu; see also the manual page zarvane(6).\n";

enum class Request { Play, Help, Version };

// What the command line asks for. Anything else is refused before Qt sees it: Qt would take
// some arguments as its own options and abort on others when there is no display.
std::optional<Request> ReadCommandLine(int argc, char* argv[]) {
  Request request = Request::Play;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      if (request == Request::Play) request = Request::Help;
    } else if (std::strcmp(argv[i], "--version") == 0) {
      if (request == Request::Play) request = Request::Version;
    } else {
      std::fprintf(stderr, "zarvane: %s '%s'\nUsage: zarvane [--help | --version]\n",
                   argv[i][0] == '-' ? "unknown option" : "unexpected argument", argv[i]);
      return std::nullopt;
    }
  }
  return request;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Answered on the console before any window exists, so they need no display.
  const std::optional<Request> request = ReadCommandLine(argc, argv);
  if (!request) return 2;
  if (*request == Request::Help) {
    std::fputs(kUsage, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (*request == Request::Version) {
    std::fputs("zarvane " ZARVANE_VERSION "\n", stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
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
