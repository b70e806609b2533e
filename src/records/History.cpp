#include "records/History.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "records/PrintZones.h"
#include "records/RecordFiles.h"

namespace zarvane {

namespace {

constexpr int kHistoryItems = 3;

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

std::vector<HistoryRecord> ReadHistory(std::string_view bytes) {
  std::vector<HistoryRecord> records;
  for (std::string_view line : SplitLines(bytes)) {
    if (auto record = ReadRecord(line)) records.push_back(std::move(*record));
  }
  return records;
}

std::vector<HistoryRecord> MergeHistory(const std::vector<HistoryRecord>& records) {
  // Folding every record of a date into the next one of that date leaves the
  // totals at the date's last record and zeros before it.
  std::map<std::string, std::size_t> lastOfDate;
  std::map<std::string, HistoryRecord> totals;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const HistoryRecord& record = records[i];
    lastOfDate[record.date] = i;
    HistoryRecord& total = totals.try_emplace(record.date, HistoryRecord{record.date, 0, 0}).first->second;
    total.won = std::min(total.won + record.won, kHistoryCountLimit);
    total.lost = std::min(total.lost + record.lost, kHistoryCountLimit);
  }
  std::vector<HistoryRecord> merged;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (lastOfDate[records[i].date] != i) continue;
    const HistoryRecord& total = totals[records[i].date];
    if (total.won > 0 || total.lost > 0) merged.push_back(total);
  }
  return merged;
}

std::string WriteHistory(const std::vector<HistoryRecord>& records) {
  std::string file;
  for (const HistoryRecord& record : records) {
    file += PrintZoneLine().Text(record.date).Integer(record.won).Integer(record.lost).Finish();
  }
  return file;
}

std::string HistoryListing(const std::string& playerName, const std::vector<HistoryRecord>& records) {
  std::string text = playerName + ",  Your game history is:\r\rDate of Play       Games Won        Games Lost\r";
  for (const HistoryRecord& record : records) {
    text += "  " + record.date + std::string(23, ' ') + std::to_string(record.won) + std::string(24, ' ') +
            std::to_string(record.lost) + "\r";
  }
  return text;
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
