#pragma once

#include <string>

#include "screen/Game.h"

namespace zarvane {

// The help document's full path for the program's folder.
std::string HelpFilePath(const std::string& programFolder);
void SetUpHelp(Game& g);
void MenuHelpContents(Game& g);
void MainWindowUnloads(Game& g);

// Menu "&About Dominos" and the About box's OK.
void MenuAbout(Game& g);

}  // namespace zarvane
