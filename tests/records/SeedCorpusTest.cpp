#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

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

// The corpus's mutants: each is a saved game of the corpus taken one step past
// a rule of the reader, so the fuzzer starts on both sides of the rule.
constexpr const char* kRefusedPrefix = "refused-";
const std::map<std::string, std::string> kMutants = {
    {"refused-hands-before-the-draw.txt", "the player's hand has 18 places before the draw for who plays first"},
    {"refused-both-passed.txt", "both sides have passed"},
    {"refused-boneyard-in-play.txt", "dominoes during play"},
    {"refused-pass-beside-the-boneyard.txt", "the game says the computer passed"},
};

bool IsMutant(const std::filesystem::path& file) { return file.filename().string().starts_with(kRefusedPrefix); }

// Reads every saved game in the folder (those ending in `extension` only, when
// one is given) and writes it back; returns how many there were.
int ExpectSavedGamesWrittenBackByteForByte(const std::filesystem::path& folder, const std::string& extension = "") {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!extension.empty() && entry.path().extension() != extension) continue;
    if (IsMutant(entry.path())) continue;
    SCOPED_TRACE(entry.path().string());
    const std::string bytes = testing::ReadBytes(entry.path().string());
    const SavedGameRead read = ReadSavedGame(bytes, GamePosition{});
    EXPECT_TRUE(read.game) << read.problem;
    if (read.game) {
      EXPECT_EQ(WriteSavedGame(*read.game), bytes);
    }
    ++files;
  }
  return files;
}

TEST(SeedCorpus, SavedGamesAreWhatTheWriterWrites) {
  EXPECT_GT(ExpectSavedGamesWrittenBackByteForByte(kCorpus / "saved"), 0);
}

TEST(SeedCorpus, EachMutantIsRefusedForItsRule) {
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(kCorpus / "saved")) {
    if (!IsMutant(entry.path())) continue;
    const std::string name = entry.path().filename().string();
    found.insert(name);
    SCOPED_TRACE(name);
    ASSERT_TRUE(kMutants.count(name)) << "a mutant without its rule here";
    const SavedGameRead read = ReadSavedGame(testing::ReadBytes(entry.path().string()), GamePosition{});
    EXPECT_FALSE(read.game);
    EXPECT_NE(read.problem.find(kMutants.at(name)), std::string::npos) << read.problem;
  }
  for (const auto& [name, rule] : kMutants) EXPECT_TRUE(found.count(name)) << name << " is missing from the corpus";
}

// The saved games the end-to-end tests open are read and written back byte for
// byte, so the file format never drifts from them unnoticed.
TEST(FixtureFiles, EndToEndSavedGamesAreWhatTheWriterWrites) {
  EXPECT_GE(ExpectSavedGamesWrittenBackByteForByte(std::filesystem::path(ZARVANE_E2E_DATA), ".txt"), 3);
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
