#include "records/Quit.h"

#include <optional>
#include <string>

#include "records/History.h"
#include "rules/Texts.h"

namespace zarvane {

void MenuQuit(Game& g) {
  // Quit must work at any moment, also inside a paused sequence: it only
  // reads the counts and then ends the program.
  if (!g.keepHistory) {
    g.ui.system.EndProgram();
    return;
  }
  const std::string path = HistoryFilePath(g);
  std::optional<HistoryRecord> today;
  if (g.gamesWon >= 1 || g.gamesLost > 0) {
    // The day the games were counted; asking the clock now is only for
    // counts that came another way.
    std::string day = g.dayOfPlay;
    if (day.empty()) {
      const CalendarDate now = g.ui.system.Today();
      day = DayOfPlayText(now.year, now.month, now.day);
    }
    today = HistoryRecord{day, g.gamesWon, g.gamesLost};
  }
  std::string problem;
  if (!RecordInHistory(path, today, problem)) {
    g.ui.dialogs.MessageBox("Today's games could not be recorded in " + path + ": " + problem + ".",
                            g.playerName + "'s Game History..", kMessageStop);
  }
  g.ui.system.EndProgram();
}

}  // namespace zarvane
