#include "records/Quit.h"

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "records/History.h"
#include "records/RecordFiles.h"

namespace zarvane {

void MenuQuit(Game& g) {
  // Quit must work at any moment, also inside a paused sequence: it only
  // reads the counts and then ends the program.
  if (!g.RecordHistory) {
    g.ui.system.EndProgram();
    return;
  }
  const std::string path = HistoryFilePath(g);
  std::error_code ec;
  const bool fileExists = std::filesystem::exists(path, ec);
  const bool played = g.GamesWon >= 1 || g.GamesLost > 0;

  std::string problem;
  std::vector<HistoryRecord> records;
  bool readable = true;
  if (fileExists) {
    const auto bytes = ReadWholeFile(path, kHistoryMaxBytes, problem);
    readable = bytes.has_value();
    if (bytes) records = ReadHistory(*bytes);
  }
  // A file that cannot be read is never written over: that would lose it.
  if (readable && (fileExists || played)) {
    if (played) records.push_back({g.ui.system.TodayShortDate(), g.GamesWon, g.GamesLost});
    try {
      ReplaceFile(path, WriteHistory(MergeHistory(records)), problem);
    } catch (const std::exception& error) {
      problem = error.what();
    }
  }
  if (!problem.empty()) {
    g.ui.dialogs.MessageBox("Today's games could not be recorded in " + path + ": " + problem + ".",
                            g.Playername + "'s Game History..", kMessageStop);
  }
  g.ui.system.EndProgram();
}

}  // namespace zarvane
