#pragma once

#include <functional>
#include <string>
#include <vector>

#include "screen/Game.h"

namespace zarvane {

// The help document's full path for the program's folder: the English DOMINOS.HLP there, or the
// translated copy in the language's folder beside it (languageFolder "es": es/DOMINOS.HLP).
std::string HelpFilePath(const std::string& programFolder, const std::string& languageFolder = "");
// The folder of the help copy in the desktop's language. languages are the desktop's, most
// wanted first, as Qt gives them ("pt-BR", "es-MX", "C"); each is tried with its region ("pt_BR")
// and then without ("es"), and the first whose copy hasCopy finds is taken. English, a language
// with no copy, or none at all gives "", the English document; so does a language given before
// the first one with a copy when it is English. Anything that is no language tag is passed over.
std::string HelpLanguageFolder(const std::vector<std::string>& languages,
                               const std::function<bool(const std::string& folder)>& hasCopy);
// When the main window loads it hands its help document, in the desktop's language, to the help
// access.
void SetUpHelp(Game& g);
// Menu "&Contents".
void MenuHelpContents(Game& g);
// The main window unloads, and the help viewer closes with it.
void MainWindowUnloads(Game& g);

}  // namespace zarvane
