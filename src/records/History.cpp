#include "records/History.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <unordered_map>

#include "records/PrintZones.h"
#include "records/RecordFiles.h"

namespace zarvane {

namespace {

constexpr int kHistoryItems = 3;

// A record as it lies in the file's bytes: the date is a view into them.
struct RecordView {
  std::string_view date;
  long long won = 0;
  long long lost = 0;
};

std::string_view TrimmedBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::optional<RecordView> ReadRecordView(std::string_view line) {
  const PrintZoneReader zones(line, kHistoryItems);
  if (!zones.HasAllItems()) return std::nullopt;
  const std::string_view date = TrimmedBlanks(zones.Zone(1));
  // A date is shorter than its zone; a longer one could never be written back.
  if (date.empty() || date.size() >= static_cast<std::size_t>(kPrintZoneWidth)) return std::nullopt;
  for (char c : date) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 32 || code == 127) return std::nullopt;
  }
  const auto won = zones.Integer(2);
  const auto lost = zones.Integer(3);
  if (!won || !lost || *won < 0 || *lost < 0 || *won > kHistoryCountLimit || *lost > kHistoryCountLimit) {
    return std::nullopt;
  }
  return RecordView{date, *won, *lost};
}

std::optional<HistoryRecord> ReadRecord(std::string_view line) {
  const auto view = ReadRecordView(line);
  if (!view) return std::nullopt;
  return HistoryRecord{std::string(view->date), view->won, view->lost};
}

std::string RecordLine(std::string_view date, long long won, long long lost) {
  return PrintZoneLine().Text(date).Integer(won).Integer(lost).Finish();
}

}  // namespace

std::vector<HistoryLine> ReadHistory(std::string_view bytes) {
  std::vector<HistoryLine> lines;
  for (std::string_view line : SplitLines(bytes)) {
    if (auto record = ReadRecord(line)) {
      lines.emplace_back(std::move(*record));
    } else {
      lines.push_back(HistoryLine::Unreadable(line));
    }
  }
  return lines;
}

std::vector<HistoryLine> MergeHistory(const std::vector<HistoryLine>& lines) {
  // Folding every record of a date into the next one of that date leaves the
  // totals at the date's last record and zeros before it.
  std::map<std::string, std::size_t> lastOfDate;
  std::map<std::string, HistoryRecord> totals;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].record) continue;
    const HistoryRecord& record = *lines[i].record;
    lastOfDate[record.date] = i;
    HistoryRecord& total = totals.try_emplace(record.date, HistoryRecord{record.date, 0, 0}).first->second;
    total.won = std::min(total.won + record.won, kHistoryCountLimit);
    total.lost = std::min(total.lost + record.lost, kHistoryCountLimit);
  }
  std::vector<HistoryLine> merged;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].record) {
      merged.push_back(lines[i]);
      continue;
    }
    if (lastOfDate[lines[i].record->date] != i) continue;
    const HistoryRecord& total = totals[lines[i].record->date];
    if (total.won > 0 || total.lost > 0) merged.emplace_back(total);
  }
  return merged;
}

std::string WriteHistory(const std::vector<HistoryLine>& lines) {
  std::string file;
  for (const HistoryLine& line : lines) {
    if (!line.record) {
      file += line.text;
      file += "\r\n";
      continue;
    }
    const HistoryRecord& record = *line.record;
    file += PrintZoneLine().Text(record.date).Integer(record.won).Integer(record.lost).Finish();
  }
  return file;
}

std::string TidyHistory(std::string_view bytes, const std::optional<HistoryRecord>& today) {
  // First the totals of every date and the line of its last record; then the
  // lines again, in order, each kept, dropped or replaced by its date's total.
  struct Totals {
    long long won = 0;
    long long lost = 0;
    std::size_t last = 0;     // the line of the date's last record
    std::size_t records = 0;  // how many records the date has
  };
  std::unordered_map<std::string_view, Totals> dates;
  auto count = [&](std::string_view date, long long won, long long lost, std::size_t line) {
    Totals& totals = dates[date];
    totals.won = std::min(totals.won + won, kHistoryCountLimit);
    totals.lost = std::min(totals.lost + lost, kHistoryCountLimit);
    totals.last = line;
    ++totals.records;
  };
  std::size_t lineCount = 0;
  {
    LineWalker walker(bytes);
    std::string_view line, ending;
    for (; walker.Next(line, ending); ++lineCount) {
      if (const auto record = ReadRecordView(line)) count(record->date, record->won, record->lost, lineCount);
    }
  }
  if (today) count(today->date, today->won, today->lost, lineCount);

  std::string tidied;
  tidied.reserve(bytes.size() + 2 * kPrintZoneWidth + 16);
  bool lineOpen = false;  // the last line written has no line end yet
  auto put = [&](std::string_view text, std::string_view ending) {
    if (lineOpen) tidied += kLineEnd;
    tidied += text;
    tidied += ending;
    lineOpen = ending.empty();
  };
  auto putTotal = [&](std::string_view date, const Totals& totals, std::string_view line, std::string_view ending) {
    if (totals.won == 0 && totals.lost == 0) return;
    // A record that stands alone is kept as it was written.
    if (totals.records == 1 && !line.empty()) {
      put(line, ending);
    } else {
      put(RecordLine(date, totals.won, totals.lost), {});
      lineOpen = false;
    }
  };
  LineWalker walker(bytes);
  std::string_view line, ending;
  for (std::size_t i = 0; walker.Next(line, ending); ++i) {
    const auto record = ReadRecordView(line);
    if (!record) {
      put(line, ending);
      continue;
    }
    const Totals& totals = dates[record->date];
    if (totals.last == i) putTotal(record->date, totals, line, ending);
  }
  if (today) putTotal(today->date, dates[today->date], {}, {});
  return tidied;
}

std::string HistoryListing(const std::string& playerName, std::string_view bytes) {
  std::deque<RecordView> newest;
  std::size_t records = 0;
  std::size_t unreadable = 0;
  LineWalker walker(bytes);
  std::string_view line, ending;
  while (walker.Next(line, ending)) {
    const auto record = ReadRecordView(line);
    if (!record) {
      ++unreadable;
      continue;
    }
    ++records;
    newest.push_back(*record);
    if (newest.size() > kListedDays) newest.pop_front();
  }
  std::string text = playerName + ",  Your game history is:\r\rDate of Play       Games Won        Games Lost\r";
  const std::size_t earlier = records - newest.size();
  if (earlier > 0) {
    text += "  (" + std::to_string(earlier) +
            (earlier == 1 ? " earlier day is not shown)\r" : " earlier days are not shown)\r");
  }
  for (const RecordView& record : newest) {
    text += "  ";
    text += record.date;
    text +=
        std::string(23, ' ') + std::to_string(record.won) + std::string(24, ' ') + std::to_string(record.lost) + "\r";
  }
  if (unreadable > 0) {
    text += "\r" + std::to_string(unreadable) +
            (unreadable == 1 ? " line of the file could not be read.\r" : " lines of the file could not be read.\r");
  }
  return text;
}

bool RecordInHistory(const std::string& path, const std::optional<HistoryRecord>& today, std::string& problem,
                     const std::function<void()>& afterReading) {
  const auto behind = FileBehindLinks(path, problem);
  if (!behind) return false;
  std::error_code ec;
  // Nothing to record and nothing to tidy: no lock file is made either.
  if (!today && !std::filesystem::exists(std::filesystem::symlink_status(*behind, ec))) return true;
  // The lock lies beside the history's own name, in the player's folder.
  const auto lock = HistoryLock::Take(path, kHistoryLockPatience, problem);
  if (!lock) return false;

  const bool fileExists = std::filesystem::exists(std::filesystem::symlink_status(*behind, ec));
  if (!fileExists && !today) return true;  // gone since
  std::string bytes;
  if (fileExists) {
    auto read = ReadWholeFile(*behind, kHistoryMaxBytes, problem);
    if (!read) return false;
    bytes = std::move(*read);
  }
  if (afterReading) afterReading();
  try {
    const std::string tidied = TidyHistory(bytes, today);
    // The tidied file may not need the reading any more: free it first.
    std::string().swap(bytes);
    return ReplaceFile(*behind, tidied, problem);
  } catch (const std::exception& error) {
    problem = error.what();
    return false;
  }
}

std::string HistoryFilePath(Game& g) { return g.ui.system.HistoryFolder() + "/" + g.playerName + ".tot"; }

void MenuGameHistory(Game& g) {
  const std::string path = HistoryFilePath(g);
  std::error_code ec;
  // No history yet for this player: nothing to show.
  if (!std::filesystem::exists(path, ec)) return;
  std::string problem;
  const auto bytes = ReadWholeFile(path, kHistoryMaxBytes, problem);
  if (!bytes) {
    g.ui.dialogs.MessageBox("The history file " + path + " cannot be read: " + problem + ".",
                            g.playerName + "'s Game History..", kMessageStop);
    return;
  }
  g.ui.dialogs.MessageBox(HistoryListing(g.playerName, *bytes), g.playerName + "'s Game History..", kMessageOk);
}

}  // namespace zarvane
