// The saved-game file, the one place its format is written down. It is
// positional: print-zone lines (records/PrintZones) of values in this order,
// never a name. The names are the record's fields; a check's message names an
// item by the label in quotes, which is part of what a player may have seen
// and so stays as it always was.
//
//   line 1  phase ("GameStatus"), playerName ("Playername"),
//           playerHandRows ("Playerdom"), computerHandRows ("ComputerDom"),
//           leftChainRows ("Dominoleft"), rightChainRows ("DominoRight"),
//           playerPlayedCaption ("LBLPlayerPlayed"), computerPlayedCaption ("LBLComputerPlayed")
//   line 2  leftAttachX ("LeftEndX"), leftAttachY ("LeftEndY"), rightAttachX ("RightEndX"),
//           rightAttachY ("RightEndY"), playerClaim ("plae"), computerClaim ("clae"),
//           winnerStartsNext ("WinnerReStartsGame"), playerScore ("PlayerScore"),
//           computerScore ("ComputerScore")
//   line 3  computerRowCursor ("Zombie"), playerPassed ("PlayerCantPlay"),
//           computerPassed ("ComputerCantPlay"), lastDrawArea ("DrawTarget"),
//           playerHasSeven ("PlayerHasSeven"), computerHasSeven ("ComputerHasSeven")
//   line 4  keepHistory ("RecordHistory"), expertLevel ("PlayAtExpertLevel")
//   then    playerHandRows lines of playerHand ("PlayerArray"): two pips
//           computerHandRows lines of computerHand ("ComputerArray"): two pips
//           28 lines of boneYard ("BoneYardArray"): two pips
//           leftChainRows lines of leftChain ("gameleftarray"): columns 1 to 7,
//             written as numbers
//           rightChainRows lines of rightChain ("GameRightArray"): columns 1 to 7,
//             written as integers
//
// Everything else in the record (games won and lost, the screen's places, the
// playing conditions' other values) is not in the file and keeps the values
// the game held before Open.
#include "records/SavedGameFile.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "records/PrintZones.h"
#include "rules/BoneYard.h"
#include "rules/Hands.h"
#include "rules/PlayerName.h"
#include "rules/Texts.h"
#include "texts/Catalogue.h"

namespace zarvane {

namespace {

constexpr int kChainColumnsInFile = 7;
constexpr int kSingleValueLines = 4;
constexpr int kDealtHand = 7;                                 // dominoes each side draws in the deal
constexpr int kLeftAfterTheDeal = kSetSize - 2 * kDealtHand;  // the boneyard only empties from there
constexpr int kMaxPipTotal = kHandLimit * 12;                 // a full hand of double sixes
constexpr int kMaxClaim = 12;                                 // the pip total of the domino drawn
constexpr long long kShortLow = -32768, kShortHigh = 32767;

// A damaged file stops the reading at once; the message says where.
struct Damaged {
  std::string what;
};

[[noreturn]] void Fail(std::string what) { throw Damaged{std::move(what)}; }

// What a zone held, fit to be quoted in a message box.
std::string Quoted(std::string_view zone) {
  while (!zone.empty() && zone.front() == ' ') zone.remove_prefix(1);
  while (!zone.empty() && zone.back() == ' ') zone.remove_suffix(1);
  std::string shown;
  for (char c : zone.substr(0, 20)) {
    const auto code = static_cast<unsigned char>(c);
    shown += code < 32 || code >= 127 ? '?' : c;
  }
  if (zone.size() > 20) shown += "...";
  return "\"" + shown + "\"";
}

// A value's name as the player reads it in a message.
std::string SavedName(text::SavedItem item) { return text::SavedItemName(item); }

// One line of the file, read item by item with the range each value may take.
class LineReader {
 public:
  // The items from required on are empty texts that a line may leave out.
  LineReader(std::string_view line, int lineNumber, int items, std::string what, int required = 0)
      : zones_(line, items), line_(lineNumber), what_(std::move(what)) {
    if (required > 0 ? !zones_.Reaches(required) : !zones_.HasAllItems()) {
      Fail(text::SavedLineTooShort(line_, what_, items));
    }
  }

  long long Integer(int item, const std::string& name, long long low, long long high) const {
    const auto value = zones_.Integer(item);
    if (!value) Fail(text::SavedShouldBeWholeNumber(Where(item, name), Quoted(zones_.Zone(item))));
    CheckRange(item, name, static_cast<double>(*value), low, high);
    return *value;
  }

  // A number kind whose value the record keeps whole.
  int WholeNumber(int item, const std::string& name, long long low, long long high) const {
    const double value = Number(item, name, static_cast<double>(low), static_cast<double>(high));
    if (value != std::trunc(value)) Fail(text::SavedShouldBeWholeNumber(Where(item, name), Quoted(zones_.Zone(item))));
    return static_cast<int>(value);
  }

  double Number(int item, const std::string& name, double low, double high) const {
    const auto value = zones_.Number(item);
    if (!value) Fail(text::SavedShouldBeNumber(Where(item, name), Quoted(zones_.Zone(item))));
    CheckRange(item, name, *value, low, high);
    return *value;
  }

  bool Boolean(int item, const std::string& name) const {
    const auto value = zones_.Boolean(item);
    if (!value) Fail(text::SavedShouldBeTrueOrFalse(Where(item, name), Quoted(zones_.Zone(item))));
    return *value;
  }

  std::string Text(int item, const std::string& name) const {
    const auto value = zones_.Text(item);
    if (!value) Fail(text::SavedForeignCharacters(Where(item, name)));
    return *value;
  }

  std::string Where(int item, const std::string& name) const { return text::SavedItemWhere(line_, item, name); }

 private:
  void CheckRange(int item, const std::string& name, double value, double low, double high) const {
    if (value < low || value > high) {
      Fail(text::SavedOutsideRange(Where(item, name), Quoted(zones_.Zone(item)), static_cast<long long>(low),
                                   static_cast<long long>(high)));
    }
  }
  PrintZoneReader zones_;
  int line_;
  std::string what_;
};

// A played-domino caption is empty or a domino such as 6-4.
bool IsDominoCaption(const std::string& caption) {
  if (caption.empty()) return true;
  return caption.size() == 3 && caption[0] >= '0' && caption[0] <= '6' && caption[1] == '-' && caption[2] >= '0' &&
         caption[2] <= '6';
}

class FileReader {
 public:
  explicit FileReader(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}

  LineReader Next(int items, const std::string& what, int required = 0) {
    const int number = ++read_;
    return LineReader(lines_[static_cast<std::size_t>(number - 1)], number, items, what, required);
  }

  void Pips(PipTable& table, int rows, const std::string& name) {
    for (int r = 1; r <= rows; ++r) {
      const std::string row = text::SavedRow(name, r);
      const LineReader line = Next(2, row);
      const int first = static_cast<int>(line.Integer(1, text::SavedCell(row, 1), 0, kEmptied));
      const int second = static_cast<int>(line.Integer(2, text::SavedCell(row, 2), 0, kEmptied));
      // 7 marks an emptied place in both columns at once.
      if ((first == kEmptied) != (second == kEmptied)) {
        Fail(text::SavedNeitherDominoNorEmptied(line.Where(2, row), first, second));
      }
      table(r, 1) = first;
      table(r, 2) = second;
    }
  }

  void Chain(ChainTable& table, int rows, const std::string& name, bool numbers) {
    for (int r = 1; r <= rows; ++r) {
      const std::string row = text::SavedRow(name, r);
      const LineReader line = Next(kChainColumnsInFile, row);
      for (int c = 1; c <= kChainColumnsInFile; ++c) {
        const std::string cell = text::SavedCell(row, c);
        long long low = kShortLow, high = kShortHigh;
        if (c == 1) low = 0, high = kSetSize;
        if (c == 2 || c == 3) low = 0, high = 6;
        table(r, c) =
            numbers ? line.WholeNumber(c, cell, low, high) : static_cast<int>(line.Integer(c, cell, low, high));
      }
    }
  }

 private:
  std::vector<std::string_view> lines_;
  int read_ = 0;
};

void CheckChain(const ChainTable& chain, int rows, const std::string& name, bool mayBeErased) {
  for (int r = 1; r <= rows; ++r) {
    if (chain(r, 1) == r) continue;
    if (r == 1 && rows == 1 && mayBeErased && ChainRowErased(chain, 1)) continue;
    Fail(text::SavedLineRowWrongNumber(text::SavedRow(name, r), chain(r, 1)));
  }
  for (int r = 2; r <= rows; ++r) {
    if (chain(r, 2) != chain(r - 1, 3)) {
      Fail(text::SavedLineRowDoesNotMatch(text::SavedRow(name, r)));
    }
  }
}

void CheckTheGameHangsTogether(const GameState& s) {
  const bool turnOfPlay = s.position.phase == kPlayersTurn || s.position.phase == kComputersTurn;
  if (turnOfPlay && (s.position.leftChainRows < 1 || s.position.rightChainRows < 1)) {
    Fail(text::SavedTurnWithoutSetDomino());
  }
  // The set domino starts both chains at once.
  if ((s.position.leftChainRows == 0) != (s.position.rightChainRows == 0)) Fail(text::SavedOneLineEndOnly());
  CheckChain(s.position.leftChain, s.position.leftChainRows, SavedName(text::SavedItem::LeftLine), !turnOfPlay);
  CheckChain(s.position.rightChain, s.position.rightChainRows, SavedName(text::SavedItem::RightLine), !turnOfPlay);
  if (s.position.leftChainRows >= 1) {
    const bool leftErased = s.position.leftChain(1, 1) == 0, rightErased = s.position.rightChain(1, 1) == 0;
    const bool sameSetDomino = s.position.leftChain(1, 2) == s.position.rightChain(1, 3) &&
                               s.position.leftChain(1, 3) == s.position.rightChain(1, 2);
    if (leftErased != rightErased || !sameSetDomino) Fail(text::SavedEndsDifferentSetDomino());
  }
}

// Where each domino of the set is: a domino in two places, or in none, is a
// game that was never played.
class WhereaboutsOfTheSet {
 public:
  void Add(int a, int b, const std::string& where) {
    if (a >= kEmptied) return;
    int& seen = seen_[std::min(a, b)][std::max(a, b)];
    if (seen > 0) Fail(text::SavedDominoTwice(where, DominoText(a, b)));
    ++seen;
  }
  void RequireEveryDomino() const {
    for (int a = 0; a <= 6; ++a) {
      for (int b = a; b <= 6; ++b) {
        if (seen_[a][b] == 0) Fail(text::SavedDominoNowhere(DominoText(a, b)));
      }
    }
  }

 private:
  int seen_[7][7] = {};
};

// The hand's dominoes go into the count; the pip total they make comes back.
int CountHand(WhereaboutsOfTheSet& set, const PipTable& hand, int rows, const std::string& name,
              bool mayHoldEmptiedRows) {
  int total = 0;
  for (int r = 1; r <= rows; ++r) {
    const int a = hand(r, 1), b = hand(r, 2);
    if (a == kEmptied) {
      if (!mayHoldEmptiedRows) Fail(text::SavedHandRowEmptyInTheDeal(text::SavedRow(name, r)));
      continue;
    }
    set.Add(a, b, text::SavedRow(name, r));
    total += a + b;
  }
  return total;
}

void CheckScore(int score, int handTotal, const std::string& name) {
  if (score != handTotal) {
    Fail(text::SavedScoreDisagrees(name, score, handTotal));
  }
}

// The deal: both hands drawn from a boneyard that held the whole set, the
// side that starts first. Chains and hand rows past the counts are leftovers
// of the last game, which the set domino and the draws write over.
void CheckTheDeal(const GameState& s, WhereaboutsOfTheSet& set) {
  if (s.position.playerClaim == s.position.computerClaim) Fail(text::SavedDrawsEqual());
  if (s.position.computerHandRows != kDealtHand) {
    Fail(text::SavedComputerHandDuringTheDeal(s.position.computerHandRows));
  }
  if (s.position.playerHandRows > kDealtHand) Fail(text::SavedPlayerHoldsMoreThanSeven());
  if (s.position.playerHasSeven != (s.position.playerHandRows == kDealtHand)) {
    Fail(text::SavedPlayerHasSevenDisagrees(s.position.playerHandRows));
  }
  const bool computerStarts = s.position.computerClaim > s.position.playerClaim;
  if (computerStarts && s.position.playerHandRows > 0 && !s.position.computerHasSeven) {
    Fail(text::SavedPlayerDrewFirst());
  }
  if (!computerStarts && s.position.computerHasSeven && !s.position.playerHasSeven) {
    Fail(text::SavedComputerDrewFirst());
  }
  if (s.position.phase == kSetDominoAwaited) {
    if (!s.position.playerHasSeven || !s.position.computerHasSeven) Fail(text::SavedSetDominoBeforeSevens());
    // The computer lays its set domino in the click that ends the deal.
    if (computerStarts) Fail(text::SavedSetDominoFromThePlayerButComputerStarts());
  }
  CheckScore(
      s.position.playerScore,
      CountHand(set, s.position.playerHand, s.position.playerHandRows, SavedName(text::SavedItem::PlayerHand), false),
      SavedName(text::SavedItem::PlayerScore));
  const int computerTotal = s.position.computerHasSeven
                                ? CountHand(set, s.position.computerHand, s.position.computerHandRows,
                                            SavedName(text::SavedItem::ComputerHand), false)
                                : 0;
  CheckScore(s.position.computerScore, computerTotal, SavedName(text::SavedItem::ComputerScore));
  set.RequireEveryDomino();
}

// A turn of play: every domino in exactly one place, each hand still holding
// one (else the game would have ended), and the scores the hands' totals.
void CheckTheTurn(const GameState& s, WhereaboutsOfTheSet& set) {
  const int playerTotal =
      CountHand(set, s.position.playerHand, s.position.playerHandRows, SavedName(text::SavedItem::PlayerHand), true);
  const int computerTotal = CountHand(set, s.position.computerHand, s.position.computerHandRows,
                                      SavedName(text::SavedItem::ComputerHand), true);
  for (int r = 1; r <= s.position.leftChainRows; ++r) {
    set.Add(s.position.leftChain(r, 2), s.position.leftChain(r, 3),
            text::SavedRow(SavedName(text::SavedItem::LeftLine), r));
  }
  // Row 1 of the right chain is the set domino, counted with the left chain.
  for (int r = 2; r <= s.position.rightChainRows; ++r) {
    set.Add(s.position.rightChain(r, 2), s.position.rightChain(r, 3),
            text::SavedRow(SavedName(text::SavedItem::RightLine), r));
  }
  set.RequireEveryDomino();
  if (!HandHoldsADomino(s.position.playerHand, s.position.playerHandRows)) Fail(text::SavedPlayersHandEmpty());
  if (!HandHoldsADomino(s.position.computerHand, s.position.computerHandRows)) Fail(text::SavedComputersHandEmpty());
  CheckScore(s.position.playerScore, playerTotal, SavedName(text::SavedItem::PlayerScore));
  CheckScore(s.position.computerScore, computerTotal, SavedName(text::SavedItem::ComputerScore));

  const int inBoneYard = FullBoneYardSlots(s.position);
  if (inBoneYard > kLeftAfterTheDeal) {
    Fail(text::SavedBoneYardTooFull(inBoneYard, kLeftAfterTheDeal));
  }
  // The computer passes only with the boneyard empty, and it stays empty until
  // the next deal. A restart keeps the flag, though, until the computer's first
  // move of the new game: a flag beside a boneyard that still holds dominoes
  // is that leftover, so the computer laid the set domino and nothing has been
  // laid since. (The player's flag outlives the computer's moves as well, so
  // nothing in the file tells a leftover from a pass: it is not checked.)
  const bool computerLaidOnlyTheSetDomino = s.position.computerClaim > s.position.playerClaim &&
                                            s.position.leftChainRows == 1 && s.position.rightChainRows == 1;
  if (s.position.computerPassed && inBoneYard > 0 && !computerLaidOnlyTheSetDomino) {
    Fail(text::SavedComputerPassedBesideBoneYard(inBoneYard));
  }
}

// Waiting for the draw for who plays first: nobody has drawn yet, so neither
// side has its seven and the scores are 0. The hands' rows are what the last
// game or the start left: the end of a game and the restart leave one row of
// the player's and seven of the computer's, a tie in the draw none of the
// player's, and the deal writes over them; more would stay on the screen into
// the deal. A boneyard that ties have drawn away is dealt afresh when the game
// is opened (see BoneYardDrawnAway).
void CheckTheWaitForTheDraw(const GameState& s) {
  if (s.position.playerHasSeven || s.position.computerHasSeven) {
    Fail(text::SavedSevenBeforeTheDraw());
  }
  if (s.position.playerHandRows > 1) {
    Fail(text::SavedPlayerHandBeforeTheDraw(s.position.playerHandRows));
  }
  if (s.position.computerHandRows != kDealtHand) {
    Fail(text::SavedComputerHandBeforeTheDraw(s.position.computerHandRows));
  }
  CheckScore(s.position.playerScore, 0, SavedName(text::SavedItem::PlayerScore));
  CheckScore(s.position.computerScore, 0, SavedName(text::SavedItem::ComputerScore));
}

// Only a position the game can reach and go on from: play from anything else
// could lay a domino twice or grow a chain past its table.
void CheckThePosition(const GameState& s) {
  if (s.position.phase == kComputersTurn || s.position.phase == kShowingFirstDraw ||
      s.position.phase == kComputerDrawingSeven) {
    Fail(text::SavedInTheMiddleOfASequence());
  }
  // Both passes in turn end the game as blocked before anything can be saved,
  // and the main window clears both flags once the result has been seen. One
  // flag alone may be left over from a game restarted after a pass.
  if (s.position.playerPassed && s.position.computerPassed) {
    Fail(text::SavedBothPassed());
  }
  WhereaboutsOfTheSet set;
  for (int k = 1; k <= kSetSize; ++k) {
    set.Add(s.position.boneYard(k, 1), s.position.boneYard(k, 2),
            text::SavedRow(SavedName(text::SavedItem::BoneYard), k));
  }
  if (s.position.phase == kPlayersTurn) return CheckTheTurn(s, set);
  // Before the set domino a chain holds at most the erased row the last game
  // left: a row that is not erased would be drawn on the play field while the
  // domino is in a hand or the boneyard as well.
  if (s.position.leftChainRows > 1 || s.position.rightChainRows > 1 ||
      (s.position.leftChainRows == 1 && !ChainRowErased(s.position.leftChain, 1)) ||
      (s.position.rightChainRows == 1 && !ChainRowErased(s.position.rightChain, 1))) {
    Fail(text::SavedLineBeforeTheSetDomino());
  }
  if (s.position.phase == kDealing || s.position.phase == kSetDominoAwaited) CheckTheDeal(s, set);
  if (s.position.phase == kWaitingForFirstDraw) CheckTheWaitForTheDraw(s);
}

void ReadInto(GameState& s, std::string_view bytes) {
  if (bytes.empty()) Fail(text::SavedFileEmpty());
  std::vector<std::string_view> lines = SplitLines(bytes);
  // An editor's extra line end at the bottom is no damage.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  const std::size_t lineCount = lines.size();
  if (lineCount < kSingleValueLines) {
    Fail(text::SavedTooFewLines(static_cast<long long>(lineCount)));
  }
  FileReader file(std::move(lines));

  // The two captions may be empty, and a line may end before them.
  const LineReader line1 = file.Next(8, text::SavedCountsLine(), 6);
  const int status = static_cast<int>(line1.Integer(1, SavedName(text::SavedItem::Moment), 0, 10));
  if (!IsPhase(status)) {
    Fail(line1.Where(1, SavedName(text::SavedItem::Moment)) + " holds " + std::to_string(status) +
         ", which is no phase of play");
  }
  s.position.phase = static_cast<Phase>(status);
  s.session.playerName = CleanPlayerName(line1.Text(2, SavedName(text::SavedItem::PlayerName)));
  s.position.playerHandRows =
      static_cast<int>(line1.Integer(3, SavedName(text::SavedItem::PlayerHandPlaces), 0, kHandLimit));
  s.position.computerHandRows =
      static_cast<int>(line1.Integer(4, SavedName(text::SavedItem::ComputerHandPlaces), 0, kHandLimit));
  s.position.leftChainRows = static_cast<int>(line1.Integer(5, SavedName(text::SavedItem::LeftLineCount), 0, kSetSize));
  s.position.rightChainRows =
      static_cast<int>(line1.Integer(6, SavedName(text::SavedItem::RightLineCount), 0, kSetSize));
  s.position.playerPlayedCaption = line1.Text(7, SavedName(text::SavedItem::PlayerLaidLast));
  s.position.computerPlayedCaption = line1.Text(8, SavedName(text::SavedItem::ComputerLaidLast));
  if (!IsDominoCaption(s.position.playerPlayedCaption))
    Fail(line1.Where(7, SavedName(text::SavedItem::PlayerLaidLast)) + " is no domino");
  if (!IsDominoCaption(s.position.computerPlayedCaption))
    Fail(line1.Where(8, SavedName(text::SavedItem::ComputerLaidLast)) + " is no domino");

  const LineReader line2 = file.Next(9, text::SavedEndsDrawsScoresLine());
  s.position.leftAttachX = line2.Number(1, SavedName(text::SavedItem::LeftEndAcross), kShortLow, kShortHigh);
  s.position.leftAttachY =
      static_cast<int>(line2.Integer(2, SavedName(text::SavedItem::LeftEndDown), kShortLow, kShortHigh));
  s.position.rightAttachX = line2.Number(3, SavedName(text::SavedItem::RightEndAcross), kShortLow, kShortHigh);
  s.position.rightAttachY =
      static_cast<int>(line2.Integer(4, SavedName(text::SavedItem::RightEndDown), kShortLow, kShortHigh));
  s.position.playerClaim = static_cast<int>(line2.Integer(5, SavedName(text::SavedItem::PlayersDraw), 0, kMaxClaim));
  s.position.computerClaim =
      static_cast<int>(line2.Integer(6, SavedName(text::SavedItem::ComputersDraw), 0, kMaxClaim));
  s.options.winnerStartsNext = line2.Boolean(7, SavedName(text::SavedItem::WinnerStarts));
  s.position.playerScore = static_cast<int>(line2.Integer(8, SavedName(text::SavedItem::PlayerScore), 0, kMaxPipTotal));
  s.position.computerScore =
      static_cast<int>(line2.Integer(9, SavedName(text::SavedItem::ComputerScore), 0, kMaxPipTotal));

  const LineReader line3 = file.Next(6, text::SavedTurnLine());
  // One past the fullest hand: where the computer's slot loops leave it.
  s.position.computerRowCursor =
      static_cast<int>(line3.Integer(1, SavedName(text::SavedItem::ComputersPlaceInHand), 0, kHandLimit + 1));
  s.position.playerPassed = line3.Boolean(2, SavedName(text::SavedItem::PlayerPassed));
  s.position.computerPassed = line3.Boolean(3, SavedName(text::SavedItem::ComputerPassed));
  s.position.lastDrawArea = static_cast<int>(line3.Integer(4, SavedName(text::SavedItem::LastDrawnWhere), 0, 1));
  s.position.playerHasSeven = line3.Boolean(5, SavedName(text::SavedItem::PlayerHasSeven));
  s.position.computerHasSeven = line3.Boolean(6, SavedName(text::SavedItem::ComputerHasSeven));

  const LineReader line4 = file.Next(2, text::SavedOptionsLine());
  s.options.keepHistory = line4.Boolean(1, SavedName(text::SavedItem::RecordHistory));
  s.options.expertLevel = line4.Boolean(2, SavedName(text::SavedItem::ExpertLevel));

  const std::size_t expected =
      static_cast<std::size_t>(kSingleValueLines + s.position.playerHandRows + s.position.computerHandRows + kSetSize +
                               s.position.leftChainRows + s.position.rightChainRows);
  if (lineCount != expected) {
    Fail(text::SavedLineCountDisagrees(static_cast<long long>(lineCount), static_cast<long long>(expected)));
  }
  file.Pips(s.position.playerHand, s.position.playerHandRows, SavedName(text::SavedItem::PlayerHand));
  file.Pips(s.position.computerHand, s.position.computerHandRows, SavedName(text::SavedItem::ComputerHand));
  file.Pips(s.position.boneYard, kSetSize, SavedName(text::SavedItem::BoneYard));
  file.Chain(s.position.leftChain, s.position.leftChainRows, SavedName(text::SavedItem::LeftLine), true);
  file.Chain(s.position.rightChain, s.position.rightChainRows, SavedName(text::SavedItem::RightLine), false);

  CheckTheGameHangsTogether(s);
  CheckThePosition(s);
}

}  // namespace

bool ChainRowErased(const ChainTable& chain, int row) {
  for (int c = 1; c <= kChainColumnsInFile; ++c) {
    if (chain(row, c) != 0) return false;
  }
  return true;
}

bool BoneYardDrawnAway(const GameState& s) {
  return s.position.phase == kWaitingForFirstDraw && FullBoneYardSlots(s.position) < 2;
}

std::string WriteSavedGame(const GameState& s) {
  std::string file;
  file += PrintZoneLine()
              .Integer(s.position.phase)
              .Text(s.session.playerName)
              .Integer(s.position.playerHandRows)
              .Integer(s.position.computerHandRows)
              .Integer(s.position.leftChainRows)
              .Integer(s.position.rightChainRows)
              .Text(s.position.playerPlayedCaption)
              .Text(s.position.computerPlayedCaption)
              .Finish();
  file += PrintZoneLine()
              .Number(s.position.leftAttachX)
              .Integer(s.position.leftAttachY)
              .Number(s.position.rightAttachX)
              .Integer(s.position.rightAttachY)
              .Integer(s.position.playerClaim)
              .Integer(s.position.computerClaim)
              .Boolean(s.options.winnerStartsNext)
              .Integer(s.position.playerScore)
              .Integer(s.position.computerScore)
              .Finish();
  file += PrintZoneLine()
              .Integer(s.position.computerRowCursor)
              .Boolean(s.position.playerPassed)
              .Boolean(s.position.computerPassed)
              .Integer(s.position.lastDrawArea)
              .Boolean(s.position.playerHasSeven)
              .Boolean(s.position.computerHasSeven)
              .Finish();
  file += PrintZoneLine().Boolean(s.options.keepHistory).Boolean(s.options.expertLevel).Finish();

  auto pips = [&file](const PipTable& table, int rows) {
    for (int r = 1; r <= rows; ++r) file += PrintZoneLine().Integer(table(r, 1)).Integer(table(r, 2)).Finish();
  };
  pips(s.position.playerHand, s.position.playerHandRows);
  pips(s.position.computerHand, s.position.computerHandRows);
  pips(s.position.boneYard, kSetSize);
  for (int r = 1; r <= s.position.leftChainRows; ++r) {
    PrintZoneLine line;
    for (int c = 1; c <= kChainColumnsInFile; ++c) line.Number(s.position.leftChain(r, c));
    file += line.Finish();
  }
  for (int r = 1; r <= s.position.rightChainRows; ++r) {
    PrintZoneLine line;
    for (int c = 1; c <= kChainColumnsInFile; ++c) line.Integer(s.position.rightChain(r, c));
    file += line.Finish();
  }
  return file;
}

SavedGameRead ReadSavedGame(std::string_view bytes, const GameState& base) {
  GameState loaded = base;
  try {
    ReadInto(loaded, bytes);
  } catch (const Damaged& damage) {
    return {std::nullopt, damage.what};
  }
  return {std::move(loaded), {}};
}

}  // namespace zarvane
