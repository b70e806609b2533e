// Writes the fuzzers' seed corpus with the game's own writers: saved games taken
// from plain games played through the handlers, mutants of them that no play
// reaches (refused-*.txt, each a step past one of the reader's rules, which
// tests/records/SeedCorpusTest.cpp names), and a few history files.
// Usage: SeedCorpus tests/fuzz/corpus
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "Driving.h"
#include "play/GameConditions.h"
#include "records/History.h"
#include "records/RestoreSavedGame.h"
#include "records/SavedGame.h"
#include "records/SavedGameFile.h"
#include "rules/BoneYard.h"

using namespace zarvane;

namespace {

void Write(const std::string& path, const GameState& s) {
  std::ofstream(path, std::ios::binary) << WriteSavedGame(s.position, s.options, s.session.playerName);
}

// Each hand keeps its first domino; the others go back into the boneyard's
// empty slots, which no play does once the deal is over.
GameState BoneYardRefilled(GameState s) {
  int slot = 1;
  for (auto [hand, rows, score] :
       {std::tuple{&s.position.playerHand, s.position.playerHandRows, &s.position.playerScore},
        std::tuple{&s.position.computerHand, s.position.computerHandRows, &s.position.computerScore}}) {
    bool kept = false;
    for (int r = 1; r <= rows; ++r) {
      if ((*hand)(r, 1) == kEmptied) continue;
      if (!kept) {
        kept = true;
        continue;
      }
      while (s.position.boneYard(slot, 1) != kEmptied) ++slot;
      s.position.boneYard(slot, 1) = (*hand)(r, 1);
      s.position.boneYard(slot, 2) = (*hand)(r, 2);
      *score -= (*hand)(r, 1) + (*hand)(r, 2);
      (*hand)(r, 1) = (*hand)(r, 2) = kEmptied;
    }
  }
  return s;
}

// The mutants, from the first game: before the draw for who plays first,
// eighteen 6-6 in each hand, and both pass flags; in play, a boneyard refilled,
// and the computer's pass beside dominoes it could draw.
void WriteMutants(const std::string& saved, const GameState& start, const GameState& firstTurn,
                  const GameState& laterTurn) {
  GameState hands = start;
  hands.position.playerHandRows = hands.position.computerHandRows = kHandLimit;
  for (int r = 1; r <= kHandLimit; ++r) {
    hands.position.playerHand(r, 1) = hands.position.playerHand(r, 2) = hands.position.computerHand(r, 1) =
        hands.position.computerHand(r, 2) = 6;
  }
  Write(saved + "/refused-hands-before-the-draw.txt", hands);
  GameState bothPassed = start;
  bothPassed.position.playerPassed = bothPassed.position.computerPassed = true;
  Write(saved + "/refused-both-passed.txt", bothPassed);
  Write(saved + "/refused-boneyard-in-play.txt", BoneYardRefilled(firstTurn));
  GameState pass = laterTurn;
  pass.position.playerPassed = false;
  pass.position.computerPassed = true;
  Write(saved + "/refused-pass-beside-the-boneyard.txt", pass);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string corpus = argv[1];
  const char* names[] = {"mary", "john", "x"};
  int saved = 0;
  for (int seed = 1; seed <= 3; ++seed) {
    testing::FakeWorld w;
    std::mt19937 deal(static_cast<unsigned>(seed));
    for (int i = 0; i < 28; ++i) w.random.values.push_back(std::uniform_real_distribution<double>(0, 1)(deal));
    testing::StartWithName(w, names[seed - 1]);
    if (seed == 2) {
      ConditionBoxClicked(w.game, ConditionBox::WinnerStarts, true);
      ConditionBoxClicked(w.game, ConditionBox::GameHistory, true);
    }
    if (seed == 3) ConditionBoxClicked(w.game, ConditionBox::ExpertPlayer, true);
    // Games of the phases before play too: waiting for the draw, and the set
    // domino awaited from the player.
    std::ofstream(corpus + "/saved/start" + std::to_string(seed) + ".txt", std::ios::binary)
        << WriteSavedGame(w.game.position, w.game.options, w.game.session.playerName);
    const GameState start = w.game.record();
    std::optional<GameState> firstTurn, laterTurn;
    bool awaitedSaved = false, passSaved = false;
    for (int step = 0; step <= 150; ++step) {
      // The first domino that fits, else a draw, else a pass.
      testing::PlayerActs(w.game);
      // Some of every phase, and more of the long chains.
      const bool longChains = w.game.position.leftChainRows + w.game.position.rightChainRows > 18;
      const bool awaited = w.game.position.phase == kSetDominoAwaited && !awaitedSaved;
      if (awaited) {
        awaitedSaved = true;
        std::ofstream(corpus + "/saved/awaited" + std::to_string(seed) + ".txt", std::ios::binary)
            << WriteSavedGame(w.game.position, w.game.options, w.game.session.playerName);
      }
      if (step % 25 == 3 || (longChains && step % 5 == 0)) {
        std::ofstream(corpus + "/saved/game" + std::to_string(++saved) + ".txt", std::ios::binary)
            << WriteSavedGame(w.game.position, w.game.options, w.game.session.playerName);
      }
      // A pass, and a position for each mutant of play.
      if ((w.game.position.playerPassed || w.game.position.computerPassed) && !passSaved) {
        passSaved = true;
        Write(corpus + "/saved/passed" + std::to_string(seed) + ".txt", w.game.record());
      }
      if (w.game.position.phase == kPlayersTurn && !firstTurn) firstTurn = w.game.record();
      if (w.game.position.phase == kPlayersTurn && firstTurn && !laterTurn && BoneYardHoldsADomino(w.game.position) &&
          w.game.position.leftChainRows + w.game.position.rightChainRows > 3) {
        laterTurn = w.game.record();
      }
    }
    if (seed == 1 && firstTurn && laterTurn) WriteMutants(corpus + "/saved", start, *firstTurn, *laterTurn);
  }
  const std::vector<std::vector<HistoryRecord>> histories = {
      {{"12/13/2026", 3, 4}},
      {{"12/11/2026", 1, 0}, {"12/12/2026", 0, 2}, {"12/13/2026", 12, 7}},
      {{"1/2/2026", 100, 99}, {"13.12.2026", 0, 1}, {"2026-12-13", 5, 0}},
  };
  int history = 0;
  for (const auto& records : histories) {
    std::ofstream(corpus + "/history/Player" + std::to_string(++history) + ".tot", std::ios::binary)
        << WriteHistory(std::vector<HistoryLine>(records.begin(), records.end()));
  }
  return 0;
}
