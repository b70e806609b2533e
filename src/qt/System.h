#pragma once

#include <QString>

#include "ports/Ports.h"

namespace zarvane::qt {

// The file a build leaves beside the program it makes (cmake/HelpDocument.cmake), and never
// installs: while it is there, the program keeps the player's files in its own folder.
inline constexpr const char* kFilesHereMarker = "zarvane-files-here";

// Where the player's history and saved games go for a program in programFolder: beside the
// program when it was started from its build folder (the marker is there) and that folder can
// be written; otherwise, as for an installed copy, the player's data folder
// ($XDG_DATA_HOME/zarvane, else ~/.local/share/zarvane), made if missing. Never the installed
// program's folder, even for root, who could write there.
QString PlayersFilesFolder(const QString& programFolder);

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
  std::string HistoryFolder() override;
  // The folder the file dialog opens in first.
  std::string SavedGamesFolder() override;
  CalendarDate Today() override;
  // Leaves at once, also from inside a nested event loop.
  [[noreturn]] void EndProgram() override;
};

}  // namespace zarvane::qt
