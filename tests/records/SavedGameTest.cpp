/*
 * Tests the saved-game file: WriteSavedGame turns a position, options and player name into
 * print-zone lines, and ReadSavedGame parses and checks them, giving back a GameState or a problem
 * text. MenuSaveGame and MenuOpenGame carry both through a FakeWorld's file dialog, message boxes
 * and picture areas. A known game is pinned byte for byte, and boards built by play's own calls or
 * by seeded games are saved and opened into a second world whose record and screen must match.
 * Damaged files and unreachable positions must be refused with the game untouched, and an open
 * chosen during a paused sequence waits for OpenWaitingGame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

#include "AnotherLanguage.h"
#include "ChainGrowing.h"
#include "Driving.h"
#include "GameMenus.h"
#include "MidGame.h"
#include "TempFolder.h"
#include "play/DrawingAndPassing.h"
#include "play/EndOfGame.h"
#include "play/GameConditions.h"
#include "play/PlayersMove.h"
#include "records/PrintZones.h"
#include "records/RestoreSavedGame.h"
#include "records/SavedGame.h"
#include "records/SavedGameFile.h"
#include "rules/BoneYard.h"
#include "rules/Chains.h"
#include "rules/Hands.h"
#include "rules/Texts.h"
#include "screen/Faces.h"
#include "screen/Menus.h"
#include "screen/Pause.h"
#include "screen/PlayedPanels.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"

namespace zarvane {
namespace {

using testing::FakeWorld;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// ---------------------------------------------------------------------------
// A known game and its file, byte for byte.

// The player started and laid 6-4 as the set domino from row 2, the computer
// answered with 6-6 from its row 7, and it is the player's turn; nobody has
// drawn. The player's pass flag is left over from a game restarted after the
// player passed: a restart keeps it until the player next lays a domino.

constexpr int kKnownPlayerHand[7][2] = {{6, 1}, {7, 7}, {0, 4}, {2, 2}, {3, 5}, {1, 4}, {0, 0}};
// Six rows because computerHandRows is 6: the 6-6 the computer laid now sits in the left chain's
// row 2, and computerRowCursor stays at 7.
constexpr int kKnownComputerHand[6][2] = {{1, 2}, {2, 5}, {3, 6}, {0, 6}, {4, 5}, {1, 1}};
// The boneyard's slots 3 to 14: the dominoes that are not in a hand, a chain
// or slots 1 and 2. Slots 15 to 28 were drawn in the deal.
constexpr int kKnownBoneYard[12][2] = {{0, 1}, {0, 2}, {0, 5}, {1, 3}, {1, 5}, {2, 3},
                                       {2, 4}, {2, 6}, {3, 3}, {3, 4}, {4, 4}, {5, 6}};

// Builds the record that KnownGameBytes writes out, so the two change together. Scores are the
// pips still in hand, a rule the reader checks: the player's 7+4+4+8+5+0 = 28, row 2's 7-7 being
// the emptied place the 6-4 left, and the computer's 3+7+9+6+9+2 = 36.
GameState KnownGame() {
  GameState s;
  s.position.phase = kPlayersTurn;
  s.session.playerName = "Mary";
  s.position.playerHandRows = 7;
  s.position.computerHandRows = 6;
  s.position.leftChainRows = 2;
  s.position.rightChainRows = 1;
  s.position.playerPlayedCaption = "6-4";
  s.position.computerPlayedCaption = "";
  s.position.leftAttachX = 4200;
  s.position.leftAttachY = 3650;
  s.position.rightAttachX = 5100;
  s.position.rightAttachY = 3650;
  s.position.playerClaim = 9;
  s.position.computerClaim = 4;
  s.options.winnerStartsNext = false;
  s.position.playerScore = 28;
  s.position.computerScore = 36;
  s.position.computerRowCursor = 7;
  s.position.playerPassed = true;
  s.position.computerPassed = false;
  s.position.lastDrawArea = 1;
  s.position.playerHasSeven = true;
  s.position.computerHasSeven = true;
  s.options.keepHistory = true;
  s.options.expertLevel = false;
  for (int r = 0; r < 7; ++r) {
    s.position.playerHand(r + 1, 1) = kKnownPlayerHand[r][0];
    s.position.playerHand(r + 1, 2) = kKnownPlayerHand[r][1];
  }
  for (int r = 0; r < 6; ++r) {
    s.position.computerHand(r + 1, 1) = kKnownComputerHand[r][0];
    s.position.computerHand(r + 1, 2) = kKnownComputerHand[r][1];
  }
  // Fill(7) empties every slot first; only slots 1 to 14 then get the dominoes no hand or chain
  // holds, 0-3 and 5-5 going to slots 1 and 2.
  s.position.boneYard.Fill(7);
  s.position.boneYard(1, 1) = 0, s.position.boneYard(1, 2) = 3;
  s.position.boneYard(2, 1) = 5, s.position.boneYard(2, 2) = 5;
  for (int k = 0; k < 12; ++k) {
    s.position.boneYard(k + 3, 1) = kKnownBoneYard[k][0];
    s.position.boneYard(k + 3, 2) = kKnownBoneYard[k][1];
  }
  // Each chain row holds its number, the pip touching the row before, the open pip and four
  // play-field coordinates. Both chains begin with the set domino 6-4, the left as 4-6 open at 6
  // and the right as 6-4 open at 4; the computer's 6-6 is the left's row 2, touching that open 6.
  const int left[2][7] = {{1, 4, 6, 4500, 3650, 5100, 3950}, {2, 6, 6, 4200, 3500, 4500, 4100}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 7; ++c) s.position.leftChain(r + 1, c + 1) = left[r][c];
  }
  const int right[7] = {1, 6, 4, 4500, 3650, 5100, 3950};
  for (int c = 0; c < 7; ++c) s.position.rightChain(1, c + 1) = right[c];
  return s;
}

std::string KnownGameBytes() {
  std::string file =
      " 3            Mary           7             6             2             1            6-4           \r\n"
      " 4200          3650          5100          3650          9             4            False          28 "
      "           36 \r\n"
      " 7            True          False          1            True          True\r\n"
      "True          False\r\n"
      " 6             1 \r\n"
      " 7             7 \r\n"
      " 0             4 \r\n"
      " 2             2 \r\n"
      " 3             5 \r\n"
      " 1             4 \r\n"
      " 0             0 \r\n"
      " 1             2 \r\n"
      " 2             5 \r\n"
      " 3             6 \r\n"
      " 0             6 \r\n"
      " 4             5 \r\n"
      " 1             1 \r\n"
      " 0             3 \r\n"
      " 5             5 \r\n";
  // Slots 3 to 14 come from the same table KnownGame reads, written with PrintZoneLine, whose
  // layout its own tests pin.
  for (const auto& [first, second] : kKnownBoneYard) {
    file += PrintZoneLine().Integer(first).Integer(second).Finish();
  }
  for (int row = 15; row <= 28; ++row) file += " 7             7 \r\n";
  file +=
      " 1             4             6             4500          3650          5100          3950 \r\n"
      " 2             6             6             4200          3500          4500          4100 \r\n"
      " 1             6             4             4500          3650          5100          3950 \r\n";
  return file;
}

// Any change to the writer's layout shows up here as a byte difference against the hand-written
// file.
TEST(SavedGameFile, HoldsTheExactBytesOfTheFormat) {
  EXPECT_EQ(WriteSavedGame(KnownGame().position, KnownGame().options, KnownGame().session.playerName),
            KnownGameBytes());
}

// The file is part of the game, not a message: a translation and its digits
// change none of its bytes, and a file written under one language opens under
// any other.
TEST(SavedGameFile, IsTheSameBytesUnderAnotherLanguage) {
  const std::string english = WriteSavedGame(KnownGame().position, KnownGame().options, KnownGame().session.playerName);
  testing::AnotherLanguage language;
  // This check shows the other language is in force, so the unchanged bytes that follow prove the
  // writer ignores the language's digits.
  ASSERT_EQ(text::Number(10), "\xD9\xA1\xD9\xA0") << "the digits are the language's";
  EXPECT_EQ(WriteSavedGame(KnownGame().position, KnownGame().options, KnownGame().session.playerName), english);
  const SavedGameRead read = ReadSavedGame(english, GamePosition{});
  ASSERT_TRUE(read.game) << read.problem;
  EXPECT_TRUE(*read.game == KnownGame());

  TempFolder folder;
  FakeWorld w;
  w.system.savedGamesFolder = folder.path();
  // Assigning through a GameState reference replaces only the record part of the world's Game,
  // leaving its window and dialog links in place.
  static_cast<GameState&>(w.game) = KnownGame();
  const std::string path = folder.File("mary.txt");
  // Each queued answer is taken by the next file dialog; with none queued the dialog comes back
  // cancelled, as ACancelDoesNothing relies on.
  w.dialogs.fileAnswers.push_back(path);
  MenuSaveGame(w.game);
  EXPECT_EQ(ReadBytes(path), KnownGameBytes());
}

TEST(SavedGameFile, ReadsTheKnownBytesBackIntoTheSameRecord) {
  const SavedGameRead read = ReadSavedGame(KnownGameBytes(), GamePosition{});
  ASSERT_TRUE(read.game) << read.problem;
  EXPECT_TRUE(*read.game == KnownGame());
}

TEST(SavedGameFile, SavingFromTheMenuWritesThoseBytesWhereTheDialogSays) {
  TempFolder folder;
  FakeWorld w;
  w.system.savedGamesFolder = folder.path();
  static_cast<GameState&>(w.game) = KnownGame();
  const std::string path = folder.File("mary.txt");
  w.dialogs.fileAnswers.push_back(path);

  MenuSaveGame(w.game);

  EXPECT_EQ(ReadBytes(path), KnownGameBytes());
  EXPECT_TRUE(w.dialogs.messageBoxes.empty());
  EXPECT_TRUE(w.game.record() == KnownGame()) << "saving changes nothing in the game";
  ASSERT_EQ(w.dialogs.fileRequests.size(), 1u);
  const auto& request = w.dialogs.fileRequests[0];
  EXPECT_TRUE(request.saving);
  EXPECT_EQ(request.settings.title, "Save the Present Game");
  EXPECT_EQ(request.settings.filter, "All Files (*.txt*) | *.txt");
  EXPECT_EQ(request.settings.defaultExtension, "txt");
  EXPECT_EQ(request.settings.initialFolder, folder.path());
  EXPECT_EQ(request.settings.flags, 6);
  // Only the file asked for: the file written beside it is gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// ---------------------------------------------------------------------------
// Boards built the way play builds them, for the round trip.

void DealToPlayer(Game& g, std::initializer_list<std::pair<int, int>> dominoes) {
  // Appends each domino to the next player row, adds its pips so the score stays the pips in hand,
  // and draws the row so the picture matches; lastDrawArea goes back to 0 once the deal is done.
  for (const auto& [first, second] : dominoes) {
    ++g.position.playerHandRows;
    g.position.playerHand(g.position.playerHandRows, 1) = first;
    g.position.playerHand(g.position.playerHandRows, 2) = second;
    g.position.playerScore += first + second;
    DrawHandRow(g, g.position.playerHandRows);
  }
  g.position.lastDrawArea = 0;
}

// Unlike the player's deal this starts the hand again from row 1; the cursor is left on the last
// row dealt, and each row is drawn as a face-down back.
void DealToComputer(Game& g, std::initializer_list<std::pair<int, int>> dominoes) {
  g.position.computerHandRows = 0;
  for (const auto& [first, second] : dominoes) {
    g.position.computerRowCursor = ++g.position.computerHandRows;
    g.position.computerHand(g.position.computerRowCursor, 1) = first;
    g.position.computerHand(g.position.computerRowCursor, 2) = second;
    g.position.computerScore += first + second;
    DrawComputerBack(g, g.position.computerRowCursor);
  }
}

// Takes a player's row out as a lay would: erases the slot, subtracts its pips, shows it as the
// player's last domino and empties the row, whose count stays, so an emptied row remains inside
// the hand. The chain row itself is laid apart by LayOnChain; in LongChainsBoard row 2's 1-6 is
// the left chain's last row.
void PlayerLaysRow(Game& g, int row) {
  g.screen.selectedHandX = HandSlotLeft(row);
  EraseSelectedHandDomino(g);
  g.position.playerScore -= g.position.playerHand(row, 1) + g.position.playerHand(row, 2);
  SetPlayerPlayed(g, DominoText(g.position.playerHand(row, 1), g.position.playerHand(row, 2)));
  // Emptied only after its pips and caption have been read from it.
  g.position.playerHand(row, 1) = g.position.playerHand(row, 2) = kEmptied;
}

// The computer's version also moves computerRowCursor to the laid row, erases its back and lets
// TrimComputerHandRows adjust the count; in LongChainsBoard its row 2, 4-4, is the right chain's
// last row.
void ComputerLaysRow(Game& g, int row) {
  g.position.computerScore -= g.position.computerHand(row, 1) + g.position.computerHand(row, 2);
  SetComputerPlayed(g, DominoText(g.position.computerHand(row, 1), g.position.computerHand(row, 2)));
  g.position.computerHand(row, 1) = g.position.computerHand(row, 2) = kEmptied;
  g.position.computerRowCursor = row;
  EraseComputerBack(g, row);
  TrimComputerHandRows(g.position);
}

// Leaves only the given boneyard slots full, painting the others as taken.
void TakeBoneYardBut(Game& g, std::initializer_list<std::tuple<int, int, int>> left) {
  // Slots run 1 to kSetSize, the whole set of 28, so every slot's picture is set, not only those
  // that change.
  g.position.boneYard.Fill(kEmptied);
  for (int k = 1; k <= kSetSize; ++k) FillBoneYardSlot(g, k, g.BoneYardPicture().BackColour());
  for (const auto& [slot, first, second] : left) {
    g.position.boneYard(slot, 1) = first;
    g.position.boneYard(slot, 2) = second;
    FillBoneYardSlot(g, slot, g.BoneYardPicture().ForeColour());
  }
}

// Fourteen rows on the right with doubles across the base line, the turn, the
// column and the top line; six on the left with two doubles; emptied rows in
// the middle of both hands; all three options on.
void LongChainsBoard(FakeWorld& w) {
  // The dominoes add up to 28: 3 left in the boneyard, 3 in each hand after the two lays, the 3-5
  // set domino and 13 + 5 chain rows after it. Each chain row touches the open pip before it, so
  // the right runs 3-5, 5-5, 5-1 … 4-4 and the left 3-5, 3-0, 0-0 … 1-6.
  testing::StartWithName(w, "mary");
  Game& g = w.game;
  TakeBoneYardBut(g, {{5, 1, 4}, {9, 5, 6}, {17, 2, 5}});
  DealToPlayer(g, {{0, 2}, {1, 6}, {1, 3}, {4, 5}});
  DealToComputer(g, {{3, 6}, {4, 4}, {4, 6}, {0, 5}});
  testing::LaySetDomino(g, 3, 5);
  const std::pair<int, int> right[] = {{5, 5}, {5, 1}, {1, 2}, {2, 4}, {4, 0}, {0, 6}, {6, 6},
                                       {6, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}};
  const std::pair<int, int> left[] = {{3, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 6}};
  for (const auto& [touching, open] : right) testing::LayOnChain(g, Chain::Right, touching, open);
  for (const auto& [touching, open] : left) testing::LayOnChain(g, Chain::Left, touching, open);
  PlayerLaysRow(g, 2);
  ComputerLaysRow(g, 2);
  ShowPlayerScore(g);
  ShowComputerScore(g);
  g.position.phase = kPlayersTurn;
  g.position.playerClaim = 8;
  g.position.computerClaim = 5;
  g.position.playerHasSeven = g.position.computerHasSeven = true;
  // Options are set through their boxes so that the dialog and the record agree, as the round trip
  // compares both.
  ConditionBoxClicked(g, ConditionBox::ExpertPlayer, true);
  ConditionBoxClicked(g, ConditionBox::WinnerStarts, true);
  ConditionBoxClicked(g, ConditionBox::GameHistory, true);
}

// Only the set domino, a double, laid by the computer: both chains hold one
// row. The computer's pass flag is left over from a game restarted after the
// computer passed; its first move of this game will clear it.
void SetDominoOnlyBoard(FakeWorld& w) {
  // 14 boneyard slots plus 7 dealt to each side make 28, and the computer's row 1, 4-4, becomes
  // the set domino. computerClaim 9 above playerClaim 4 fits the computer having started;
  // kUnreachable swaps the two and expects a refusal.
  testing::StartWithName(w, "ann");
  Game& g = w.game;
  TakeBoneYardBut(g, {{1, 0, 2},
                      {2, 0, 3},
                      {3, 0, 5},
                      {4, 1, 3},
                      {5, 1, 4},
                      {6, 1, 6},
                      {7, 2, 3},
                      {9, 2, 5},
                      {10, 3, 4},
                      {11, 3, 6},
                      {12, 4, 5},
                      {13, 4, 6},
                      {14, 5, 5},
                      {16, 6, 6}});
  DealToPlayer(g, {{0, 1}, {2, 6}, {3, 3}, {1, 5}, {0, 4}, {2, 2}, {5, 6}});
  DealToComputer(g, {{4, 4}, {0, 0}, {1, 1}, {3, 5}, {2, 4}, {0, 6}, {1, 2}});
  testing::LaySetDomino(g, 4, 4);
  ComputerLaysRow(g, 1);
  ShowPlayerScore(g);
  ShowComputerScore(g);
  g.position.phase = kPlayersTurn;
  g.position.playerClaim = 4;
  g.position.computerClaim = 9;
  g.position.playerHasSeven = g.position.computerHasSeven = true;
  g.position.computerPassed = true;
}

// A game has just ended in a tie: the deal erased both chains, whose counts
// stay at 1 until the next set domino, and the play field is empty.
void EndedGameBoard(FakeWorld& w) {
  // Only counts, emptied rows, claims and phase are set here, with the boneyard and chain tables
  // left untouched, and EnableGameMenus is called directly since no play led to this board.
  testing::StartWithName(w, "tom");
  Game& g = w.game;
  g.position.playerHandRows = 1;
  g.position.playerHand(1, 1) = g.position.playerHand(1, 2) = kEmptied;
  g.position.computerHandRows = 7;
  for (int r = 1; r <= 7; ++r) g.position.computerHand(r, 1) = g.position.computerHand(r, 2) = kEmptied;
  g.position.leftChainRows = g.position.rightChainRows = 1;
  g.position.playerClaim = 6;
  g.position.computerClaim = 11;
  g.position.phase = kWaitingForFirstDraw;
  EnableGameMenus(g);
}

// A named board for the round-trip tests; build fills a fresh world through play's own calls.
struct Board {
  const char* name;
  std::function<void(FakeWorld&)> build;
};

const Board kBoards[] = {
    {"long chains with doubles", LongChainsBoard},
    {"set domino only", SetDominoOnlyBoard},
    {"a game just ended", EndedGameBoard},
};

// Every field the file holds. computerRowCursor and lastDrawArea are left out: the replay
// leaves its own values in them.
void ExpectSameSavedFields(const GameState& a, const GameState& b) {
  // Rows are compared only up to the smaller count on each side, so a differing count is reported
  // once by its own field; the boneyard is compared whole with ==.
  EXPECT_EQ(a.position.phase, b.position.phase);
  EXPECT_EQ(a.session.playerName, b.session.playerName);
  EXPECT_EQ(a.position.playerHandRows, b.position.playerHandRows);
  EXPECT_EQ(a.position.computerHandRows, b.position.computerHandRows);
  EXPECT_EQ(a.position.leftChainRows, b.position.leftChainRows);
  EXPECT_EQ(a.position.rightChainRows, b.position.rightChainRows);
  EXPECT_EQ(a.position.playerPlayedCaption, b.position.playerPlayedCaption);
  EXPECT_EQ(a.position.computerPlayedCaption, b.position.computerPlayedCaption);
  EXPECT_EQ(a.position.leftAttachX, b.position.leftAttachX);
  EXPECT_EQ(a.position.leftAttachY, b.position.leftAttachY);
  EXPECT_EQ(a.position.rightAttachX, b.position.rightAttachX);
  EXPECT_EQ(a.position.rightAttachY, b.position.rightAttachY);
  EXPECT_EQ(a.position.playerClaim, b.position.playerClaim);
  EXPECT_EQ(a.position.computerClaim, b.position.computerClaim);
  EXPECT_EQ(a.options.winnerStartsNext, b.options.winnerStartsNext);
  EXPECT_EQ(a.position.playerScore, b.position.playerScore);
  EXPECT_EQ(a.position.computerScore, b.position.computerScore);
  EXPECT_EQ(a.position.playerPassed, b.position.playerPassed);
  EXPECT_EQ(a.position.computerPassed, b.position.computerPassed);
  EXPECT_EQ(a.position.playerHasSeven, b.position.playerHasSeven);
  EXPECT_EQ(a.position.computerHasSeven, b.position.computerHasSeven);
  EXPECT_EQ(a.options.keepHistory, b.options.keepHistory);
  EXPECT_EQ(a.options.expertLevel, b.options.expertLevel);
  for (int r = 1; r <= a.position.playerHandRows && r <= b.position.playerHandRows; ++r) {
    EXPECT_EQ(a.position.playerHand(r, 1), b.position.playerHand(r, 1)) << "PlayerArray row " << r;
    EXPECT_EQ(a.position.playerHand(r, 2), b.position.playerHand(r, 2)) << "PlayerArray row " << r;
  }
  for (int r = 1; r <= a.position.computerHandRows && r <= b.position.computerHandRows; ++r) {
    EXPECT_EQ(a.position.computerHand(r, 1), b.position.computerHand(r, 1)) << "ComputerArray row " << r;
    EXPECT_EQ(a.position.computerHand(r, 2), b.position.computerHand(r, 2)) << "ComputerArray row " << r;
  }
  EXPECT_TRUE(a.position.boneYard == b.position.boneYard);
  for (int c = 1; c <= 7; ++c) {
    for (int r = 1; r <= a.position.leftChainRows && r <= b.position.leftChainRows; ++r) {
      EXPECT_EQ(a.position.leftChain(r, c), b.position.leftChain(r, c)) << "gameleftarray row " << r << " column " << c;
    }
    for (int r = 1; r <= a.position.rightChainRows && r <= b.position.rightChainRows; ++r) {
      EXPECT_EQ(a.position.rightChain(r, c), b.position.rightChain(r, c))
          << "GameRightArray row " << r << " column " << c;
    }
  }
}

// Names the four areas in failure output; the question mark is reached only by a value outside
// them.
const char* AreaName(PictureId id) {
  switch (id) {
    case PictureId::View: return "ViewPic";
    case PictureId::Players: return "PlayersPic";
    case PictureId::Computers: return "ComputersPic";
    case PictureId::BoneYard: return "BoneYardPic";
  }
  return "?";
}

// Every pixel of the four picture areas.
void ExpectSameScreen(FakeWorld& a, FakeWorld& b) {
  // Widths and heights must match first so both grids visit the same points. Samples are taken at
  // 7.5, 22.5, … in steps of 15 across and down, one point per 15-unit square, and each area
  // reports how many points differ and the first of them.
  for (PictureId id : {PictureId::View, PictureId::Players, PictureId::Computers, PictureId::BoneYard}) {
    const auto& pa = a.main.Area(id);
    const auto& pb = b.main.Area(id);
    ASSERT_EQ(pa.Width(), pb.Width());
    ASSERT_EQ(pa.Height(), pb.Height());
    int differing = 0;
    std::ostringstream first;
    for (double y = 7.5; y < pa.Height(); y += 15) {
      for (double x = 7.5; x < pa.Width(); x += 15) {
        if (pa.ColourAt(x, y) != pb.ColourAt(x, y) && differing++ == 0) first << "(" << x << ", " << y << ")";
      }
    }
    EXPECT_EQ(differing, 0) << AreaName(id) << " differs first at " << first.str();
  }
}

Colour ColourAt(FakeWorld& w, PictureId id, double x, double y) { return w.main.Area(id).ColourAt(x, y).value(); }

TEST(SavedGameRoundTrip, AGameBuiltByPlayComesBackWithTheSameRecordAndScreen) {
  for (const Board& board : kBoards) {
    SCOPED_TRACE(board.name);
    TempFolder folder;
    const std::string path = folder.File("game.txt");
    FakeWorld a;
    board.build(a);
    a.dialogs.fileAnswers.push_back(path);
    MenuSaveGame(a.game);
    // The box text is only built when the assertion fails, that is, when there is a box to read.
    ASSERT_TRUE(a.dialogs.messageBoxes.empty()) << a.dialogs.messageBoxes[0].text;

    // World b starts as a different game with things the file doesn't hold: a name, won and lost
    // counts with their panels, a selected hand row and its own row tops. The checks below tell
    // what an open replaces, what it keeps and what it clears.
    FakeWorld b;
    testing::StartWithName(b, "bob");
    b.game.session.gamesWon = 2;
    b.game.session.gamesLost = 1;
    b.main.SetStatusPanel(3, "Games Won=2");
    b.main.SetStatusPanel(4, "Games Lost=1");
    b.game.screen.selectedHandRow = 3;
    const int handRowY = b.game.screen.handRowTop, boneYardRowY = b.game.screen.boneYardRowTop;
    const std::string panel1 = b.main.panels[0], panel2 = b.main.panels[1];
    b.dialogs.fileAnswers.push_back(path);

    MenuOpenGame(b.game);

    ASSERT_TRUE(b.dialogs.messageBoxes.empty()) << b.dialogs.messageBoxes[0].text;
    ExpectSameSavedFields(a.game, b.game);
    ExpectSameScreen(a, b);
    EXPECT_EQ(b.game.position.computerRowCursor, b.game.position.computerHandRows + 1)
        << "the computer's slot cursor ends one past the hand";
    EXPECT_EQ(b.game.position.lastDrawArea, 0);
    EXPECT_FALSE(b.game.screen.restoring);
    EXPECT_EQ(b.game.screen.selectedHandRow, 0) << "a selection in the replaced game selects nothing";
    EXPECT_EQ(b.game.session.gamesWon, 2);
    EXPECT_EQ(b.game.session.gamesLost, 1);
    EXPECT_EQ(b.game.screen.handRowTop, handRowY);
    EXPECT_EQ(b.game.screen.boneYardRowTop, boneYardRowY);
    EXPECT_EQ(b.main.panels[2], "Games Won=2");
    EXPECT_EQ(b.main.panels[3], "Games Lost=1");
    // A zero score leaves the score panel as it was before the open; a positive one shows the same
    // text as in a.
    EXPECT_EQ(b.main.panels[0], a.game.position.playerScore > 0 ? a.main.panels[0] : panel1);
    EXPECT_EQ(b.main.panels[1], a.game.position.computerScore > 0 ? a.main.panels[1] : panel2);
    EXPECT_EQ(b.main.playerPlayed, a.game.position.playerPlayedCaption);
    EXPECT_EQ(b.main.computerPlayed, a.game.position.computerPlayedCaption);
    EXPECT_EQ(b.main.message, a.game.session.playerName + ",  Click the Left Mouse on one of your Dominos...");
    EXPECT_EQ(b.dialogs.ShownBoxes(), a.dialogs.ShownBoxes());
    // The boxes must also agree with b's own options, not only with a's boxes.
    EXPECT_EQ(b.dialogs.ShownBoxes(), ConditionBoxesOf(b.game.options));
    EXPECT_EQ(b.game.options.winnerStartsNext, a.game.options.winnerStartsNext);
    EXPECT_EQ(b.game.options.expertLevel, a.game.options.expertLevel);
    EXPECT_EQ(b.game.options.keepHistory, a.game.options.keepHistory);
    EXPECT_TRUE(testing::GameMenusEnabled(b.main)) << "game menus are enabled after an open";
  }
}

TEST(SavedGameRoundTrip, TheScreenShowsWhatTheTablesHold) {
  TempFolder folder;
  const std::string path = folder.File("game.txt");
  FakeWorld a;
  LongChainsBoard(a);
  a.dialogs.fileAnswers.push_back(path);
  MenuSaveGame(a.game);
  FakeWorld b;
  testing::StartWithName(b, "bob");
  b.dialogs.fileAnswers.push_back(path);
  MenuOpenGame(b.game);

  const Game& g = b.game;
  const Colour handBack = b.main.Area(PictureId::Players).BackColour();
  // Hand slot 1 still holds 0-2, slot 2 is the emptied row and slot 4 holds 4-5, so slot 2 shows
  // the background while 1 and 4 don't.
  EXPECT_NE(ColourAt(b, PictureId::Players, HandSlotLeft(1) + 10, g.screen.handRowTop + 150), handBack);
  EXPECT_EQ(ColourAt(b, PictureId::Players, HandSlotLeft(2) + 10, g.screen.handRowTop + 150), handBack)
      << "the emptied hand row stays a blank slot";
  EXPECT_NE(ColourAt(b, PictureId::Players, HandSlotLeft(4) + 10, g.screen.handRowTop + 450), handBack);

  const Colour computerFore = b.main.Area(PictureId::Computers).ForeColour();
  const auto backCentre = [&](int slot) {
    const Point corner = ComputerSlotCorner(b.game, slot);
    return ColourAt(b, PictureId::Computers, corner.left + 131, corner.top + 131);
  };
  // The computer was dealt four rows and laid row 2, so backs show in slots 1 and 4, neither in
  // the emptied slot 2 nor in slot 5 past the hand.
  EXPECT_EQ(backCentre(1), computerFore);
  EXPECT_NE(backCentre(2), computerFore) << "the emptied computer row shows no back";
  EXPECT_EQ(backCentre(4), computerFore);
  EXPECT_NE(backCentre(5), computerFore);

  // TakeBoneYardBut in LongChainsBoard left only slots 5, 9 and 17 full, so only they show the
  // fore colour.
  for (int k = 1; k <= kSetSize; ++k) {
    const Colour shown = ColourAt(b, PictureId::BoneYard, BoneYardSlotLeft(k) + 125, g.screen.boneYardRowTop + 125);
    EXPECT_EQ(shown == b.main.Area(PictureId::BoneYard).ForeColour(), k == 5 || k == 9 || k == 17)
        << "boneyard slot " << k;
  }

  // Each domino's brown border stands at the corners its chain row gives.
  for (const auto* chain : {&g.position.leftChain, &g.position.rightChain}) {
    // The table in hand is told apart by comparing its address with the left table's.
    const int rows = chain == &g.position.leftChain ? g.position.leftChainRows : g.position.rightChainRows;
    for (int r = 1; r <= rows; ++r) {
      EXPECT_EQ(ColourAt(b, PictureId::View, (*chain)(r, 4), (*chain)(r, 5)), kBrown) << "row " << r;
      EXPECT_EQ(ColourAt(b, PictureId::View, (*chain)(r, 6), (*chain)(r, 5)), kBrown) << "row " << r;
    }
  }
}

TEST(SavedGameRoundTrip, AnEndedGameOpensToAnEmptyPlayField) {
  TempFolder folder;
  const std::string path = folder.File("game.txt");
  FakeWorld a;
  EndedGameBoard(a);
  a.dialogs.fileAnswers.push_back(path);
  MenuSaveGame(a.game);
  FakeWorld b;
  testing::StartWithName(b, "bob");
  b.dialogs.fileAnswers.push_back(path);
  MenuOpenGame(b.game);

  ASSERT_TRUE(b.dialogs.messageBoxes.empty());
  // Every logged operation on the view must be a clear: the open draws nothing for the chain rows
  // an ended game leaves.
  for (const auto& op : b.main.Area(PictureId::View).ops()) {
    EXPECT_EQ(op.kind, testing::FakePictureArea::OpKind::Clear) << "an erased chain row is no double blank";
  }
  // The game menus stay on after the open, so the ended game can be saved again.
  EXPECT_TRUE(b.main.menus[MenuId::SaveGame]);
}

// Worlds that keep no logs of paints and messages: played games make many.
void QuietLogs(FakeWorld& w) {
  w.main.keepMessages = false;
  for (PictureId id : {PictureId::View, PictureId::Players, PictureId::Computers, PictureId::BoneYard}) {
    w.main.Area(id).keepOps = false;
  }
}

// Plays as a plain player would: the first domino that fits, else a draw, else a pass.
void PlayerStep(Game& g) {
  // FAIL() returns only from this helper, so each caller checks HasFatalFailure after the step.
  if (!testing::PlayerCanAct(g)) FAIL() << "a handler returned in phase " << g.position.phase;
  testing::PlayerActs(g);
}

// The player's step, or now and then a restart, most often right after a
// pass: the restart clears the deal flags but not the pass flags.
void PlayerStepOrRestart(FakeWorld& w, std::mt19937& restarts) {
  // Restarts only while the restart menu is enabled. After a pass about one step in three
  // restarts, otherwise one in fifty, so restarts often land right after a pass and leave its flag
  // behind, which SavedMoments must see. The generator is seeded per game, so each seed replays
  // the same steps.
  const bool passed = w.game.position.playerPassed || w.game.position.computerPassed;
  if (w.main.menus[MenuId::RestartTheGame] && restarts() % (passed ? 3 : 50) == 0) return RestartTheGame(w.game);
  PlayerStep(w.game);
}

// A world that plays with the options the seed picks and deals a boneyard of its own.
void StartSeededGame(FakeWorld& w, int seed) {
  // 28 values are queued for the world's random source before the game starts, so the deal depends
  // only on the seed. Even seeds turn on winner-starts and seeds with remainder 2 or 3 mod 4 turn
  // on expert, so seeds 1 to 4 give none, both, expert only and winner only.
  QuietLogs(w);
  std::mt19937 deal(static_cast<unsigned>(seed));
  for (int i = 0; i < 28; ++i) w.random.values.push_back(std::uniform_real_distribution<double>(0, 1)(deal));
  testing::StartWithName(w, "mary");
  if (seed % 2 == 0) ConditionBoxClicked(w.game, ConditionBox::WinnerStarts, true);
  if (seed % 4 >= 2) ConditionBoxClicked(w.game, ConditionBox::ExpertPlayer, true);
}

// Each of 150 steps per seed saves a's game and opens it into a fresh world b; the fields are
// compared after every step, the screens only during the player's turn.
TEST(SavedGameRoundTrip, EveryStateOfPlayedGamesComesBack) {
  TempFolder folder;
  const std::string path = folder.File("game.txt");
  int turnsCompared = 0;
  for (int seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    FakeWorld a;
    StartSeededGame(a, seed);
    std::mt19937 restarts(static_cast<unsigned>(seed));
    for (int step = 0; step < 150; ++step) {
      PlayerStepOrRestart(a, restarts);
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
      const std::size_t messages = a.dialogs.messageBoxes.size();
      a.dialogs.fileAnswers.push_back(path);
      MenuSaveGame(a.game);
      // The box count is taken before the save so that boxes play showed earlier don't count; a
      // save that adds one has failed.
      ASSERT_EQ(a.dialogs.messageBoxes.size(), messages) << a.dialogs.messageBoxes.back().text;

      FakeWorld b;
      QuietLogs(b);
      testing::StartWithName(b, "bob");
      b.dialogs.fileAnswers.push_back(path);
      MenuOpenGame(b.game);
      ASSERT_TRUE(b.dialogs.messageBoxes.empty()) << b.dialogs.messageBoxes.back().text;
      ExpectSameSavedFields(a.game, b.game);
      // Outside a turn the tables may hold what an ended game left behind.
      if (a.game.position.phase == kPlayersTurn) {
        ExpectSameScreen(a, b);
        ++turnsCompared;
      }
      // Stops at the first failure so one fault isn't reported again for every later step and
      // seed.
      if (::testing::Test::HasFailure()) return;
    }
  }
  // More than 30 compared screens shows the seeds reach the player's turn often enough for the
  // screen check to mean something.
  EXPECT_GT(turnsCompared, 30) << "the games should have reached the player's turn often, reached " << turnsCompared;
}

// What the played games were saved in: every phase a game can be saved in,
// and the pass flags, each beside an empty boneyard and left over from a
// restart beside a boneyard that holds dominoes again.
struct SavedMoments {
  // A pass flag beside a boneyard that still holds a domino counts as left over from a restart;
  // beside an empty boneyard it counts as made in play. The last flag asks for the computer's
  // left-over pass during the player's turn, the case SetDominoOnlyBoard builds by hand.
  std::set<int> phases;
  bool playerPassed = false, computerPassed = false, passLeftOverByARestart = false;
  bool computersPassLeftOverIntoPlay = false;

  void Note(const GameState& s) {
    phases.insert(s.position.phase);
    const bool leftOver = BoneYardHoldsADomino(s.position);
    (leftOver ? passLeftOverByARestart : playerPassed) |= s.position.playerPassed;
    (leftOver ? passLeftOverByARestart : computerPassed) |= s.position.computerPassed;
    computersPassLeftOverIntoPlay |= leftOver && s.position.computerPassed && s.position.phase == kPlayersTurn;
  }
};

// Every moment at which the player can save, in many games played with
// restarts: the file the Save command would write opens again as the same game.
TEST(SavedGamePosition, EveryMomentOfManyPlayedGamesOpens) {
  // No world is used on the reading side: the written bytes must read back, and writing the read
  // game again must give the same bytes, so nothing the file holds is lost. Sixteen seeds of 300
  // steps must between them reach every savable phase and each kind of pass flag.
  SavedMoments saved;
  for (int seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    FakeWorld w;
    StartSeededGame(w, seed);
    std::mt19937 restarts(static_cast<unsigned>(seed));
    for (int step = 0; step < 300; ++step) {
      PlayerStepOrRestart(w, restarts);
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
      const SavedGameRead read =
          ReadSavedGame(WriteSavedGame(w.game.position, w.game.options, w.game.session.playerName), GamePosition{});
      ASSERT_TRUE(read.game) << "step " << step << ", phase " << w.game.position.phase << ": " << read.problem;
      ASSERT_TRUE(WriteSavedGame(*read.game) ==
                  WriteSavedGame(w.game.position, w.game.options, w.game.session.playerName));
      saved.Note(w.game);
    }
  }
  // Phases inside a running sequence, such as the computer's turn, are not in this set;
  // kUnreachable expects them refused.
  const std::set<int> savable = {kWaitingForFirstDraw, kDealing, kSetDominoAwaited, kPlayersTurn};
  EXPECT_EQ(saved.phases, savable);
  EXPECT_TRUE(saved.playerPassed);
  EXPECT_TRUE(saved.computerPassed);
  EXPECT_TRUE(saved.passLeftOverByARestart);
  EXPECT_TRUE(saved.computersPassLeftOverIntoPlay)
      << "the computer's set domino after a restart that followed its pass";
}

TEST(SavedGameRoundTrip, OpeningOverAGameInPlayLeavesNothingOfIt) {
  TempFolder folder;
  const std::string path = folder.File("game.txt");
  FakeWorld a;
  LongChainsBoard(a);
  a.dialogs.fileAnswers.push_back(path);
  MenuSaveGame(a.game);

  FakeWorld b;
  testing::StartWithName(b, "bob");
  // b plays up to 40 steps until it is the player's turn with more than two left chain rows, so
  // the open replaces a board that has chain rows of its own.
  for (int step = 0; step < 40 && !(b.game.position.phase == kPlayersTurn && b.game.position.leftChainRows > 2);
       ++step) {
    PlayerStep(b.game);
  }
  ASSERT_EQ(b.game.position.phase, kPlayersTurn);
  b.dialogs.fileAnswers.push_back(path);
  MenuOpenGame(b.game);

  ExpectSameSavedFields(a.game, b.game);
  ExpectSameScreen(a, b);
}

// ---------------------------------------------------------------------------
// Damaged files.

std::vector<std::string> LinesOf(const std::string& bytes) {
  // Splits on CR LF only and expects every line, the last included, to end with one, as the
  // writer's files do.
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// Puts a CR LF after every line, the last included.
std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

// Puts text into zone k of a line; the last zone takes the rest of the line.
std::string WithZone(std::string line, int item, const std::string& text, bool last = false) {
  // Zone k starts at 14 × (k − 1), so zone 5 starts at 56. A text longer than 14 is cut to the
  // zone; with last, the line is cut at the zone's start and the text appended whole, so the
  // 21-digit number stays uncut.
  const std::size_t start = static_cast<std::size_t>(14 * (item - 1));
  if (last) return line.substr(0, start) + text;
  std::string zone = text;
  zone.resize(14, ' ');
  return line.replace(start, 14, zone);
}

// Line numbers of the known game's file.
constexpr int kLine1 = 0, kLine2 = 1, kLine4 = 3, kPlayerRow1 = 4, kBoneYardRow1 = 17, kLeftRow2 = 46, kRightRow1 = 47;

// A change to the known file's lines, and the text the refusal message must contain.
struct Damage {
  const char* name;
  std::function<void(std::vector<std::string>&)> apply;
  const char* named;  // what the message names
};

const Damage kDamages[] = {
    {"too few lines", [](auto& l) { l.pop_back(); }, "call for 48"},
    {"one line too many", [](auto& l) { l.push_back(" 1             2 "); }, "call for 48"},
    {"only three lines", [](auto& l) { l.resize(3); }, "3 lines"},
    {"items missing on line 2", [](auto& l) { l[kLine2] = l[kLine2].substr(0, 56) + " 9 "; }, "line 2"},
    {"an item missing in a hand row", [](auto& l) { l[kPlayerRow1] = " 6 "; }, "line 5"},
    {"a blank where a number belongs", [](auto& l) { l[kLine2] = WithZone(l[kLine2], 5, ""); },
     "the player's draw for who starts"},
    {"a chain count above the table", [](auto& l) { l[kLine1] = WithZone(l[kLine1], 5, " 29 "); },
     "the dominoes on the left of the line of play"},
    {"a hand above the limit", [](auto& l) { l[kLine1] = WithZone(l[kLine1], 3, " 19 "); },
     "the places of the player's hand"},
    {"a negative count", [](auto& l) { l[kLine1] = WithZone(l[kLine1], 4, "-1 "); },
     "the places of the computer's hand"},
    {"pip 9 in the hand", [](auto& l) { l[kPlayerRow1] = " 9             1 "; }, "the player's hand, row 1"},
    {"pip 9 in the boneyard", [](auto& l) { l[kBoneYardRow1] = " 0             9 "; }, "the boneyard, row 1"},
    {"half an emptied place", [](auto& l) { l[kBoneYardRow1 + 5] = " 7             3 "; }, "emptied"},
    {"GameStatus 5", [](auto& l) { l[kLine1] = WithZone(l[kLine1], 1, " 5 "); }, "the moment of play"},
    {"Maybe for a boolean", [](auto& l) { l[kLine4] = "Maybe         False"; }, "whether today's games are recorded"},
    {"-1 for a boolean", [](auto& l) { l[kLine4] = "True          -1 "; }, "whether the computer plays as an expert"},
    {"a score too big for its variable", [](auto& l) { l[kLine2] = WithZone(l[kLine2], 8, " 99999 "); },
     "the player's score"},
    {"a number too long for any variable",
     [](auto& l) { l[kLine2] = WithZone(l[kLine2], 9, " 123456789012345678901 ", true); }, "the computer's score"},
    {"a fraction in a whole-number field", [](auto& l) { l[kLine2] = WithZone(l[kLine2], 2, " 3650.5 "); },
     "where the left end lies down the play field"},
    {"an end point off any play field", [](auto& l) { l[kLine2] = WithZone(l[kLine2], 1, " 99999999 "); },
     "where the left end lies across the play field"},
    {"a turn of play with no chain",
     [](auto& l) {
       // Both chain counts set to 0 and the three chain lines dropped, 48 − 3 = 45, while zone 1
       // still holds a turn of play.
       l[kLine1] = WithZone(WithZone(l[kLine1], 5, " 0 "), 6, " 0 ");
       l.resize(45);
     },
     "no set domino"},
    {"one chain without the other",
     [](auto& l) {
       // Zone 1 and the right count set to 0 and the right chain's line dropped, while the left
       // keeps its two rows.
       l[kLine1] = WithZone(WithZone(l[kLine1], 1, " 0 "), 6, " 0 ");
       l.pop_back();
     },
     "one side of the line of play holds dominoes and the other none"},
    {"a chain row with another row's number", [](auto& l) { l[kLeftRow2] = WithZone(l[kLeftRow2], 1, " 5 "); },
     "own number"},
    {"a chain row that does not touch the one before", [](auto& l) { l[kLeftRow2] = WithZone(l[kLeftRow2], 2, " 3 "); },
     "open end"},
    {"chains that start with different set dominoes",
     [](auto& l) { l[kRightRow1] = WithZone(l[kRightRow1], 3, " 5 "); }, "same set domino"},
    {"pip 7 in a chain", [](auto& l) { l[kLeftRow2] = WithZone(l[kLeftRow2], 3, " 7 "); },
     "the left of the line of play, row 2"},
    {"an erased set domino during a turn",
     [](auto& l) {
       // Left count 1 and left row 2 removed; the left row 1 and the right row 1, now at indexes
       // 45 and 46, are both written as all-zero rows, whose row number 0 isn't their own 1.
       l[kLine1] = WithZone(l[kLine1], 5, " 1 ");
       l.erase(l.begin() + kLeftRow2);
       const char* erased = " 0             0             0             0             0             0             0 ";
       l[kLeftRow2 - 1] = l[kLeftRow2] = erased;
     },
     "own number"},
    {"a caption that is no domino", [](auto& l) { l[kLine1] = WithZone(l[kLine1], 7, "hello"); },
     "the domino the player laid last"},
    {"a control character in the name", [](auto& l) { l[kLine1] = WithZone(l[kLine1], 2, "Ma\x01ry"); },
     "the player's name"},
};

// What a refused open must leave alone: the record, the condition boxes shown, the number of view
// operations logged and the message line.
struct OpenAttempt {
  GameState before;
  ConditionBoxes boxes;
  std::size_t viewOps;
  std::string message;
};

OpenAttempt Snapshot(FakeWorld& w) {
  return {w.game.record(), w.dialogs.ShownBoxes(), w.main.Area(PictureId::View).ops().size(), w.main.message};
}

void ExpectUntouched(FakeWorld& w, const OpenAttempt& was) {
  EXPECT_TRUE(w.game.record() == was.before) << "the game must stay exactly as it was";
  EXPECT_EQ(w.dialogs.ShownBoxes(), was.boxes);
  EXPECT_EQ(w.main.Area(PictureId::View).ops().size(), was.viewOps) << "nothing is redrawn";
  EXPECT_EQ(w.main.message, was.message);
}

// One world takes every damaged file in turn; the snapshot is retaken and old boxes cleared before
// each open, so one failure doesn't spread to the next case.
TEST(SavedGameDamage, EachDamageIsNamedAndLeavesTheGameAsItWas) {
  TempFolder folder;
  FakeWorld w;
  LongChainsBoard(w);
  const std::string good = KnownGameBytes();
  // The undamaged file has the 48 lines the damages count on and reads as it is, so each refusal
  // below comes from its damage.
  ASSERT_EQ(LinesOf(good).size(), 48u);
  ASSERT_TRUE(ReadSavedGame(good, GamePosition{}).game);

  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    auto lines = LinesOf(good);
    damage.apply(lines);
    const std::string path = folder.File("damaged.txt");
    WriteBytes(path, Joined(lines));
    const OpenAttempt was = Snapshot(w);
    w.dialogs.messageBoxes.clear();
    w.dialogs.fileAnswers.push_back(path);

    MenuOpenGame(w.game);

    ExpectUntouched(w, was);
    ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
    const auto& box = w.dialogs.messageBoxes[0];
    EXPECT_EQ(box.style, 16);
    EXPECT_EQ(box.title, "Open the Previous Game");
    EXPECT_NE(box.text.find(path), std::string::npos) << box.text;
    EXPECT_NE(box.text.find(damage.named), std::string::npos) << box.text;
  }
}

TEST(SavedGameDamage, FilesThatAreNoSavedGameAtAllAreTurnedAway) {
  TempFolder folder;
  FakeWorld w;
  LongChainsBoard(w);
  std::string binary;
  std::mt19937 bytes(7);
  for (int i = 0; i < 3000; ++i) binary.push_back(static_cast<char>(bytes() & 0xFF));
  // A folder named like a file, an empty file, 3000 seeded random bytes, one byte past
  // kSavedGameMaxBytes and blank lines; missing.txt is never made.
  std::filesystem::create_directory(folder.File("a folder.txt"));
  WriteBytes(folder.File("empty.txt"), "");
  WriteBytes(folder.File("binary.txt"), binary);
  WriteBytes(folder.File("huge.txt"), std::string(kSavedGameMaxBytes + 1, ' '));
  WriteBytes(folder.File("blank lines.txt"), "\r\n\r\n\r\n\r\n\r\n");

  for (const char* name : {"empty.txt", "binary.txt", "huge.txt", "blank lines.txt", "a folder.txt", "missing.txt"}) {
    SCOPED_TRACE(name);
    const OpenAttempt was = Snapshot(w);
    w.dialogs.messageBoxes.clear();
    w.dialogs.fileAnswers.push_back(folder.File(name));
    MenuOpenGame(w.game);
    ExpectUntouched(w, was);
    ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(w.dialogs.messageBoxes[0].style, 16);
    EXPECT_NE(w.dialogs.messageBoxes[0].text.find(folder.File(name)), std::string::npos);
  }
}

TEST(SavedGameDamage, HarmlessVariationsStillOpen) {
  std::string lf = KnownGameBytes();
  // Erases the CR of each CR LF, leaving bare LF ends.
  for (std::size_t at; (at = lf.find("\r\n")) != std::string::npos;) lf.erase(at, 1);
  EXPECT_TRUE(ReadSavedGame(lf, GamePosition{}).game) << "line ends of a single LF";
  EXPECT_TRUE(ReadSavedGame(KnownGameBytes() + "\r\n", GamePosition{}).game) << "an empty last line";

  // Empty captions may be left out: the line simply ends after the counts.
  auto lines = LinesOf(KnownGameBytes());
  // Zone 6, the right chain count, starts at column 70, so 73 columns keep its value whole and cut
  // both captions, while 70 below loses the count too.
  lines[kLine1] = lines[kLine1].substr(0, 73);
  const SavedGameRead read = ReadSavedGame(Joined(lines), GamePosition{});
  ASSERT_TRUE(read.game) << read.problem;
  EXPECT_EQ(read.game->position.rightChainRows, 1);
  EXPECT_EQ(read.game->position.playerPlayedCaption, "");
  EXPECT_EQ(read.game->position.computerPlayedCaption, "");

  lines[kLine1] = lines[kLine1].substr(0, 70);
  EXPECT_FALSE(ReadSavedGame(Joined(lines), GamePosition{}).game) << "but the counts may not be left out";
}

// ---------------------------------------------------------------------------
// Positions that no play reaches, written in a good hand: each is refused.

// The deal under way: the player starts and has drawn slots 1 to 3 of a fresh
// boneyard; the computer has not drawn yet.
GameState DealUnderWay() {
  // Fills the boneyard in order, 0-0, 0-1 … 0-6, 1-1 … 6-6, so slots 1 to 3 hold 0-0, 0-1 and 0-2,
  // and the player takes them for a score of 0 + 1 + 2 = 3. Claims of 8 against 3 make the player
  // the starter, who draws first.
  GameState s;
  s.position.phase = kDealing;
  s.session.playerName = "Mary";
  int slot = 0;
  for (int a = 0; a <= 6; ++a) {
    for (int b = a; b <= 6; ++b) {
      ++slot;
      s.position.boneYard(slot, 1) = a;
      s.position.boneYard(slot, 2) = b;
    }
  }
  for (int row = 1; row <= 3; ++row) {
    s.position.playerHand(row, 1) = s.position.boneYard(row, 1);
    s.position.playerHand(row, 2) = s.position.boneYard(row, 2);
    s.position.playerScore += s.position.playerHand(row, 1) + s.position.playerHand(row, 2);
    s.position.boneYard(row, 1) = s.position.boneYard(row, 2) = kEmptied;
  }
  s.position.playerHandRows = 3;
  s.position.computerHandRows = 7;
  s.position.leftChainRows = s.position.rightChainRows = 1;  // the erased rows an ended game leaves
  s.position.playerClaim = 8;
  s.position.computerClaim = 3;
  return s;
}

// Waiting for the draw for who plays first after a game that ended: the
// boneyard dealt afresh, one row left of the player's hand and seven of the
// computer's, whatever they held, and the chains' erased rows.
GameState WaitingForTheDraw() {
  GameState s = DealUnderWay();
  // Puts the player's three dominoes back in slots 1 to 3, so all 28 are in the boneyard again,
  // and the score goes back to 0 below.
  for (int row = 1; row <= 3; ++row) {
    s.position.boneYard(row, 1) = s.position.playerHand(row, 1);
    s.position.boneYard(row, 2) = s.position.playerHand(row, 2);
  }
  s.position.phase = kWaitingForFirstDraw;
  s.position.playerHandRows = 1;
  for (int row = 1; row <= 7; ++row) s.position.computerHand(row, 1) = s.position.computerHand(row, 2) = 6;
  s.position.playerScore = 0;
  return s;
}

// Positions that play does reach, beside the refused ones that look like them.
struct Reachable {
  const char* name;
  std::function<GameState()> build;
};

const Reachable kReachable[] = {
    {"the known game, with a pass the player made before a restart", KnownGame},
    {"the deal under way", DealUnderWay},
    {"waiting for the draw after a game", WaitingForTheDraw},
    {"waiting for the draw after a tie of 0-2 and 1-1",
     [] {
       // Slot 3 holds 0-2 and slot 8 holds 1-1, both worth 2 pips: a tie, so both leave the
       // boneyard and the player's hand count drops to 0.
       GameState s = WaitingForTheDraw();
       s.position.playerHandRows = 0;
       s.position.boneYard(3, 1) = s.position.boneYard(3, 2) = s.position.boneYard(8, 1) = s.position.boneYard(8, 2) =
           kEmptied;
       return s;
     }},
    // A restart clears the deal flags but not the pass flags.
    {"waiting for the draw after a restart that followed the player's pass",
     [] {
       GameState s = WaitingForTheDraw();
       s.position.playerPassed = true;
       return s;
     }},
    {"waiting for the draw after a restart that followed the computer's pass",
     [] {
       GameState s = WaitingForTheDraw();
       s.position.computerPassed = true;
       return s;
     }},
};

struct Unreachable {
  const char* name;
  std::function<GameState()> build;
  const char* named;  // in the refusal's message
};

const Unreachable kUnreachable[] = {
    {"a left chain of 28 rows, all 6-6 after the set domino",
     [] {
       // Rows 2 to kSetSize repeat 6-6 with row numbers in order and each touching the 6 before,
       // so only the duplicate domino is left to refuse.
       GameState s = KnownGame();
       for (int row = 2; row <= kSetSize; ++row) {
         const int cells[] = {row, 6, 6, 4200, 3500, 4500, 4100};
         for (int c = 0; c < 7; ++c) s.position.leftChain(row, c + 1) = cells[c];
       }
       s.position.leftChainRows = kSetSize;
       return s;
     },
     "6-6, which is already elsewhere"},
    {"seven 6-6 in one hand",
     [] {
       GameState s = KnownGame();
       // Seven 6-6 score 7 × 12 = 84, so the score rule holds and the duplicates are what is
       // refused.
       for (int row = 1; row <= 7; ++row) s.position.playerHand(row, 1) = s.position.playerHand(row, 2) = 6;
       s.position.playerHandRows = 7;
       s.position.playerScore = 84;
       return s;
     },
     "already elsewhere"},
    {"a domino gone from the game",
     [] {
       GameState s = KnownGame();
       // Slot 1 held 0-3; emptying it leaves that domino nowhere.
       s.position.boneYard(1, 1) = s.position.boneYard(1, 2) = kEmptied;
       return s;
     },
     "0-3 is nowhere"},
    {"a score that is not the hand's pips",
     [] {
       GameState s = KnownGame();
       // The hand's pips make 28, not 9.
       s.position.playerScore = 9;
       return s;
     },
     "the player's score is 9"},
    {"a turn of play with the computer's hand empty",
     [] {
       GameState s = KnownGame();
       // The six computer dominoes move to boneyard slots 15 to 20 and the score to 0, so every
       // domino is still placed and only the empty hand during a turn is wrong.
       for (int row = 1; row <= s.position.computerHandRows; ++row) {
         s.position.boneYard(14 + row, 1) = s.position.computerHand(row, 1);
         s.position.boneYard(14 + row, 2) = s.position.computerHand(row, 2);
         s.position.computerHand(row, 1) = s.position.computerHand(row, 2) = kEmptied;
       }
       s.position.computerScore = 0;
       return s;
     },
     "game is over"},
    {"the computer's turn",
     [] {
       GameState s = KnownGame();
       // Phases inside a running sequence are refused as the middle of one.
       s.position.phase = kComputersTurn;
       return s;
     },
     "middle"},
    {"the draw for who plays first on show",
     [] {
       GameState s = DealUnderWay();
       s.position.phase = kShowingFirstDraw;
       return s;
     },
     "middle"},
    {"the computer drawing its seven",
     [] {
       GameState s = DealUnderWay();
       s.position.phase = kComputerDrawingSeven;
       return s;
     },
     "middle"},
    {"a deal in which neither side starts",
     [] {
       GameState s = DealUnderWay();
       // Equal claims of 8 leave no starter.
       s.position.computerClaim = 8;
       return s;
     },
     "both sides drew dominoes of the same value for who starts"},
    {"a computer about to draw eighteen",
     [] {
       GameState s = DealUnderWay();
       s.position.computerHandRows = 18;
       return s;
     },
     "the computer's hand has 18 places during the deal"},
    {"the player drawing before the computer, which starts",
     [] {
       GameState s = DealUnderWay();
       // Claims of 3 against 8 make the computer the starter, yet the player has drawn three.
       std::swap(s.position.playerClaim, s.position.computerClaim);
       return s;
     },
     "before the computer"},
    {"chains of a game not yet begun",
     [] {
       GameState s = DealUnderWay();
       // Chain rows during the deal, before any set domino could be laid.
       WriteSetDominoRows(s.position, 2, 5);
       AppendChainRow(s.position, Chain::Left, 2, 4);
       return s;
     },
     "before the set domino"},
    {"both sides holding their seven before the draw for who plays first",
     [] {
       GameState s = WaitingForTheDraw();
       s.position.playerHasSeven = s.position.computerHasSeven = true;
       return s;
     },
     "before the draw"},
    {"a score before the draw for who plays first",
     [] {
       GameState s = WaitingForTheDraw();
       s.position.playerScore = 5;
       return s;
     },
     "the player's score is 5"},
    {"the deal with a set domino on the board that is also in the boneyard",
     [] {
       GameState s = DealUnderWay();
       // 6-6 is on the board while still in boneyard slot 28, the last one filled.
       WriteSetDominoRows(s.position, 6, 6);
       return s;
     },
     "before the set domino"},
    {"a set domino awaited from the player while the computer starts",
     [] {
       GameState s = DealUnderWay();
       // The player draws slots 4 to 7 and the computer slots 8 to 14, so both hold seven and the
       // deal is done; swapping the claims then makes the computer the starter while the player's
       // set domino is awaited.
       for (int row = 4; row <= 7; ++row) {
         s.position.playerHand(row, 1) = s.position.boneYard(row, 1);
         s.position.playerHand(row, 2) = s.position.boneYard(row, 2);
         s.position.playerScore += s.position.playerHand(row, 1) + s.position.playerHand(row, 2);
         s.position.boneYard(row, 1) = s.position.boneYard(row, 2) = kEmptied;
       }
       for (int row = 1; row <= 7; ++row) {
         s.position.computerHand(row, 1) = s.position.boneYard(row + 7, 1);
         s.position.computerHand(row, 2) = s.position.boneYard(row + 7, 2);
         s.position.computerScore += s.position.computerHand(row, 1) + s.position.computerHand(row, 2);
         s.position.boneYard(row + 7, 1) = s.position.boneYard(row + 7, 2) = kEmptied;
       }
       s.position.playerHandRows = 7;
       s.position.playerHasSeven = s.position.computerHasSeven = true;
       s.position.phase = kSetDominoAwaited;
       std::swap(s.position.playerClaim, s.position.computerClaim);
       return s;
     },
     "the computer starts"},
    {"eighteen 6-6 in each hand before the draw for who plays first",
     [] {
       GameState s = WaitingForTheDraw();
       // Fills kHandLimit rows on both sides, the count the message names.
       for (int row = 1; row <= kHandLimit; ++row) {
         s.position.playerHand(row, 1) = s.position.playerHand(row, 2) = s.position.computerHand(row, 1) =
             s.position.computerHand(row, 2) = 6;
       }
       s.position.playerHandRows = s.position.computerHandRows = kHandLimit;
       return s;
     },
     "the player's hand has 18 places before the draw"},
    {"a player's hand of two rows before the draw for who plays first",
     [] {
       GameState s = WaitingForTheDraw();
       // Before the draw only one player row, or none after a tie, is reachable.
       s.position.playerHandRows = 2;
       return s;
     },
     "the player's hand has 2 places before the draw"},
    {"a computer's hand of eight rows before the draw for who plays first",
     [] {
       GameState s = WaitingForTheDraw();
       // Before the draw the computer keeps seven rows.
       s.position.computerHandRows = 8;
       return s;
     },
     "the computer's hand has 8 places before the draw"},
    {"fifteen dominoes in the boneyard during play",
     [] {
       GameState s = KnownGame();
       // The known boneyard holds slots 1 to 14; moving the 0-0 into slot 15 makes 15, while the
       // hand keeps its count with row 7 emptied.
       std::swap(s.position.playerHand(7, 1), s.position.boneYard(15, 1));  // 0-0: the score stays
       std::swap(s.position.playerHand(7, 2), s.position.boneYard(15, 2));
       return s;
     },
     "the boneyard holds 15 dominoes during play"},
    {"the computer's pass beside a boneyard after it has laid a domino",
     [] {
       GameState s = KnownGame();
       // Only the computer's flag is set, beside the known game's boneyard of 14 after the
       // computer laid its 6-6.
       s.position.playerPassed = false;
       s.position.computerPassed = true;
       return s;
     },
     "the game says the computer passed"},
    {"the computer's pass beside a boneyard in a game the player started",
     [] {
       FakeWorld w;
       // The board where the computer's left-over pass is reachable, refused once the claims make
       // the player the starter.
       SetDominoOnlyBoard(w);
       std::swap(w.game.position.playerClaim, w.game.position.computerClaim);
       return w.game.record();
     },
     "the game says the computer passed"},
    {"both pass flags",
     [] {
       GameState s = WaitingForTheDraw();
       // Both flags at once, beside the full boneyard of a game waiting for the draw.
       s.position.playerPassed = s.position.computerPassed = true;
       return s;
     },
     "both sides have passed"},
};

TEST(SavedGamePosition, OnlyPositionsThatPlayCanReachOpen) {
  for (const Reachable& c : kReachable) {
    // Each reachable position must write and read back; its problem text is printed when it
    // doesn't.
    const SavedGameRead read = ReadSavedGame(WriteSavedGame(c.build()), GamePosition{});
    ASSERT_TRUE(read.game) << c.name << ": " << read.problem;
  }
  for (const Unreachable& c : kUnreachable) {
    SCOPED_TRACE(c.name);
    const SavedGameRead read = ReadSavedGame(WriteSavedGame(c.build()), GamePosition{});
    EXPECT_FALSE(read.game);
    EXPECT_NE(read.problem.find(c.named), std::string::npos) << read.problem;
  }
}

// Ties in the draw for who plays first can take every domino from the
// boneyard: such a game opens with its name and options and a fresh deal,
// and the player is told.
TEST(SavedGamePosition, ABoneYardDrawnAwayByTiesIsDealtAfreshOnOpening) {
  for (int fullSlots : {0, 1}) {
    SCOPED_TRACE(std::to_string(fullSlots) + " full slots");
    GameState s = DealUnderWay();
    // The player's row count, score and seven flag are cleared to fit a wait for the draw;
    // expertLevel is set so that its survival through the fresh deal can be checked.
    s.position.phase = kWaitingForFirstDraw;
    s.position.playerHandRows = 0;
    s.position.playerScore = 0;
    s.position.playerHasSeven = false;
    s.options.expertLevel = true;
    for (int slot = fullSlots + 1; slot <= kSetSize; ++slot)
      s.position.boneYard(slot, 1) = s.position.boneYard(slot, 2) = kEmptied;
    TempFolder folder;
    WriteBytes(folder.File("ties.txt"), WriteSavedGame(s.position, s.options, s.session.playerName));
    FakeWorld w;
    testing::StartWithName(w, "john");
    w.dialogs.fileAnswers.push_back(folder.File("ties.txt"));
    MenuOpenGame(w.game);
    ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
    EXPECT_NE(w.dialogs.messageBoxes[0].text.find("dealt afresh"), std::string::npos);
    EXPECT_EQ(w.game.session.playerName, "Mary");
    EXPECT_TRUE(w.game.options.expertLevel);
    EXPECT_EQ(w.game.position.phase, kWaitingForFirstDraw);
    int full = 0;
    // A slot counts as full when its first half is below kEmptied; all 28 must be after the fresh
    // deal.
    for (int slot = 1; slot <= kSetSize; ++slot) full += w.game.position.boneYard(slot, 1) < kEmptied ? 1 : 0;
    EXPECT_EQ(full, kSetSize);
    // And the game goes on: the draw for who plays first can be made.
    testing::ClickBoneYardSlot(w.game, 1);
    // The draw counts as made if the phase moves on or slot 1 is emptied.
    EXPECT_TRUE(w.game.position.phase != kWaitingForFirstDraw || w.game.position.boneYard(1, 1) == kEmptied)
        << "the draw was not made";
  }
}

// The file that once crashed the game: every table kept in its bounds, the
// computer's move could not help laying a 29th row. Now a chain that would
// grow past the set stops the move with an error the front end catches.
TEST(SavedGamePosition, AChainNeverGrowsPastItsTable) {
  GameState s;
  WriteSetDominoRows(s.position, 6, 6);
  // Rows 2 to 28 of 6-6 fill the left table; the 29th append throws length_error and leaves the
  // count at kSetSize.
  for (int row = 2; row <= kSetSize; ++row) AppendChainRow(s.position, Chain::Left, 6, 6);
  EXPECT_THROW(AppendChainRow(s.position, Chain::Left, 6, 6), std::length_error);
  EXPECT_EQ(s.position.leftChainRows, kSetSize);
}

// ---------------------------------------------------------------------------
// The name in the file.

TEST(SavedGameName, AnOpenedGameCarriesTheCleanedNameIntoTheGame) {
  TempFolder folder;
  auto lines = LinesOf(KnownGameBytes());
  // Zone 2 holds the name; ../Jo/hn must come back as John, and that name reaches the message line
  // and the score panel beside the file's score of 28.
  lines[kLine1] = WithZone(lines[kLine1], 2, "../Jo/hn");
  WriteBytes(folder.File("g.txt"), Joined(lines));
  FakeWorld w;
  testing::StartWithName(w, "bob");
  w.dialogs.fileAnswers.push_back(folder.File("g.txt"));
  MenuOpenGame(w.game);
  EXPECT_EQ(w.game.session.playerName, "John");
  EXPECT_EQ(w.main.message, "John,  Click the Left Mouse on one of your Dominos...");
  EXPECT_EQ(w.main.panels[0], "John's Score=28");
}

// ---------------------------------------------------------------------------
// The options travel with the game and the boxes follow them.

TEST(SavedGameOptions, TheBoxesShowTheLoadedOptions) {
  struct Case {
    bool on;  // all three options in the file
    bool startOn;
  };
  // A file with the options on opened over a game with them off, the reverse, and both off, so the
  // boxes must follow the file rather than keep their state.
  for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(std::string("file ") + (c.on ? "on" : "off") + ", game " + (c.startOn ? "on" : "off"));
    TempFolder folder;
    GameState file = KnownGame();
    file.options.keepHistory = file.options.expertLevel = file.options.winnerStartsNext = c.on;
    WriteBytes(folder.File("g.txt"), WriteSavedGame(file.position, file.options, file.session.playerName));
    FakeWorld w;
    testing::StartWithName(w, "bob");
    if (c.startOn) {
      for (ConditionBox box : {ConditionBox::ExpertPlayer, ConditionBox::WinnerStarts, ConditionBox::GameHistory}) {
        ConditionBoxClicked(w.game, box, true);
      }
    }
    w.dialogs.fileAnswers.push_back(folder.File("g.txt"));
    MenuOpenGame(w.game);

    EXPECT_EQ(w.game.options.keepHistory, c.on);
    EXPECT_EQ(w.game.options.expertLevel, c.on);
    EXPECT_EQ(w.game.options.winnerStartsNext, c.on);
    const ConditionBoxes expected{!c.on, c.on, !c.on, c.on, c.on};
    EXPECT_EQ(w.dialogs.ShownBoxes(), expected) << "the dialog on the screen agrees";
  }
}

// ---------------------------------------------------------------------------
// Saving that fails, dialogs that are cancelled, commands during a pause.

TEST(SavedGameSave, AFolderThatIsNotThereGetsAMessageAndNoFile) {
  TempFolder folder;
  FakeWorld w;
  LongChainsBoard(w);
  const GameState before = w.game.record();
  // A missing folder, and a plain file where a folder is expected; the plain file is written
  // before each try so the second path meets it.
  for (const std::string& path : {folder.File("no such folder/game.txt"), folder.File("plain file/game.txt")}) {
    SCOPED_TRACE(path);
    WriteBytes(folder.File("plain file"), "not a folder");
    w.dialogs.messageBoxes.clear();
    w.dialogs.fileAnswers.push_back(path);
    MenuSaveGame(w.game);
    ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(w.dialogs.messageBoxes[0].style, 16);
    EXPECT_NE(w.dialogs.messageBoxes[0].text.find(path), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(path));
  }
  // Neither failed save changes the record.
  EXPECT_TRUE(w.game.record() == before);
}

// EXPECT_EXIT runs its body in a child process, so the file-size limit binds only the child, which
// exits 0 only if exactly one message naming the path was shown. The parent then checks the older
// file and that no partial file is left beside it.
TEST(SavedGameSave, AFailedSaveLeavesTheFileThatWasThereIntact) {
  TempFolder folder;
  const std::string path = folder.File("game.txt");
  const std::string earlier = KnownGameBytes();
  WriteBytes(path, earlier);
  // The disk fills up half-way through the new file.
  EXPECT_EXIT(
      {
        testing::LimitFileSizes(100);
        FakeWorld w;
        LongChainsBoard(w);
        w.dialogs.fileAnswers.push_back(path);
        MenuSaveGame(w.game);
        const bool told =
            w.dialogs.messageBoxes.size() == 1 && w.dialogs.messageBoxes[0].text.find(path) != std::string::npos;
        std::exit(told ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(ReadBytes(path), earlier);
  EXPECT_EQ(testing::NamesIn(folder.path()), std::vector<std::string>{"game.txt"}) << "no new file is left behind";
}

TEST(SavedGameSave, AReadOnlyFolderOrFileIsLeftAsItWas) {
  TempFolder folder;
  const std::string path = folder.File("game.txt");
  WriteBytes(path, "an earlier game");
  namespace fs = std::filesystem;
  fs::permissions(path, fs::perms::owner_read);
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    // If a file can still be made in the read-only folder, permissions don't bind this user and
    // the test is skipped.
    std::ofstream probe(folder.File("probe"));
    if (probe) GTEST_SKIP() << "this user may write anywhere; permissions cannot be tried here";
  }
  FakeWorld w;
  LongChainsBoard(w);
  for (const std::string& target : {path, folder.File("new.txt")}) {
    w.dialogs.messageBoxes.clear();
    w.dialogs.fileAnswers.push_back(target);
    MenuSaveGame(w.game);
    // Overwriting the read-only file and creating one in the read-only folder each give one
    // message.
    EXPECT_EQ(w.dialogs.messageBoxes.size(), 1u) << target;
  }
  EXPECT_EQ(ReadBytes(path), "an earlier game");
  EXPECT_FALSE(fs::exists(folder.File("new.txt")));
}

// A new file shorter than the 20000 bytes there before must leave none of the old tail: the bytes
// must equal the known file exactly.
TEST(SavedGameSave, ASaveReplacesAnOlderLongerFileWhole) {
  TempFolder folder;
  const std::string path = folder.File("game.txt");
  WriteBytes(path, std::string(20000, 'x'));
  FakeWorld w;
  static_cast<GameState&>(w.game) = KnownGame();
  w.dialogs.fileAnswers.push_back(path);
  MenuSaveGame(w.game);
  EXPECT_EQ(ReadBytes(path), KnownGameBytes());
}

// Each spoiled game is one the reader would refuse, so saving it shows one message and creates no
// file.
TEST(SavedGameSave, AGameThatCouldNotBeOpenedAgainIsNotWritten) {
  TempFolder folder;
  const std::string path = folder.File("game.txt");
  struct Case {
    const char* name;
    std::function<void(GameState&)> spoil;
  };
  // Bartholomew-Smith has 17 characters, more than the 13 a zone takes before a following item.
  const Case cases[] = {
      {"a hand past its limit", [](GameState& s) { s.position.playerHandRows = 19; }},
      {"a name too long for its zone", [](GameState& s) { s.session.playerName = "Bartholomew-Smith"; }},
      {"a count past its table", [](GameState& s) { s.position.leftChainRows = 29; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWorld w;
    static_cast<GameState&>(w.game) = KnownGame();
    c.spoil(w.game);
    w.dialogs.fileAnswers.push_back(path);
    MenuSaveGame(w.game);
    EXPECT_EQ(w.dialogs.messageBoxes.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(path));
  }
}

// No file answer is queued, so both dialogs come back cancelled: two requests, no message, no file
// and the game untouched.
TEST(SavedGameDialog, ACancelDoesNothing) {
  TempFolder folder;
  FakeWorld w;
  w.system.savedGamesFolder = folder.path();
  LongChainsBoard(w);
  const OpenAttempt was = Snapshot(w);

  MenuSaveGame(w.game);
  MenuOpenGame(w.game);

  EXPECT_EQ(w.dialogs.fileRequests.size(), 2u);
  ExpectUntouched(w, was);
  EXPECT_TRUE(w.dialogs.messageBoxes.empty());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// No answers are queued, so all three dialogs are cancelled. An open's flags are what the last
// request left: 0 before any save, then the save's value.
TEST(SavedGameDialog, OpenKeepsTheFlagsTheLastSaveLeft) {
  FakeWorld w;
  w.system.savedGamesFolder = "/games";
  MenuOpenGame(w.game);
  MenuSaveGame(w.game);
  MenuOpenGame(w.game);
  ASSERT_EQ(w.dialogs.fileRequests.size(), 3u);
  const auto& first = w.dialogs.fileRequests[0];
  EXPECT_FALSE(first.saving);
  EXPECT_EQ(first.settings.title, "Open the Previous Game");
  EXPECT_EQ(first.settings.filter, "All Files (*.txt*) | *.txt");
  EXPECT_EQ(first.settings.defaultExtension, "txt");
  EXPECT_EQ(first.settings.initialFolder, "/games");
  EXPECT_EQ(first.settings.flags, 0) << "no save has run yet";
  EXPECT_EQ(w.dialogs.fileRequests[2].settings.flags, 6);
}

// The three kinds of sequence that wait in pauses: the opening's draw, the
// computer's answer to a move, and the end of a game with its result window.
struct Sequence {
  // setUp builds the world, and run starts the sequence whose pauses the test interrupts.
  const char* what;
  std::function<void(FakeWorld&)> setUp;
  std::function<void(Game&)> run;
};

// A board with the set domino 3-5 and open ends 4 on the left and 6 on the right; the computer
// holds 2-2, 0-3 and 2-5, and the player the given hand.
testing::Table EndsFourAndSix(std::vector<testing::Dom> hand) {
  testing::Table t;
  t.set = testing::Dom{3, 5};
  t.left = {{3, 4}};
  t.right = {{5, 6}};
  t.player = std::move(hand);
  t.computer = {{2, 2}, {0, 3}, {2, 5}};
  return t;
}

// Selects hand slot 1, which holds 4-1 in both boards, and lays it on the left end, open at 4.
void LayTheFourOneOnTheLeft(Game& g) {
  testing::ClickHandSlot(g, 1);
  testing::ClickLeftEnd(g);
}

// With 4-1 and 0-0 the player still holds a domino after the lay, so the computer answers; with
// 4-1 alone the lay empties the hand and the game ends.
const Sequence kSequences[] = {
    {"the draw for who plays first", [](FakeWorld& w) { testing::StartWithName(w, "ann"); },
     [](Game& g) { testing::ClickBoneYardSlot(g, 5); }},
    {"the computer's answer to a move",
     [](FakeWorld& w) {
       testing::LayOut(w, EndsFourAndSix({{4, 1}, {0, 0}}));
     },
     LayTheFourOneOnTheLeft},
    {"the end of a game",
     [](FakeWorld& w) {
       testing::LayOut(w, EndsFourAndSix({{4, 1}}));
     },
     LayTheFourOneOnTheLeft},
};

TEST(SavedGamePause, AnOpenChosenDuringASequenceWaitsForItsEndAndASaveIsRefused) {
  TempFolder folder;
  const std::string saved = folder.File("saved.txt");
  WriteBytes(saved, KnownGameBytes());
  for (const Sequence& sequence : kSequences) {
    SCOPED_TRACE(sequence.what);
    FakeWorld w;
    Game& g = w.game;
    sequence.setUp(w);
    w.dialogs.fileAnswers.push_back(saved);
    bool chosenInPause = false;
    std::optional<std::size_t> dialogsLaterInTheSequence;
    // The first callback, at 0.2 on the fake clock, chooses open, save and open while the sequence
    // pauses; a second callback 0.3 later records how many dialogs have been shown if the sequence
    // is still waiting.
    w.clock.After(0.2, [&] {
      chosenInPause = g.SequenceWaiting();
      MenuOpenGame(g);
      MenuSaveGame(g);
      MenuOpenGame(g);
      w.clock.After(0.3, [&] {
        if (g.SequenceWaiting()) dialogsLaterInTheSequence = w.dialogs.fileRequests.size();
      });
    });

    sequence.run(g);

    // The choice must have landed inside a pause, and the sequence must still have been waiting
    // 0.3 later, for the checks below to mean anything.
    ASSERT_TRUE(chosenInPause);
    ASSERT_TRUE(dialogsLaterInTheSequence.has_value()) << "the sequence went on pausing";
    EXPECT_EQ(*dialogsLaterInTheSequence, 0u) << "no dialog while the sequence runs";
    EXPECT_EQ(g.savedGamesOpened, 0);
    EXPECT_TRUE(g.openWaiting);

    // The sequence is over: the window hands the kept open back to the game.
    OpenWaitingGame(g);
    ASSERT_EQ(w.dialogs.fileRequests.size(), 1u) << "one dialog for the open; the save was refused";
    EXPECT_FALSE(w.dialogs.fileRequests[0].saving);
    EXPECT_EQ(g.savedGamesOpened, 1);
    // The known game's score, left chain count and phase show that the kept open read saved.txt.
    EXPECT_EQ(g.position.playerScore, 28);
    EXPECT_EQ(g.position.leftChainRows, 2);
    EXPECT_EQ(g.position.phase, kPlayersTurn);
    EXPECT_FALSE(g.openWaiting);
    OpenWaitingGame(g);
    EXPECT_EQ(w.dialogs.fileRequests.size(), 1u) << "an open is kept once";
  }
}

TEST(SavedGamePause, NothingIsKeptWhenNoSequenceRuns) {
  // No answer is queued, so the dialog is cancelled; with no sequence running it opens at once, so
  // nothing is kept for OpenWaitingGame.
  FakeWorld w;
  testing::StartWithName(w, "ann");
  MenuOpenGame(w.game);  // cancelled
  EXPECT_EQ(w.dialogs.fileRequests.size(), 1u) << "the dialog opens at once";
  OpenWaitingGame(w.game);
  EXPECT_EQ(w.dialogs.fileRequests.size(), 1u);
}

}  // namespace
}  // namespace zarvane
