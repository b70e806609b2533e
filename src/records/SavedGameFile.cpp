// The saved-game file, the one place its format is written down. It is
// positional: print-zone lines (records/PrintZones) of values in this order,
// never a name. The names are the record's fields; a check's message names an
// item by the label in quotes, which is part of what a player may have seen
// and so stays as it always was.
//
//   line 1  GameStatus ("GameStatus"), Playername ("Playername"),
//           Playerdom ("Playerdom"), ComputerDom ("ComputerDom"),
//           Dominoleft ("Dominoleft"), DominoRight ("DominoRight"),
//           LBLPlayerPlayed ("LBLPlayerPlayed"), LBLComputerPlayed ("LBLComputerPlayed")
//   line 2  LeftEndX ("LeftEndX"), LeftEndY ("LeftEndY"), RightEndX ("RightEndX"),
//           RightEndY ("RightEndY"), plae ("plae"), clae ("clae"),
//           WinnerReStartsGame ("WinnerReStartsGame"), PlayerScore ("PlayerScore"),
//           ComputerScore ("ComputerScore")
//   line 3  Zombie ("Zombie"), PlayerCantPlay ("PlayerCantPlay"),
//           ComputerCantPlay ("ComputerCantPlay"), DrawTarget ("DrawTarget"),
//           PlayerHasSeven ("PlayerHasSeven"), ComputerHasSeven ("ComputerHasSeven")
//   line 4  RecordHistory ("RecordHistory"), PlayAtExpertLevel ("PlayAtExpertLevel")
//   then    Playerdom lines of PlayerArray ("PlayerArray"): two pips
//           ComputerDom lines of ComputerArray ("ComputerArray"): two pips
//           28 lines of BoneYardArray ("BoneYardArray"): two pips
//           Dominoleft lines of gameleftarray ("gameleftarray"): columns 1 to 7,
//             written as numbers
//           DominoRight lines of GameRightArray ("GameRightArray"): columns 1 to 7,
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
#include "rules/Hands.h"

namespace zarvane {

namespace {

constexpr int kChainColumnsInFile = 7;
constexpr int kSingleValueLines = 4;
constexpr int kDealtHand = 7;                  // dominoes each side draws in the deal
constexpr int kMaxPipTotal = kHandLimit * 12;  // a full hand of double sixes
constexpr int kMaxClaim = 12;                  // the pip total of the domino drawn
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

// One line of the file, read item by item with the range each value may take.
class LineReader {
 public:
  // The items from required on are empty texts that a line may leave out.
  LineReader(std::string_view line, int lineNumber, int items, std::string what, int required = 0)
      : zones_(line, items), line_(lineNumber), what_(std::move(what)) {
    if (required > 0 ? !zones_.Reaches(required) : !zones_.HasAllItems()) {
      Fail("line " + std::to_string(line_) + " (" + what_ + ") holds fewer than the " + std::to_string(items) +
           " items it should");
    }
  }

  long long Integer(int item, const std::string& name, long long low, long long high) const {
    const auto value = zones_.Integer(item);
    if (!value) Fail(Where(item, name) + " should be a whole number but holds " + Quoted(zones_.Zone(item)));
    CheckRange(item, name, static_cast<double>(*value), low, high);
    return *value;
  }

  // A number kind whose value the record keeps whole.
  int WholeNumber(int item, const std::string& name, long long low, long long high) const {
    const double value = Number(item, name, static_cast<double>(low), static_cast<double>(high));
    if (value != std::trunc(value))
      Fail(Where(item, name) + " should be a whole number but holds " + Quoted(zones_.Zone(item)));
    return static_cast<int>(value);
  }

  double Number(int item, const std::string& name, double low, double high) const {
    const auto value = zones_.Number(item);
    if (!value) Fail(Where(item, name) + " should be a number but holds " + Quoted(zones_.Zone(item)));
    CheckRange(item, name, *value, low, high);
    return *value;
  }

  bool Boolean(int item, const std::string& name) const {
    const auto value = zones_.Boolean(item);
    if (!value) Fail(Where(item, name) + " should be True or False but holds " + Quoted(zones_.Zone(item)));
    return *value;
  }

  std::string Text(int item, const std::string& name) const {
    const auto value = zones_.Text(item);
    if (!value) Fail(Where(item, name) + " holds characters no text of the game has");
    return *value;
  }

  std::string Where(int item, const std::string& name) const {
    return "line " + std::to_string(line_) + ", item " + std::to_string(item) + " (" + name + ")";
  }

 private:
  void CheckRange(int item, const std::string& name, double value, double low, double high) const {
    if (value < low || value > high) {
      Fail(Where(item, name) + " holds " + Quoted(zones_.Zone(item)) + ", outside " + Plain(low) + " to " +
           Plain(high));
    }
  }
  static std::string Plain(double value) { return std::to_string(static_cast<long long>(value)); }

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
      const std::string row = name + " row " + std::to_string(r);
      const LineReader line = Next(2, row);
      const int first = static_cast<int>(line.Integer(1, row + ", column 1", 0, kEmptied));
      const int second = static_cast<int>(line.Integer(2, row + ", column 2", 0, kEmptied));
      // 7 marks an emptied place in both columns at once.
      if ((first == kEmptied) != (second == kEmptied)) {
        Fail(line.Where(2, row) + ": " + std::to_string(first) + " and " + std::to_string(second) +
             " are neither a domino nor an emptied place");
      }
      table(r, 1) = first;
      table(r, 2) = second;
    }
  }

  void Chain(ChainTable& table, int rows, const std::string& name, bool numbers) {
    for (int r = 1; r <= rows; ++r) {
      const std::string row = name + " row " + std::to_string(r);
      const LineReader line = Next(kChainColumnsInFile, row);
      for (int c = 1; c <= kChainColumnsInFile; ++c) {
        const std::string cell = row + ", column " + std::to_string(c);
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
    Fail(name + " row " + std::to_string(r) + " holds " + std::to_string(chain(r, 1)) +
         " where its own number belongs");
  }
  for (int r = 2; r <= rows; ++r) {
    if (chain(r, 2) != chain(r - 1, 3)) {
      Fail(name + " row " + std::to_string(r) + " does not match the open end of the row before it");
    }
  }
}

void CheckTheGameHangsTogether(const GameState& s) {
  const bool turnOfPlay = s.GameStatus == kPlayersTurn || s.GameStatus == kComputersTurn;
  if (turnOfPlay && (s.Dominoleft < 1 || s.DominoRight < 1)) {
    Fail("GameStatus " + std::to_string(s.GameStatus) + " is a turn of play, but no set domino has been laid");
  }
  // The set domino starts both chains at once.
  if ((s.Dominoleft == 0) != (s.DominoRight == 0)) Fail("one chain holds dominoes and the other none");
  CheckChain(s.gameleftarray, s.Dominoleft, "gameleftarray", !turnOfPlay);
  CheckChain(s.GameRightArray, s.DominoRight, "GameRightArray", !turnOfPlay);
  if (s.Dominoleft >= 1) {
    const bool leftErased = s.gameleftarray(1, 1) == 0, rightErased = s.GameRightArray(1, 1) == 0;
    const bool sameSetDomino =
        s.gameleftarray(1, 2) == s.GameRightArray(1, 3) && s.gameleftarray(1, 3) == s.GameRightArray(1, 2);
    if (leftErased != rightErased || !sameSetDomino) Fail("the two chains do not start with the same set domino");
  }
}

std::string Domino(int a, int b) { return std::to_string(a) + "-" + std::to_string(b); }

// Where each domino of the set is: a domino in two places, or in none, is a
// game that was never played.
class WhereaboutsOfTheSet {
 public:
  void Add(int a, int b, const std::string& where) {
    if (a >= kEmptied) return;
    int& seen = seen_[std::min(a, b)][std::max(a, b)];
    if (seen > 0) Fail(where + " holds " + Domino(a, b) + ", which is already elsewhere in the game");
    ++seen;
  }
  void RequireEveryDomino() const {
    for (int a = 0; a <= 6; ++a) {
      for (int b = a; b <= 6; ++b) {
        if (seen_[a][b] == 0) Fail("the domino " + Domino(a, b) + " is nowhere in the game");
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
      if (!mayHoldEmptiedRows) Fail(name + " row " + std::to_string(r) + " is empty in the middle of the deal");
      continue;
    }
    set.Add(a, b, name + " row " + std::to_string(r));
    total += a + b;
  }
  return total;
}

void CheckScore(int score, int handTotal, const std::string& name) {
  if (score != handTotal) {
    Fail(name + " is " + std::to_string(score) + ", but the hand's pips add up to " + std::to_string(handTotal));
  }
}

// The deal: both hands drawn from a boneyard that held the whole set, the
// side that starts first. Chains and hand rows past the counts are leftovers
// of the last game, which the set domino and the draws write over.
void CheckTheDeal(const GameState& s, WhereaboutsOfTheSet& set) {
  if (s.plae == s.clae) Fail("plae and clae are equal, so neither side can start the deal");
  if (s.ComputerDom != kDealtHand) {
    Fail("ComputerDom is " + std::to_string(s.ComputerDom) + " during the deal, where it is always 7");
  }
  if (s.Playerdom > kDealtHand) Fail("the player holds more than 7 dominoes during the deal");
  if (s.PlayerHasSeven != (s.Playerdom == kDealtHand)) {
    Fail("PlayerHasSeven does not agree with the " + std::to_string(s.Playerdom) + " dominoes in the player's hand");
  }
  const bool computerStarts = s.clae > s.plae;
  if (computerStarts && s.Playerdom > 0 && !s.ComputerHasSeven) {
    Fail("the player has drawn before the computer, which starts");
  }
  if (!computerStarts && s.ComputerHasSeven && !s.PlayerHasSeven) {
    Fail("the computer has drawn before the player, who starts");
  }
  if (s.GameStatus == kSetDominoAwaited) {
    if (!s.PlayerHasSeven || !s.ComputerHasSeven) Fail("the set domino is awaited before both sides hold seven");
    // The computer lays its set domino in the click that ends the deal.
    if (computerStarts) Fail("the set domino is awaited from the player, but the computer starts");
  }
  CheckScore(s.PlayerScore, CountHand(set, s.PlayerArray, s.Playerdom, "PlayerArray", false), "PlayerScore");
  const int computerTotal =
      s.ComputerHasSeven ? CountHand(set, s.ComputerArray, s.ComputerDom, "ComputerArray", false) : 0;
  CheckScore(s.ComputerScore, computerTotal, "ComputerScore");
  set.RequireEveryDomino();
}

// A turn of play: every domino in exactly one place, each hand still holding
// one (else the game would have ended), and the scores the hands' totals.
void CheckTheTurn(const GameState& s, WhereaboutsOfTheSet& set) {
  const int playerTotal = CountHand(set, s.PlayerArray, s.Playerdom, "PlayerArray", true);
  const int computerTotal = CountHand(set, s.ComputerArray, s.ComputerDom, "ComputerArray", true);
  for (int r = 1; r <= s.Dominoleft; ++r) {
    set.Add(s.gameleftarray(r, 2), s.gameleftarray(r, 3), "gameleftarray row " + std::to_string(r));
  }
  // Row 1 of the right chain is the set domino, counted with the left chain.
  for (int r = 2; r <= s.DominoRight; ++r) {
    set.Add(s.GameRightArray(r, 2), s.GameRightArray(r, 3), "GameRightArray row " + std::to_string(r));
  }
  set.RequireEveryDomino();
  if (!HandHoldsADomino(s.PlayerArray, s.Playerdom)) Fail("the player's hand is empty, so the game is over");
  if (!HandHoldsADomino(s.ComputerArray, s.ComputerDom)) Fail("the computer's hand is empty, so the game is over");
  CheckScore(s.PlayerScore, playerTotal, "PlayerScore");
  CheckScore(s.ComputerScore, computerTotal, "ComputerScore");
}

// Waiting for the draw for who plays first: nobody has drawn yet, so neither
// side has its seven and the scores are 0 (the hands' rows are what the last
// game or the start left, and play writes over them). A
// boneyard that ties have drawn away is dealt afresh when the game is opened
// (see BoneYardDrawnAway).
void CheckTheWaitForTheDraw(const GameState& s) {
  if (s.PlayerHasSeven || s.ComputerHasSeven) {
    Fail("a side holds its seven dominoes before the draw for who plays first");
  }
  CheckScore(s.PlayerScore, 0, "PlayerScore");
  CheckScore(s.ComputerScore, 0, "ComputerScore");
}

// Only a position the game can reach and go on from: play from anything else
// could lay a domino twice or grow a chain past its table.
void CheckThePosition(const GameState& s) {
  if (s.GameStatus == kComputersTurn || s.GameStatus == kShowingFirstDraw || s.GameStatus == kComputerDrawingSeven) {
    Fail("GameStatus " + std::to_string(s.GameStatus) +
         " is a moment in the middle of a sequence, where no game is ever saved");
  }
  WhereaboutsOfTheSet set;
  for (int k = 1; k <= kSetSize; ++k) {
    set.Add(s.BoneYardArray(k, 1), s.BoneYardArray(k, 2), "BoneYardArray row " + std::to_string(k));
  }
  if (s.GameStatus == kPlayersTurn) return CheckTheTurn(s, set);
  // Before the set domino a chain holds at most the erased row the last game
  // left: a row that is not erased would be drawn on the play field while the
  // domino is in a hand or the boneyard as well.
  if (s.Dominoleft > 1 || s.DominoRight > 1 || (s.Dominoleft == 1 && !ChainRowErased(s.gameleftarray, 1)) ||
      (s.DominoRight == 1 && !ChainRowErased(s.GameRightArray, 1))) {
    Fail("the chains hold dominoes before the set domino has been laid");
  }
  if (s.GameStatus == kDealing || s.GameStatus == kSetDominoAwaited) CheckTheDeal(s, set);
  if (s.GameStatus == kWaitingForFirstDraw) CheckTheWaitForTheDraw(s);
}

void ReadInto(GameState& s, std::string_view bytes) {
  if (bytes.empty()) Fail("the file is empty");
  std::vector<std::string_view> lines = SplitLines(bytes);
  // An editor's extra line end at the bottom is no damage.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  const std::size_t lineCount = lines.size();
  if (lineCount < kSingleValueLines) {
    Fail("it holds " + std::to_string(lineCount) + (lineCount == 1 ? " line" : " lines") +
         ", fewer than any saved game");
  }
  FileReader file(std::move(lines));

  // The two captions may be empty, and a line may end before them.
  const LineReader line1 = file.Next(8, "the counts", 6);
  const int status = static_cast<int>(line1.Integer(1, "GameStatus", 0, 10));
  if (!IsPhase(status)) {
    Fail(line1.Where(1, "GameStatus") + " holds " + std::to_string(status) + ", which is no phase of play");
  }
  s.GameStatus = static_cast<Phase>(status);
  s.Playername = CleanPlayerName(line1.Text(2, "Playername"));
  s.Playerdom = static_cast<int>(line1.Integer(3, "Playerdom", 0, kHandLimit));
  s.ComputerDom = static_cast<int>(line1.Integer(4, "ComputerDom", 0, kHandLimit));
  s.Dominoleft = static_cast<int>(line1.Integer(5, "Dominoleft", 0, kSetSize));
  s.DominoRight = static_cast<int>(line1.Integer(6, "DominoRight", 0, kSetSize));
  s.LBLPlayerPlayed = line1.Text(7, "LBLPlayerPlayed");
  s.LBLComputerPlayed = line1.Text(8, "LBLComputerPlayed");
  if (!IsDominoCaption(s.LBLPlayerPlayed)) Fail(line1.Where(7, "LBLPlayerPlayed") + " is no domino");
  if (!IsDominoCaption(s.LBLComputerPlayed)) Fail(line1.Where(8, "LBLComputerPlayed") + " is no domino");

  const LineReader line2 = file.Next(9, "the chain ends, claims and scores");
  s.LeftEndX = line2.Number(1, "LeftEndX", kShortLow, kShortHigh);
  s.LeftEndY = static_cast<int>(line2.Integer(2, "LeftEndY", kShortLow, kShortHigh));
  s.RightEndX = line2.Number(3, "RightEndX", kShortLow, kShortHigh);
  s.RightEndY = static_cast<int>(line2.Integer(4, "RightEndY", kShortLow, kShortHigh));
  s.plae = static_cast<int>(line2.Integer(5, "plae", 0, kMaxClaim));
  s.clae = static_cast<int>(line2.Integer(6, "clae", 0, kMaxClaim));
  s.WinnerReStartsGame = line2.Boolean(7, "WinnerReStartsGame");
  s.PlayerScore = static_cast<int>(line2.Integer(8, "PlayerScore", 0, kMaxPipTotal));
  s.ComputerScore = static_cast<int>(line2.Integer(9, "ComputerScore", 0, kMaxPipTotal));

  const LineReader line3 = file.Next(6, "the turn's flags");
  // One past the fullest hand: where the computer's slot loops leave it.
  s.Zombie = static_cast<int>(line3.Integer(1, "Zombie", 0, kHandLimit + 1));
  s.PlayerCantPlay = line3.Boolean(2, "PlayerCantPlay");
  s.ComputerCantPlay = line3.Boolean(3, "ComputerCantPlay");
  s.DrawTarget = static_cast<int>(line3.Integer(4, "DrawTarget", 0, 1));
  s.PlayerHasSeven = line3.Boolean(5, "PlayerHasSeven");
  s.ComputerHasSeven = line3.Boolean(6, "ComputerHasSeven");

  const LineReader line4 = file.Next(2, "the options");
  s.RecordHistory = line4.Boolean(1, "RecordHistory");
  s.PlayAtExpertLevel = line4.Boolean(2, "PlayAtExpertLevel");

  const std::size_t expected = static_cast<std::size_t>(kSingleValueLines + s.Playerdom + s.ComputerDom + kSetSize +
                                                        s.Dominoleft + s.DominoRight);
  if (lineCount != expected) {
    Fail("it holds " + std::to_string(lineCount) + " lines, but the counts in line 1 call for " +
         std::to_string(expected));
  }
  file.Pips(s.PlayerArray, s.Playerdom, "PlayerArray");
  file.Pips(s.ComputerArray, s.ComputerDom, "ComputerArray");
  file.Pips(s.BoneYardArray, kSetSize, "BoneYardArray");
  file.Chain(s.gameleftarray, s.Dominoleft, "gameleftarray", true);
  file.Chain(s.GameRightArray, s.DominoRight, "GameRightArray", false);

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

std::string CleanPlayerName(std::string_view name) {
  std::string clean;
  for (char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= 65 && code <= 122 && code != '\\' && clean.size() < 8) clean.push_back(c);
  }
  return clean.empty() ? "Player" : clean;
}

bool BoneYardDrawnAway(const GameState& s) {
  if (s.GameStatus != kWaitingForFirstDraw) return false;
  int full = 0;
  for (int k = 1; k <= kSetSize; ++k) {
    if (s.BoneYardArray(k, 1) < kEmptied) ++full;
  }
  return full < 2;
}

std::string WriteSavedGame(const GameState& s) {
  std::string file;
  file += PrintZoneLine()
              .Integer(s.GameStatus)
              .Text(s.Playername)
              .Integer(s.Playerdom)
              .Integer(s.ComputerDom)
              .Integer(s.Dominoleft)
              .Integer(s.DominoRight)
              .Text(s.LBLPlayerPlayed)
              .Text(s.LBLComputerPlayed)
              .Finish();
  file += PrintZoneLine()
              .Number(s.LeftEndX)
              .Integer(s.LeftEndY)
              .Number(s.RightEndX)
              .Integer(s.RightEndY)
              .Integer(s.plae)
              .Integer(s.clae)
              .Boolean(s.WinnerReStartsGame)
              .Integer(s.PlayerScore)
              .Integer(s.ComputerScore)
              .Finish();
  file += PrintZoneLine()
              .Integer(s.Zombie)
              .Boolean(s.PlayerCantPlay)
              .Boolean(s.ComputerCantPlay)
              .Integer(s.DrawTarget)
              .Boolean(s.PlayerHasSeven)
              .Boolean(s.ComputerHasSeven)
              .Finish();
  file += PrintZoneLine().Boolean(s.RecordHistory).Boolean(s.PlayAtExpertLevel).Finish();

  auto pips = [&file](const PipTable& table, int rows) {
    for (int r = 1; r <= rows; ++r) file += PrintZoneLine().Integer(table(r, 1)).Integer(table(r, 2)).Finish();
  };
  pips(s.PlayerArray, s.Playerdom);
  pips(s.ComputerArray, s.ComputerDom);
  pips(s.BoneYardArray, kSetSize);
  for (int r = 1; r <= s.Dominoleft; ++r) {
    PrintZoneLine line;
    for (int c = 1; c <= kChainColumnsInFile; ++c) line.Number(s.gameleftarray(r, c));
    file += line.Finish();
  }
  for (int r = 1; r <= s.DominoRight; ++r) {
    PrintZoneLine line;
    for (int c = 1; c <= kChainColumnsInFile; ++c) line.Integer(s.GameRightArray(r, c));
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
