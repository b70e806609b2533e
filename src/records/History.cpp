#include "records/History.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "records/PrintZones.h"
#include "records/RecordFiles.h"
#include "screen/Pause.h"
#include "texts/Catalogue.h"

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

// One record while the file is tidied, in 12 bytes: a record's line takes 29
// bytes at least, so the table never needs half the file's size again.
struct RecordEntry {
  std::uint32_t at;    // where its line starts; the file's size for today's record
  std::uint32_t won;   // the date's total on the line that carries it
  std::uint32_t lost;  // the same, in the low bits; the top two say what becomes of the line
};
constexpr std::uint32_t kDropped = 1U << 31;      // the line goes
constexpr std::uint32_t kWrittenAnew = 1U << 30;  // the line is written anew with its date's totals
constexpr std::uint32_t kCountBits = kWrittenAnew - 1;
// A record's line: two zones, and a digit in the third.
constexpr std::size_t kShortestRecord = 2 * kPrintZoneWidth + 1;
static_assert(kHistoryCountLimit <= kCountBits);

std::uint32_t StoredCount(long long count) {
  return static_cast<std::uint32_t>(std::clamp<long long>(count, 0, kHistoryCountLimit));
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

std::string TidyHistory(std::string bytes, const std::optional<HistoryRecord>& today) {
  // Where a record's line starts is kept in 32 bits.
  if (bytes.size() >= std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("a history this large cannot be tidied");
  }
  const auto size = static_cast<std::uint32_t>(bytes.size());
  // A date too long for its zone stops here, before any work.
  if (today) RecordLine(today->date, 0, 0);
  const std::string_view original(bytes);

  // The records in file order; today's comes after the last line. The table
  // is made once, for as many records as the file could hold (a record takes
  // 29 bytes at least): what they do not fill is never touched.
  std::vector<RecordEntry> entries;
  entries.reserve(bytes.size() / kShortestRecord + 2);
  {
    LineWalker walker(original);
    std::string_view line, ending;
    while (walker.Next(line, ending)) {
      if (const auto record = ReadRecordView(line)) {
        entries.push_back({static_cast<std::uint32_t>(line.data() - original.data()), StoredCount(record->won),
                           StoredCount(record->lost)});
      }
    }
  }
  if (today) entries.push_back({size, StoredCount(today->won), StoredCount(today->lost)});

  // Each date's records together, in file order within the date: all but the
  // last go, and the last carries the date's totals when there were several.
  auto dateOf = [&](const RecordEntry& entry) {
    return entry.at == size ? std::string_view(today->date) : TrimmedBlanks(original.substr(entry.at, kPrintZoneWidth));
  };
  std::sort(entries.begin(), entries.end(), [&](const RecordEntry& a, const RecordEntry& b) {
    const std::string_view first = dateOf(a), second = dateOf(b);
    return first != second ? first < second : a.at < b.at;
  });
  for (std::size_t begin = 0, end = 0; begin < entries.size(); begin = end) {
    std::uint32_t won = 0, lost = 0;
    const std::string_view date = dateOf(entries[begin]);
    for (end = begin; end < entries.size() && dateOf(entries[end]) == date; ++end) {
      won = std::min<std::uint32_t>(won + entries[end].won, kHistoryCountLimit);
      lost = std::min<std::uint32_t>(lost + entries[end].lost, kHistoryCountLimit);
      entries[end].lost |= kDropped;
    }
    RecordEntry& last = entries[end - 1];
    if (won == 0 && lost == 0) continue;
    // A record that stands alone is kept as it was written.
    last.lost = end - begin == 1 ? lost : (lost | kWrittenAnew);
    last.won = won;
  }
  std::sort(entries.begin(), entries.end(), [](const RecordEntry& a, const RecordEntry& b) { return a.at < b.at; });

  // The lines again, written over the bytes themselves: what is written never
  // gets ahead of what has been read, since a date written anew (41 bytes at
  // most) had at least two records (30 bytes or more each), all read by then.
  std::size_t written = 0;
  bool lineOpen = false;  // the last line written has no line end yet
  auto put = [&](std::string_view text) {
    std::memmove(bytes.data() + written, text.data(), text.size());
    written += text.size();
  };
  auto next = entries.begin();
  LineWalker walker(original);
  std::string_view line, ending;
  while (walker.Next(line, ending)) {
    const auto record = ReadRecordView(line);
    if (!record) {
      put({line.data(), line.size() + ending.size()});
      lineOpen = ending.empty();
      continue;
    }
    const RecordEntry entry = *next++;
    if ((entry.lost & kDropped) != 0) continue;
    if ((entry.lost & kWrittenAnew) != 0) {
      put(RecordLine(record->date, entry.won, entry.lost & kCountBits));
      lineOpen = false;
    } else {
      put({line.data(), line.size() + ending.size()});
      lineOpen = ending.empty();
    }
  }
  bytes.resize(written);
  if (next == entries.end() || (next->lost & kDropped) != 0) return bytes;

  // Today's record, after the last line. Only it makes the file grow.
  std::string tail(lineOpen ? kLineEnd : std::string_view());
  tail += RecordLine(today->date, next->won, next->lost & kCountBits);
  std::vector<RecordEntry>().swap(entries);
  if (bytes.capacity() < bytes.size() + tail.size()) {
    // Room for exactly this much, not the double a string would take.
    std::string grown;
    grown.reserve(bytes.size() + tail.size());
    grown.append(bytes);
    bytes = std::move(grown);
  }
  bytes += tail;
  return bytes;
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
  std::string text = text::HistoryListingHeading(playerName);
  const std::size_t earlier = records - newest.size();
  if (earlier > 0) {
    text += text::HistoryEarlierDaysNotShown(static_cast<long long>(earlier));
  }
  for (const RecordView& record : newest) {
    text += "  ";
    text += record.date;
    text +=
        std::string(23, ' ') + std::to_string(record.won) + std::string(24, ' ') + std::to_string(record.lost) + "\r";
  }
  if (unreadable > 0) {
    text += text::HistoryLinesUnreadable(static_cast<long long>(unreadable));
  }
  return text;
}

namespace {

// The first name "NAME.full-N" beside the history that nothing has yet.
std::optional<std::filesystem::path> FreeFullName(const std::filesystem::path& file) {
  for (int n = 1; n <= 1000; ++n) {
    std::filesystem::path name = file;
    name += ".full-" + std::to_string(n);
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(name, ec))) return name;
  }
  return std::nullopt;
}

// Sets the full history aside under a free name "NAME.full-N" and puts a new
// history in its place that holds newBytes, or none when newBytes is empty.
// The file gets its second name first, as a link, so that its first name
// always holds the old history or the new one; where the file system has no
// links, it is renamed. On failure everything is as it was. The free name is
// the one returned.
std::optional<std::string> SetFullHistoryAside(const std::filesystem::path& file, const std::string& newBytes,
                                               std::string& problem) {
  namespace fs = std::filesystem;
  for (int attempt = 0; attempt < 10; ++attempt) {
    const auto aside = FreeFullName(file);
    if (!aside) {
      problem = text::EveryNameToSetAsideIsTaken();
      return std::nullopt;
    }
    std::error_code linkError;
    fs::create_hard_link(file, *aside, linkError);
    // Taken since it was found free: the next one.
    if (linkError == std::errc::file_exists) continue;
    bool linked = !linkError;
    if (!linked) {
      std::error_code renameError;
      fs::rename(file, *aside, renameError);
      if (renameError) {
        problem = text::NotSetAsideAs(aside->string(), renameError.message());
        return std::nullopt;
      }
    }
    std::string written;
    bool placed = true;
    if (!newBytes.empty()) {
      placed = ReplaceFile(file.string(), newBytes, written);
      if (!placed) written = text::NoNewHistoryWritten(written);
    } else if (linked) {
      std::error_code ec;
      placed = fs::remove(file, ec);
      if (!placed) written = text::NotSetAside(ec.message());
    }
    if (placed) return aside->string();
    // Back as it was: the history under its own name alone.
    std::error_code ec;
    if (linked) {
      fs::remove(*aside, ec);
    } else if (!fs::exists(fs::symlink_status(file, ec))) {
      fs::rename(*aside, file, ec);
    }
    problem = written;
    return std::nullopt;
  }
  problem = text::EveryNameToSetAsideWasTaken();
  return std::nullopt;
}

}  // namespace

HistoryRecording RecordInHistory(const std::string& path, const std::optional<HistoryRecord>& today,
                                 const std::function<void()>& afterReading, const LockPatience& patience) {
  HistoryRecording result;
  std::string& problem = result.problem;
  const auto behind = FileBehindLinks(path, problem);
  if (!behind) return result;
  std::error_code ec;
  // Nothing to record and nothing to tidy: no lock file is made either.
  if (!today && !std::filesystem::exists(std::filesystem::symlink_status(*behind, ec))) {
    result.recorded = true;
    return result;
  }
  // The lock lies beside the history's own name, in the player's folder.
  const auto lock = HistoryLock::Take(path, patience, problem);
  if (!lock) return result;

  const auto status = std::filesystem::symlink_status(*behind, ec);
  const bool fileExists = std::filesystem::exists(status);
  if (!fileExists && !today) {  // gone since
    result.recorded = true;
    return result;
  }
  try {
    // A history past its limit is not read: it is set aside whole.
    const std::uintmax_t size = std::filesystem::is_regular_file(status) ? std::filesystem::file_size(*behind, ec) : 0;
    bool full = !ec && size > kHistoryMaxBytes;
    if (!full) {
      std::string bytes;
      if (fileExists) {
        auto read = ReadWholeFile(*behind, kHistoryMaxBytes, problem);
        if (!read) return result;
        bytes = std::move(*read);
      }
      if (afterReading) afterReading();
      // Tidied in the memory it was read into.
      bytes = TidyHistory(std::move(bytes), today);
      if (bytes.size() <= kHistoryMaxBytes) {
        result.recorded = ReplaceFile(*behind, bytes, problem);
        return result;
      }
      full = true;
    }
    const std::string todayAlone = today ? TidyHistory(std::string(), today) : std::string();
    const auto aside = SetFullHistoryAside(*behind, todayAlone, problem);
    if (!aside) {
      problem = text::HistoryReachedTheLimit(static_cast<long long>(kHistoryMaxBytes / (1024 * 1024)), problem);
      return result;
    }
    result.setAside = *aside;
    result.recorded = true;
  } catch (const std::exception& error) {
    problem = error.what();
  }
  return result;
}

std::string HistoryFilePath(const std::string& folder, const GameSession& session) {
  return folder + "/" + session.playerName + ".tot";
}

namespace {

// The history's box is up until its OK; the game waits meanwhile, as its greyed menus say.
Sequence HistoryShown(Game& g) {
  const std::string path = HistoryFilePath(g.ui.system.HistoryFolder(), g.session);
  std::error_code ec;
  // No history yet for this player: nothing to show.
  if (!std::filesystem::exists(path, ec)) co_return;
  std::string problem;
  const auto bytes = ReadWholeFile(path, kHistoryMaxBytes, problem);
  if (!bytes) {
    co_await UntilMessageClosed(g, text::HistoryCannotBeRead(path, problem), text::HistoryTitle(g.session.playerName),
                                kMessageStop);
    co_return;
  }
  co_await UntilMessageClosed(g, HistoryListing(g.session.playerName, *bytes), text::HistoryTitle(g.session.playerName),
                              kMessageOk);
}

}  // namespace

void MenuGameHistory(Game& g) {
  // The menu is greyed out during a sequence.
  if (g.SequenceWaiting()) return;
  Launch(g, HistoryShown(g));
}

}  // namespace zarvane
