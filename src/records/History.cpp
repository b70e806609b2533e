#include "records/History.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>

#include "records/PrintZones.h"
#include "records/RecordFiles.h"

namespace zarvane {

namespace {

constexpr int kHistoryItems = 3;
// Another copy of the game holds the lock for a few milliseconds at its Quit.
constexpr std::chrono::seconds kLockPatience{10};

std::optional<HistoryRecord> ReadRecord(std::string_view line) {
  const PrintZoneReader zones(line, kHistoryItems);
  if (!zones.HasAllItems()) return std::nullopt;
  const auto date = zones.Text(1);
  const auto won = zones.Integer(2);
  const auto lost = zones.Integer(3);
  // A date is shorter than its zone; a longer one could never be written back.
  if (!date || date->empty() || date->size() >= static_cast<std::size_t>(kPrintZoneWidth)) return std::nullopt;
  if (!won || !lost || *won < 0 || *lost < 0 || *won > kHistoryCountLimit || *lost > kHistoryCountLimit) {
    return std::nullopt;
  }
  return HistoryRecord{*date, *won, *lost};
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

std::string HistoryListing(const std::string& playerName, const std::vector<HistoryLine>& lines) {
  std::string text = playerName + ",  Your game history is:\r\rDate of Play       Games Won        Games Lost\r";
  std::size_t unreadable = 0;
  for (const HistoryLine& line : lines) {
    if (!line.record) {
      ++unreadable;
      continue;
    }
    const HistoryRecord& record = *line.record;
    text += "  " + record.date + std::string(23, ' ') + std::to_string(record.won) + std::string(24, ' ') +
            std::to_string(record.lost) + "\r";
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
  std::filesystem::path folder = std::filesystem::path(*behind).parent_path();
  if (folder.empty()) folder = ".";
  const auto lock = FolderLock::Take(folder.string(), kLockPatience, problem);
  if (!lock) return false;

  std::error_code ec;
  const bool fileExists = std::filesystem::exists(std::filesystem::symlink_status(*behind, ec));
  if (!fileExists && !today) return true;  // nothing to record and nothing to tidy
  std::vector<HistoryLine> lines;
  if (fileExists) {
    const auto bytes = ReadWholeFile(*behind, kHistoryMaxBytes, problem);
    if (!bytes) return false;
    lines = ReadHistory(*bytes);
  }
  if (today) lines.emplace_back(*today);
  if (afterReading) afterReading();
  try {
    return ReplaceFile(*behind, WriteHistory(MergeHistory(lines)), problem);
  } catch (const std::exception& error) {
    problem = error.what();
    return false;
  }
}

std::string HistoryFilePath(Game& g) { return g.ui.system.HistoryFolder() + "/" + g.Playername + ".tot"; }

void MenuGameHistory(Game& g) {
  const std::string path = HistoryFilePath(g);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  std::string problem;
  const auto bytes = ReadWholeFile(path, kHistoryMaxBytes, problem);
  if (!bytes) return;
  g.ui.dialogs.MessageBox(HistoryListing(g.Playername, ReadHistory(*bytes)), g.Playername + "'s Game History..",
                          kMessageOk);
}

}  // namespace zarvane
