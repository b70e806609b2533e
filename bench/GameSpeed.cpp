// How fast the game itself plays: whole games through the handlers on the fake
// ports keeping nothing, where paints are dropped and pauses cost nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Driving.h"
#include "FakePorts.h"
#include "Verdict.h"
#include "screen/SlotRows.h"

namespace zarvane::bench {
namespace {

using testing::FakeWorld;
using testing::Keeping;
using testing::PlayerActs;
using testing::StartWithName;

// The fakes keeping nothing, with the clock's start picked by the seed: the
// game's start-up seeds its random source from the clock.
struct World : FakeWorld {
  explicit World(unsigned seed) : FakeWorld(Keeping::Nothing) { clock.now = 10 * 3600.0 + seed * 0.01; }
};

// No sensible game needs this many clicks; more means the driver is stuck.
constexpr long kMostActionsPerGame = 2000;

bool PlayOneGame(World& w) {
  const long target = w.dialogs.resultsShown + 1;
  for (long actions = 0; w.dialogs.resultsShown < target; ++actions) {
    if (actions > kMostActionsPerGame) return false;
    PlayerActs(w.game);
  }
  return true;
}

// Games one after another in one session, as a player plays them.
void WholeGames(benchmark::State& state) {
  World w(1);
  StartWithName(w.game, "bench");
  for (auto _ : state) {
    if (!PlayOneGame(w)) {
      state.SkipWithError("a game did not end");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(WholeGames)->Repetitions(9)->MinTime(0.3);

// Moves of one game: dominoes laid on the line of play and dominoes drawn
// after the deal. Read at each pause, the last of which comes before the board
// is cleared.
struct MoveCount {
  int laid = 0;
  int fullSlots = 0;
  int moves() const { return laid + (kSetSize - 14 - fullSlots); }
};

// Games picked by their number of moves, each replayed from the same record
// just after the name was typed, with the random source seeded per game.
struct GamesByLength {
  GameState start;
  std::map<int, std::vector<unsigned>> seedsByMoves;
};

GamesByLength& Lengths() {
  static GamesByLength lengths;
  return lengths;
}

void StartGame(World& w, const GameState& start, unsigned seed) {
  w.game.record() = start;
  w.random.Seed(seed);
}

void FindGamesByLength(unsigned seeds) {
  World w(2);
  StartWithName(w.game, "bench");
  GamesByLength& lengths = Lengths();
  lengths.start = w.game.record();
  MoveCount count;
  w.clock.onProcessEvents = [&] {
    const Game& g = w.game;
    if (g.position.phase != kPlayersTurn && g.position.phase != kComputersTurn) return;
    count.laid = g.position.leftChainRows + g.position.rightChainRows - 1;
    count.fullSlots = 0;
    for (int k = 1; k <= kSetSize; ++k) count.fullSlots += BoneYardSlotFull(g.position, k) ? 1 : 0;
  };
  for (unsigned seed = 1; seed <= seeds; ++seed) {
    StartGame(w, lengths.start, seed);
    count = {};
    if (PlayOneGame(w)) lengths.seedsByMoves[count.moves()].push_back(seed);
  }
}

void GamesOfLength(benchmark::State& state) {
  const int moves = static_cast<int>(state.range(0));
  const std::vector<unsigned>& seeds = Lengths().seedsByMoves.at(moves);
  World w(2);
  StartWithName(w.game, "bench");
  std::size_t next = 0;
  for (auto _ : state) {
    StartGame(w, Lengths().start, seeds[next]);
    next = (next + 1) % seeds.size();
    if (!PlayOneGame(w)) {
      state.SkipWithError("a game did not end");
      break;
    }
  }
  state.SetComplexityN(moves);
  state.SetItemsProcessed(state.iterations());
  state.counters["moves"] = moves;
}

// Lengths spread over the range that plenty of games reach.
std::vector<int> ChosenLengths() {
  std::vector<int> common;
  for (const auto& [moves, seeds] : Lengths().seedsByMoves) {
    if (seeds.size() >= 30 && moves > 0) common.push_back(moves);
  }
  if (common.size() <= 6) return common;
  std::vector<int> chosen;
  for (int i = 0; i < 6; ++i) chosen.push_back(common[i * (common.size() - 1) / 5]);
  return chosen;
}

class CapturingReporter : public benchmark::ConsoleReporter {
 public:
  // Plain text: the output also goes to a log.
  CapturingReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) captured.push_back(run);
      if (run.error_occurred) failed = true;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::vector<Run> captured;
  bool failed = false;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// CPU seconds per game, median over the repetitions, by benchmark name.
std::map<std::string, std::vector<double>> SecondsPerGame(const std::vector<benchmark::BenchmarkReporter::Run>& runs) {
  std::map<std::string, std::vector<double>> byName;
  for (const auto& run : runs) {
    byName[run.run_name.args.empty() ? run.run_name.function_name
                                     : run.run_name.function_name + "/" + run.run_name.args]
        .push_back(run.cpu_accumulated_time / static_cast<double>(run.iterations));
  }
  return byName;
}

}  // namespace
}  // namespace zarvane::bench

int main(int argc, char** argv) {
  using namespace zarvane::bench;
  // For a profiler: --play N plays N games in one session and stops, so that
  // a count of instructions divides by a known number of games.
  if (argc == 3 && std::string(argv[1]) == "--play") {
    World w(1);
    StartWithName(w.game, "bench");
    const long games = std::stol(argv[2]);
    for (long i = 0; i < games; ++i) {
      if (!PlayOneGame(w)) return 1;
    }
    std::printf("%ld games played\n", games);
    return 0;
  }
  benchmark::Initialize(&argc, argv);

  FindGamesByLength(20000);
  const std::vector<int> lengths = ChosenLengths();
  auto* family = benchmark::RegisterBenchmark("GamesOfLength", GamesOfLength);
  for (int moves : lengths) family->Arg(moves);
  family->Repetitions(3)->MinTime(0.2)->Complexity(benchmark::oAuto);

  CapturingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (reporter.failed) return 1;

  const auto seconds = SecondsPerGame(reporter.captured);
  if (seconds.count("WholeGames")) {
    const double perGame = Median(seconds.at("WholeGames"));
    const double gamesPerSecond = 1 / perGame;
    std::printf("\n");
    // An absolute figure that swings with the machine's load: shown, not judged.
    PrintInformation("game speed: whole games per second, one core", Format("%.0f games/s", gamesPerSecond), "(none)",
                     "");
    const auto& all = seconds.at("WholeGames");
    std::printf("  %.2f us CPU per game, median of %zu runs (fastest %.2f us, slowest %.2f us)\n", perGame * 1e6,
                all.size(), *std::min_element(all.begin(), all.end()) * 1e6,
                *std::max_element(all.begin(), all.end()) * 1e6);
  }

  // Cost against moves: time per move at each length, and the exponent k of
  // time ~ moves^k from a least-squares line through log time against log moves.
  std::vector<double> logMoves, logTime;
  std::printf("  moves  games-seen  us/game  ns/move\n");
  for (int moves : lengths) {
    const std::string name = "GamesOfLength/" + std::to_string(moves);
    if (!seconds.count(name)) continue;
    const double perGame = Median(seconds.at(name));
    std::printf("  %5d  %10zu  %7.2f  %7.1f\n", moves, Lengths().seedsByMoves.at(moves).size(), perGame * 1e6,
                perGame * 1e9 / moves);
    logMoves.push_back(std::log(moves));
    logTime.push_back(std::log(perGame));
  }
  if (logMoves.size() >= 3) {
    const double n = static_cast<double>(logMoves.size());
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = 0; i < logMoves.size(); ++i) {
      sx += logMoves[i];
      sy += logTime[i];
      sxx += logMoves[i] * logMoves[i];
      sxy += logMoves[i] * logTime[i];
    }
    const double exponent = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    PrintVerdict("game speed: growth of cost per game with its moves (time ~ moves^k)", Format("k = %.2f", exponent),
                 "k = 1 (proportional)", "", "k <= 1", exponent <= 1.0);
  }
  return 0;
}
