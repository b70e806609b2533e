#pragma once

#include <string>

#include "screen/Game.h"

namespace zarvane {

// The help document's full path for the program's folder.
std::string HelpFilePath(const std::string& programFolder);
// When the main window loads it hands its help document to the help access.
void SetUpHelp(Game& g);
// Menu "&Contents".
void MenuHelpContents(Game& g);
// The main window unloads, and the help viewer closes with it.
void MainWindowUnloads(Game& g);

}  // namespace zarvane
