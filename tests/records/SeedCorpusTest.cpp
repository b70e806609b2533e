#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "records/History.h"
#include "records/RestoreSavedGame.h"
#include "records/SavedGame.h"
#include "records/SavedGameFile.h"

// The fuzzers start from good files; these checks keep the seed corpus what
// the writers write, so a change of format cannot leave the fuzzers mutating
// files the readers turn away at once.

namespace zarvane {
namespace {

const std::filesystem::path kCorpus = std::filesystem::path(ZARVANE_FUZZ_CORPUS);

TEST(SeedCorpus, SavedGamesAreWhatTheWriterWrites) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus / "saved")) {
    SCOPED_TRACE(entry.path().string());
    const std::string bytes = testing::ReadBytes(entry.path().string());
    const SavedGameRead read = ReadSavedGame(bytes, GameState{});
    ASSERT_TRUE(read.game) << read.problem;
    EXPECT_EQ(WriteSavedGame(*read.game), bytes);
    ++files;
  }
  EXPECT_GT(files, 0);
}

TEST(SeedCorpus, HistoriesAreWhatTheWriterWrites) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus / "history")) {
    SCOPED_TRACE(entry.path().string());
    const std::string bytes = testing::ReadBytes(entry.path().string());
    const std::vector<HistoryLine> lines = ReadHistory(bytes);
    EXPECT_FALSE(lines.empty());
    for (const HistoryLine& line : lines) EXPECT_TRUE(line.record) << line.text;
    EXPECT_EQ(WriteHistory(lines), bytes);
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace zarvane
