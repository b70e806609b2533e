#pragma once

#include <QString>
#include <string>

#include "ports/Ports.h"

namespace zarvane::qt {

// The file a build leaves beside the program it makes (cmake/HelpDocument.cmake), and never
// installs: while it is there, the program keeps the player's files in its own folder.
inline constexpr const char* kFilesHereMarker = "zarvane-files-here";

// Where the player's history and saved games go for a program in programFolder: beside the
// program when it was started from its build folder (the marker is there) and that folder is
// the player's to write to alone (FitFolder); otherwise, as for an installed copy, the
// player's data folder ($XDG_DATA_HOME/zarvane, else ~/.local/share/zarvane), made if missing,
// with any folder missing on the way, for the player alone (MakeFitFolder). Never the
// installed program's folder, even for root, who could write there. When a build folder's
// files go to the data folder, whyNotBeside, when given, gets the reason.
QString PlayersFilesFolder(const QString& programFolder, std::string* whyNotBeside = nullptr);

// The folder the game takes as its own for its help document: the program's folder when
// DOMINOS.HLP is there (the build folder); else dataFolder, taken from the program's folder when
// relative (installed, games/ -> ../share/zarvane), when the help is there; else the program's
// folder, and the help window says the document is missing there.
QString HelpFolder(const QString& programFolder, const QString& dataFolder);

class System : public zarvane::System {
 public:
  // HelpFolder() of the program's folder, with the data folder of the installed layout
  // (cmake/Install.cmake).
  std::string ProgramFolder() override;
  // QLocale::system().uiLanguages(): LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as Qt reads them.
  std::vector<std::string> Languages() override;
  std::string HistoryFolder() override;
  // The folder the file dialog opens in first.
  std::string SavedGamesFolder() override;
  CalendarDate Today() override;
  // Leaves at once, also from inside a nested event loop.
  [[noreturn]] void EndProgram() override;

 private:
  // PlayersFilesFolder for this program; says on standard error, once, why a build's files
  // are not beside it.
  std::string FilesFolder();
  bool toldWhyNotBeside_ = false;
};

}  // namespace zarvane::qt
