// Writes the fuzzers' seed corpus with the game's own writers: saved games taken
// from plain games played through the handlers, and a few history files.
// Usage: SeedCorpus tests/fuzz/corpus
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Driving.h"
#include "play/GameConditions.h"
#include "records/History.h"
#include "records/RestoreSavedGame.h"
#include "records/SavedGame.h"
#include "records/SavedGameFile.h"

using namespace zarvane;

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
        << WriteSavedGame(w.game.record());
    bool awaitedSaved = false;
    for (int step = 0; step <= 150; ++step) {
      // The first domino that fits, else a draw, else a pass.
      testing::PlayerActs(w.game);
      // Some of every phase, and more of the long chains.
      const bool longChains = w.game.leftChainRows + w.game.rightChainRows > 18;
      const bool awaited = w.game.phase == kSetDominoAwaited && !awaitedSaved;
      if (awaited) {
        awaitedSaved = true;
        std::ofstream(corpus + "/saved/awaited" + std::to_string(seed) + ".txt", std::ios::binary)
            << WriteSavedGame(w.game.record());
      }
      if (step % 25 == 3 || (longChains && step % 5 == 0)) {
        std::ofstream(corpus + "/saved/game" + std::to_string(++saved) + ".txt", std::ios::binary)
            << WriteSavedGame(w.game.record());
      }
    }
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
