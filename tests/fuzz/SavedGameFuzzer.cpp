// Feeds any bytes to the saved-game reader. Whatever it takes must be written
// back to a file it takes again unchanged, must rebuild the window without
// reaching outside a table, and must be a game that both sides can play on to
// its end: a player whose clicks are drawn from the file's own bytes lays,
// draws and passes, sensibly or not, and the computer answers, until a result
// is shown. Nothing may throw on the way, and after every click the game must
// still be sound: each domino in one place (exactly one once the deal has
// begun), the scores the hands' totals, no hand above 18, before the draw for
// who plays first only the hand rows an ended game leaves, in play no more in
// the boneyard than the deal leaves, never both passes and no computer's pass
// beside dominoes it could draw, and a result within a bound. The seed corpus
// holds games of every phase from 0 to 3, and beside them mutants that no play
// reaches (refused-*.txt).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string_view>

#include "Driving.h"
#include "FakePorts.h"
#include "play/StartUp.h"
#include "records/RestoreSavedGame.h"
#include "records/SavedGame.h"
#include "records/SavedGameFile.h"

namespace {

zarvane::testing::FakeWorld& World() {
  static zarvane::testing::FakeWorld* world = [] {
    auto* w = new zarvane::testing::FakeWorld;
    w->main.keepMessages = false;
    for (auto id : {zarvane::PictureId::View, zarvane::PictureId::Players, zarvane::PictureId::Computers,
                    zarvane::PictureId::BoneYard}) {
      w->main.Area(id).keepOps = false;
    }
    zarvane::MainWindowLoads(w->game);
    return w;
  }();
  return *world;
}

// One click of a player who mostly plays well and sometimes clicks anywhere.
void PlayerClicks(zarvane::Game& g, std::mt19937& dice) {
  using namespace zarvane;
  using namespace zarvane::testing;
  const auto roll = [&dice](int n) { return static_cast<int>(dice() % static_cast<unsigned>(n)) + 1; };
  const bool anywhere = roll(4) == 1;
  switch (g.position.phase) {
    case kWaitingForFirstDraw:
    case kDealing: {
      const int slot = anywhere ? roll(kSetSize) : FirstFullSlot(g);
      if (slot > 0) ClickBoneYardSlot(g, slot);
      return;
    }
    case kSetDominoAwaited: ClickHandSlot(g, roll(kHandLimit)); return;
    case kPlayersTurn: break;
    default: return;
  }
  if (anywhere) {
    switch (roll(4)) {
      case 1: ClickHandSlot(g, roll(kHandLimit)); break;
      case 2: roll(2) == 1 ? ClickLeftEnd(g) : ClickRightEnd(g); break;
      case 3: ClickBoneYardSlot(g, roll(kSetSize)); break;
      default: CantPlayClick(g); break;
    }
    return;
  }
  const int left = g.position.leftChain(g.position.leftChainRows, 3),
            right = g.position.rightChain(g.position.rightChainRows, 3);
  for (int row = 1; row <= g.position.playerHandRows; ++row) {
    const int a = g.position.playerHand(row, 1), b = g.position.playerHand(row, 2);
    if (a == kEmptied) continue;
    if (a == left || b == left) {
      ClickHandSlot(g, row);
      return ClickLeftEnd(g);
    }
    if (a == right || b == right) {
      ClickHandSlot(g, row);
      return ClickRightEnd(g);
    }
  }
  if (const int slot = FirstFullSlot(g)) return ClickBoneYardSlot(g, slot);
  CantPlayClick(g);
}

// Each domino of the set, counted where the game keeps it in this phase:
// the boneyard, the hands (the computer's once it has drawn its seven during
// the deal) and, once the set domino is laid, the chains.
void CheckTheGame(const zarvane::Game& g) {
  using namespace zarvane;
  int seen[7][7] = {};
  auto add = [&seen](int a, int b) {
    if (a >= kEmptied) return;
    if (a < 0 || b < 0 || a > 6 || b > 6) std::abort();
    if (++seen[std::min(a, b)][std::max(a, b)] > 1) std::abort();  // a domino in two places
  };
  auto hand = [&add](const Grid<int, 28, 2>& table, int rows) {
    int total = 0, count = 0;
    for (int r = 1; r <= rows; ++r) {
      if (table(r, 1) >= kEmptied) continue;
      add(table(r, 1), table(r, 2));
      total += table(r, 1) + table(r, 2);
      ++count;
    }
    if (count > kHandLimit) std::abort();  // more than a hand may hold
    return total;
  };
  int inBoneYard = 0;
  for (int k = 1; k <= kSetSize; ++k) {
    add(g.position.boneYard(k, 1), g.position.boneYard(k, 2));
    if (g.position.boneYard(k, 1) < kEmptied) ++inBoneYard;
  }
  if (g.position.playerHandRows < 0 || g.position.playerHandRows > kSetSize || g.position.computerHandRows < 0 ||
      g.position.computerHandRows > kSetSize)
    std::abort();
  // Both passes in turn end the game at once.
  if (g.position.playerPassed && g.position.computerPassed) std::abort();
  const bool turnOfPlay = g.position.phase == kPlayersTurn || g.position.phase == kComputersTurn;
  const bool deal = g.position.phase == kDealing || g.position.phase == kSetDominoAwaited;
  if (g.position.phase == kWaitingForFirstDraw) {
    // Waiting for the draw for who plays first: the hands are not in play, and
    // hold only the rows an ended game or a tie leaves.
    if (g.position.playerScore != 0 || g.position.computerScore != 0) std::abort();
    if (g.position.playerHandRows > 1 || g.position.computerHandRows != 7) std::abort();
    return;
  }
  if (!turnOfPlay && !deal) std::abort();  // a sequence left half-way
  if (turnOfPlay) {
    if (inBoneYard > kSetSize - 14) std::abort();  // the boneyard only empties after the deal
    // The computer passes only with the boneyard empty; a pass left over from
    // a game restarted before this deal lasts only until its first move.
    const bool computerLaidOnlyTheSetDomino = g.position.computerClaim > g.position.playerClaim &&
                                              g.position.leftChainRows == 1 && g.position.rightChainRows == 1;
    if (g.position.computerPassed && inBoneYard > 0 && !computerLaidOnlyTheSetDomino) std::abort();
  }
  const int playerTotal = hand(g.position.playerHand, g.position.playerHandRows);
  const int computerTotal =
      turnOfPlay || g.position.computerHasSeven ? hand(g.position.computerHand, g.position.computerHandRows) : 0;
  if (turnOfPlay) {
    for (int r = 1; r <= g.position.leftChainRows; ++r) add(g.position.leftChain(r, 2), g.position.leftChain(r, 3));
    for (int r = 2; r <= g.position.rightChainRows; ++r) add(g.position.rightChain(r, 2), g.position.rightChain(r, 3));
  }
  for (int a = 0; a <= 6; ++a) {
    for (int b = a; b <= 6; ++b) {
      if (seen[a][b] != 1) std::abort();  // a domino lost from the game
    }
  }
  if (g.position.playerScore != playerTotal || g.position.computerScore != computerTotal) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Game& game = World().game;
  const GameState base = game.record();

  const SavedGameRead read = ReadSavedGame(bytes, base.position);
  if (!read.game) {
    if (read.problem.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const SavedGameRead again = ReadSavedGame(WriteSavedGame(*read.game), base.position);
  if (!again.game || !(*again.game == *read.game)) std::abort();

  RestoreSavedGame(game, *read.game);

  std::mt19937 dice(static_cast<unsigned>(std::hash<std::string_view>{}(bytes)));
  World().random.values.clear();
  World().random.Seed(static_cast<double>(dice() % 1000));
  World().dialogs.results.clear();
  World().dialogs.messageBoxes.clear();
  CheckTheGame(game);
  // A whole game is well under a thousand clicks, even one played badly.
  int click = 0;
  for (; click < 2000 && World().dialogs.results.empty(); ++click) {
    PlayerClicks(game, dice);
    if (World().dialogs.results.empty()) CheckTheGame(game);
  }
  if (World().dialogs.results.empty()) std::abort();  // no end within the bound
  return 0;
}
