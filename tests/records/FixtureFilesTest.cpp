#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "records/SavedGameFile.h"

namespace zarvane {
namespace {

// The saved games the end-to-end tests open are read and written back byte for
// byte, so the file format never drifts from them unnoticed.
TEST(FixtureFiles, EndToEndSavedGamesAreWhatTheWriterWrites) {
  const std::filesystem::path folder = std::filesystem::path(ZARVANE_E2E_DATA);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().string());
    const std::string bytes = testing::ReadBytes(entry.path().string());
    const SavedGameRead read = ReadSavedGame(bytes, GameState{});
    ASSERT_TRUE(read.game) << read.problem;
    EXPECT_EQ(WriteSavedGame(*read.game), bytes);
    ++files;
  }
  EXPECT_GE(files, 3);
}

}  // namespace
}  // namespace zarvane
