#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/RecordFiles.h"
#include "screen/Game.h"

namespace zarvane {

// Menu "Game &History".
void MenuGameHistory(Game& g);

// One record of a history file: the games won and lost on a date.
struct HistoryRecord {
  std::string date;  // as the system wrote it; dates are compared as text
  long long won = 0;
  long long lost = 0;
  bool operator==(const HistoryRecord&) const = default;
};

// The most a history file holds. It grows by one short line a day, so this is
// centuries of play; a file this large is foreign or damaged. A day that would
// take the file past it is recorded in a new history, and the full one is set
// aside, whole, under a name of its own (see RecordInHistory).
constexpr std::size_t kHistoryMaxBytes = 64 * 1024 * 1024;

// One line of a history file: a record, or a line the game cannot read. Such a
// line is kept as it stands, in its place, whenever the file is rewritten: it
// is still the player's, and losing it would lose a day of play.
struct HistoryLine {
  HistoryLine(HistoryRecord r) : record(std::move(r)) {}  // NOLINT: a record is a line
  static HistoryLine Unreadable(std::string_view text) {
    HistoryLine line{HistoryRecord{}};
    line.record.reset();
    line.text = text;
    return line;
  }
  std::optional<HistoryRecord> record;
  std::string text;  // an unreadable line's bytes, without its line end
  bool operator==(const HistoryLine&) const = default;
};

// Counts above this would no longer fit in their print zone.
constexpr long long kHistoryCountLimit = 999'999'999;

// Every line of a history file, in file order.
std::vector<HistoryLine> ReadHistory(std::string_view bytes);

// One record per date, standing where the date's last record stood, with the
// date's totals; records with no game won or lost are dropped. Unreadable
// lines stay where they were.
std::vector<HistoryLine> MergeHistory(const std::vector<HistoryLine>& lines);

// The file's bytes for the lines, one each. Throws std::length_error for a
// date that does not fit in its print zone.
std::string WriteHistory(const std::vector<HistoryLine>& lines);

// The file's new bytes at Quit: today's record added, when there is one, and
// one record per date left at the place of the date's last record, with the
// date's totals; records with no game won or lost are dropped. Every line kept
// as it was keeps its bytes, line end included, so a rewrite never grows the
// file beyond today's record. The bytes are tidied where they lie: besides
// them it takes 12 bytes a record (under half the file's size) and today's
// line, and its time grows with the file's size alone.
// Throws std::length_error for a date that does not fit in its print zone.
std::string TidyHistory(std::string bytes, const std::optional<HistoryRecord>& today);

// The Game History box shows this many of the newest records, so that it and
// its OK button stay on the screen; it says how many earlier ones it leaves out.
constexpr std::size_t kListedDays = 20;

// The text of the Game History message box for a file's bytes: the newest
// records, how many earlier ones are not shown, and how many lines could not
// be read, when there are any.
std::string HistoryListing(const std::string& playerName, std::string_view bytes);

// How long Quit waits for another copy of the game that holds the history's
// lock: as long as that copy is at work, which for the largest history on a
// loaded machine is some seconds, and at most two minutes for each copy that
// holds it in turn; a copy that gives no sign of work for ten seconds
// (stopped, or hanging on a disk) is waited for no longer.
constexpr LockPatience kHistoryLockPatience{std::chrono::minutes(2), std::chrono::seconds(10)};

// How long it waits when the game has been told to stop (Game::stopping): the
// program then has only some seconds left, and this leaves room within them
// for reading, tidying and writing the largest history.
constexpr LockPatience kStopLockPatience{std::chrono::seconds(5), std::chrono::seconds(5)};

// What recording the day did.
struct HistoryRecording {
  bool recorded = false;  // today's record is in the history, which is tidied
  std::string problem;    // why not, when not
  // The full history's new name, when it was set aside to start a new one.
  std::string setAside;
};

// Adds today's record, when there is one, to the history file at path, then
// tidies the file, all under the history's lock (HistoryLock, waited for as
// patience says) so that two copies of the game quitting at once both keep
// their games. A file that cannot be read is never written over. A history
// that would grow past kHistoryMaxBytes (or one already past it, which is not
// read) is set aside whole as "NAME.full-1" beside it (or the first number
// free), and a new history holds today's record alone. afterReading runs
// between the reading and the writing (tests use it to make two copies
// overlap). Memory: the file's size, and what TidyHistory needs besides.
HistoryRecording RecordInHistory(const std::string& path, const std::optional<HistoryRecord>& today,
                                 const std::function<void()>& afterReading = {},
                                 const LockPatience& patience = kHistoryLockPatience);

// Where the player's history lives.
std::string HistoryFilePath(const std::string& folder, const GameSession& session);

}  // namespace zarvane
