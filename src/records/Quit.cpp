#include "records/Quit.h"

#include <optional>
#include <string>

#include "records/History.h"

namespace zarvane {

void MenuQuit(Game& g) {
  // Quit must work at any moment, also inside a paused sequence: it only
  // reads the counts and then ends the program.
  if (!g.RecordHistory) {
    g.ui.system.EndProgram();
    return;
  }
  const std::string path = HistoryFilePath(g);
  std::optional<HistoryRecord> today;
  if (g.GamesWon >= 1 || g.GamesLost > 0) today = HistoryRecord{g.ui.system.TodayShortDate(), g.GamesWon, g.GamesLost};
  std::string problem;
  if (!RecordInHistory(path, today, problem)) {
    g.ui.dialogs.MessageBox("Today's games could not be recorded in " + path + ": " + problem + ".",
                            g.Playername + "'s Game History..", kMessageStop);
  }
  g.ui.system.EndProgram();
}

}  // namespace zarvane
