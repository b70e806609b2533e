// Feeds any bytes to the history reader and tidies what it took, the way Quit
// does. The tidied records must write to a file that reads back the same, with
// one record per date.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>

#include "records/History.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::vector<HistoryRecord> records = ReadHistory(bytes);
  const std::vector<HistoryRecord> tidied = MergeHistory(records);
  if (ReadHistory(WriteHistory(tidied)) != tidied) std::abort();
  if (MergeHistory(tidied) != tidied) std::abort();

  std::set<std::string> dates;
  for (const HistoryRecord& record : tidied) {
    if (!dates.insert(record.date).second) std::abort();
    if (record.won <= 0 && record.lost <= 0) std::abort();
  }
  (void)HistoryListing("Player", records);
  return 0;
}
