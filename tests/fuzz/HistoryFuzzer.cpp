// Feeds any bytes to the history reader and tidies what it took, the way Quit
// does. The tidied records must write to a file that reads back the same, with
// one record per date, and every line it could not read must be kept.
#include <cstdint>
#include <cstdlib>
#include <set>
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
  return 0;
}
