#include "records/Quit.h"

#include <optional>
#include <string>

#include "records/History.h"
#include "rules/Texts.h"
#include "texts/Catalogue.h"

namespace zarvane {

namespace {

// Quit is under way until the program ends; only a test's EndProgram returns.
class Quitting {
 public:
  explicit Quitting(Game& g) : g_(g) { g_.quitting = true; }
  ~Quitting() { g_.quitting = false; }
  Quitting(const Quitting&) = delete;
  Quitting& operator=(const Quitting&) = delete;

 private:
  Game& g_;
};

}  // namespace

void MenuQuit(Game& g) {
  // Quit must work at any moment, also inside a paused sequence: it only
  // reads the counts and then ends the program. A second Quit while the first
  // shows its message (an end of the session, a signal) would record twice.
  if (g.quitting) return;
  const Quitting quitting(g);
  if (!g.options.keepHistory) {
    g.ui.system.EndProgram();
    return;
  }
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
  const std::string title = text::HistoryTitle(g.session.playerName);
  if (!recording.recorded) {
    g.ui.dialogs.MessageBox(text::TodaysGamesNotRecorded(path, recording.problem), title, kMessageStop);
  } else if (!recording.setAside.empty()) {
    const auto limit = static_cast<long long>(kHistoryMaxBytes / (1024 * 1024));
    g.ui.dialogs.MessageBox(today ? text::HistorySetAsideWithToday(path, limit, recording.setAside)
                                  : text::HistorySetAsideWithoutToday(path, limit, recording.setAside),
                            title, kMessageOk);
  }
  g.ui.system.EndProgram();
}

}  // namespace zarvane
