#include "records/Quit.h"

#include <optional>
#include <string>

#include "records/History.h"
#include "rules/Texts.h"
#include "texts/Catalogue.h"

namespace zarvane {

namespace {

// Quit is under way from its start until the program ends; only a test's
// EndProgram returns, and a later Quit then starts afresh.
void EndQuit(Game& g) {
  g.ui.system.EndProgram();
  g.quitting = false;
}

}  // namespace

void MenuQuit(Game& g) {
  // Quit must work at any moment, also while a sequence waits in a pause: it
  // only reads the counts and then ends the program. A second Quit while the
  // first shows its message (an end of the session, a signal) would record
  // twice.
  if (g.quitting) return;
  g.quitting = true;
  if (!g.options.keepHistory) return EndQuit(g);
  const std::string path = HistoryFilePath(g.ui.system.HistoryFolder(), g.session);
  std::optional<HistoryRecord> today;
  if (g.session.gamesWon >= 1 || g.session.gamesLost > 0) {
    // The day the games were counted; asking the clock now is only for
    // counts that came another way.
    std::string day = g.session.dayOfPlay;
    if (day.empty()) {
      const CalendarDate now = g.ui.system.Today();
      day = DayOfPlayText(now.year, now.month, now.day);
    }
    today = HistoryRecord{day, g.session.gamesWon, g.session.gamesLost};
  }
  const HistoryRecording recording =
      RecordInHistory(path, today, {}, g.stopping ? kStopLockPatience : kHistoryLockPatience);
  std::string told;
  int style = kMessageOk;
  if (!recording.recorded) {
    told = text::TodaysGamesNotRecorded(path, recording.problem);
    style = kMessageStop;
  } else if (!recording.setAside.empty()) {
    const auto limit = static_cast<long long>(kHistoryMaxBytes / (1024 * 1024));
    told = today ? text::HistorySetAsideWithToday(path, limit, recording.setAside)
                 : text::HistorySetAsideWithoutToday(path, limit, recording.setAside);
  }
  if (told.empty()) return EndQuit(g);
  // The program ends at the box's close. Quit is no sequence of the game's:
  // it comes at any time, also while one waits, which it must neither end
  // nor be ended with, and nothing but the end follows its box.
  if (!g.ui.dialogs.ShowMessage(told, text::HistoryTitle(g.session.playerName), style, [&g] { EndQuit(g); }))
    EndQuit(g);
}

}  // namespace zarvane
