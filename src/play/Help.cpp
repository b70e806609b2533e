/*
 * Chooses the help document: each desktop language tag gives folder names, and the first folder
 * with a DOMINOS.HLP on disk is taken, else the English copy beside the program. SetUpHelp stores
 * the path in g.helpFile, which the menu opens, and the viewer closes when the main window
 * unloads.
 */
#include "play/Help.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace zarvane {

std::string HelpFilePath(const std::string& programFolder, const std::string& languageFolder) {
  // The slash test looks past surrounding spaces: "/opt/dom" gives "/opt/dom/DOMINOS.HLP",
  // "/opt/dom/" is used as it is, and an empty folder gives "/DOMINOS.HLP".
  const auto first = programFolder.find_first_not_of(' ');
  const auto last = programFolder.find_last_not_of(' ');
  const std::string trimmed = first == std::string::npos ? "" : programFolder.substr(first, last - first + 1);
  const std::string folder = !trimmed.empty() && trimmed.back() == '/' ? programFolder : programFolder + "/";
  if (languageFolder.empty()) return folder + "DOMINOS.HLP";
  return folder + languageFolder + "/DOMINOS.HLP";
}

namespace {

bool AllLetters(const std::string& part) {
  if (part.empty()) return false;
  for (const char c : part) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string Cased(std::string part, bool upper) {
  for (char& c : part) {
    const auto u = static_cast<unsigned char>(c);
    c = static_cast<char>(upper ? std::toupper(u) : std::tolower(u));
  }
  return part;
}

// A language tag's folder names, the most precise first: "pt-BR" and "pt_BR.UTF-8" give pt_BR
// and pt; "sr-Latn-RS" gives sr_RS and sr; what is no tag gives nothing, so no folder name can
// hold anything but letters and one underscore.
std::vector<std::string> FolderNamesOf(const std::string& tag) {
  // Encoding and modifier after '.' or '@' are dropped first, then the rest is split on '-' or
  // '_'; an empty tag gives one empty part, which fails the letters test.
  const std::string bare = tag.substr(0, tag.find_first_of(".@"));
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto end = bare.find_first_of("-_", start);
    parts.push_back(bare.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  const std::string& language = parts.front();
  // The first part is the language and must be two or three letters, so "C" or "POSIX" give
  // nothing; only the first two-letter part after it counts as a region, so a script such as
  // "Latn" is passed over.
  if (!AllLetters(language) || language.size() < 2 || language.size() > 3) return {};
  std::vector<std::string> names;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i].size() == 2 && AllLetters(parts[i])) {
      names.push_back(Cased(language, false) + "_" + Cased(parts[i], true));
      break;
    }
  }
  names.push_back(Cased(language, false));
  return names;
}

}  // namespace

std::string HelpLanguageFolder(const std::vector<std::string>& languages,
                               const std::function<bool(const std::string& folder)>& hasCopy) {
  for (const std::string& tag : languages) {
    const std::vector<std::string> names = FolderNamesOf(tag);
    if (names.empty()) continue;
    // The document itself is English: a player who puts English first reads it.
    if (names.back() == "en") return "";
    for (const std::string& name : names) {
      if (hasCopy(name)) return name;
    }
  }
  return "";
}

void SetUpHelp(Game& g) {
  const std::string folder = g.ui.system.ProgramFolder();
  const std::string language = HelpLanguageFolder(g.ui.system.Languages(), [&folder](const std::string& name) {
    std::error_code failed;
    // The error_code overload reports a failure instead of throwing, and a failed check counts as
    // no copy.
    return std::filesystem::is_regular_file(HelpFilePath(folder, name), failed);
  });
  g.helpFile = HelpFilePath(folder, language);
}

void MenuHelpContents(Game& g) { g.ui.dialogs.ShowHelp(g.helpFile); }

void MainWindowUnloads(Game& g) { g.ui.dialogs.CloseHelp(); }

}  // namespace zarvane
