// Feeds any bytes to the history reader and tidies what it took, the way Quit
// does. The tidied records must write to a file that reads back the same, with
// one record per date, and every line it could not read must be kept; Quit's
// tidying of the bytes themselves must agree with it.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "records/History.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::vector<HistoryLine> lines = ReadHistory(bytes);
  const std::vector<HistoryLine> tidied = MergeHistory(lines);
  if (MergeHistory(tidied) != tidied) std::abort();

  // Tidying keeps every line it cannot read, in its order.
  std::vector<std::string> unreadableBefore, unreadableAfter;
  for (const HistoryLine& line : lines) {
    if (!line.record) unreadableBefore.push_back(line.text);
  }
  std::set<std::string> dates;
  for (const HistoryLine& line : tidied) {
    if (!line.record) {
      unreadableAfter.push_back(line.text);
      continue;
    }
    if (!dates.insert(line.record->date).second) std::abort();
    if (line.record->won <= 0 && line.record->lost <= 0) std::abort();
  }
  if (unreadableBefore != unreadableAfter) std::abort();

  // The rewritten file reads back line for line.
  if (ReadHistory(WriteHistory(tidied)) != tidied) std::abort();
  (void)HistoryListing("Player", bytes);

  // Quit's own tidying, which keeps the bytes of what it keeps, reads back as
  // the same tidied lines, never grows the file, and adds exactly today's
  // record when there is one.
  const std::string quit = TidyHistory(std::string(bytes), std::nullopt);
  if (quit.size() > bytes.size()) std::abort();
  if (ReadHistory(quit) != tidied) std::abort();
  if (TidyHistory(quit, std::nullopt) != quit) std::abort();
  const HistoryRecord today{"13-Dec-2026", 1, 0};
  std::vector<HistoryLine> withToday = lines;
  withToday.emplace_back(today);
  if (ReadHistory(TidyHistory(std::string(bytes), today)) != MergeHistory(withToday)) std::abort();
  return 0;
}
