#include "play/Help.h"

namespace zarvane {

std::string HelpFilePath(const std::string& programFolder) {
  const auto first = programFolder.find_first_not_of(' ');
  const auto last = programFolder.find_last_not_of(' ');
  const std::string trimmed = first == std::string::npos ? "" : programFolder.substr(first, last - first + 1);
  if (!trimmed.empty() && trimmed.back() == '/') return programFolder + "DOMINOS.HLP";
  return programFolder + "/DOMINOS.HLP";
}

void SetUpHelp(Game& g) { g.helpFile = HelpFilePath(g.ui.system.ProgramFolder()); }

void MenuHelpContents(Game& g) { g.ui.dialogs.ShowHelp(g.helpFile); }

void MainWindowUnloads(Game& g) { g.ui.dialogs.CloseHelp(); }

}  // namespace zarvane
