#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ChainGrowing.h"
#include "FakePorts.h"
#include "play/PlayersMove.h"
#include "rules/ChainLayout.h"
#include "rules/Chains.h"
#include "screen/MouseMoves.h"
#include "screen/SlotRows.h"
#include "screen/WindowLayout.h"

namespace zarvane {
namespace {

using testing::Attach;
using testing::AttachPoint;
using testing::FakeMainWindow;
using testing::FakeWorld;
using testing::LayOnChain;
using testing::LaySetDomino;
using testing::Rectangle;
using testing::RowRectangle;

// The base line is fixed: its doubles reach down to y 4100 whatever the
// field's height (4030 with the fake's metrics), so rows 1 to 7 are held to
// that edge and every other row to the field itself.
constexpr int kBaseLineLowestEdge = 4100;

struct Field {
  double width, height;
};

Field FakeField() {
  const MainLayout layout = ComputeMainLayout(FakeMainWindow{}.metrics);
  return {layout.viewScaleWidth, layout.viewScaleHeight};
}

bool Overlap(const Rectangle& a, const Rectangle& b) {
  return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

// Two rectangles share a stretch of edge, not just a corner.
bool Touch(const Rectangle& a, const Rectangle& b) {
  if (a[2] == b[0] || b[2] == a[0]) return std::min(a[3], b[3]) > std::max(a[1], b[1]);
  if (a[3] == b[1] || b[3] == a[1]) return std::min(a[2], b[2]) > std::max(a[0], b[0]);
  return false;
}

bool Horizontal(const Rectangle& r) { return r[2] - r[0] == 600; }

// Where the attach point must be once `row` is the chain's end domino, read
// off that domino's rectangle: the outer edge on the lines, the column's left
// edge and the domino's top in the column, the strip's left edge and the
// domino's bottom at the turn down.
AttachPoint ExpectedAttach(Chain chain, int row, const Rectangle& r) {
  const bool right = chain == Chain::Right;
  const double lineY = Horizontal(r) ? r[1] : r[1] + 150;  // a double stands 150 above the line
  if (row <= 7) return {double(right ? r[2] : r[0]), 3650};
  if (row <= 12) return {double(Horizontal(r) ? r[0] + 150 : r[0]), double(r[1])};
  if (row <= 24) return {double(right ? r[0] : r[2]), lineY};
  if (row == 25) return {double(right ? r[0] : r[2] - 300), double(r[3])};
  return {double(right ? r[2] : r[0]), lineY};
}

struct Domino {
  int a, b;
};

// A line of play as a real game leaves it: the set domino held as (a, b) and
// each chain's rows as (touching, open), in the order the game lays them.
struct LineOfPlay {
  Domino set;
  std::vector<std::pair<Chain, Domino>> moves;
};

int DominoIndex(int a, int b) {
  if (a > b) std::swap(a, b);
  return a * 7 - a * (a - 1) / 2 + (b - a);  // 0..27 over the double-six set
}

// A random closed trail through all 28 dominoes (every value has even degree,
// so one exists), found by Hierholzer's walk with shuffled choices.
std::vector<int> RandomCircuit(std::mt19937& rng) {
  std::vector<std::vector<int>> open(7);  // partner values not yet walked
  for (int a = 0; a <= 6; ++a) {
    for (int b = a; b <= 6; ++b) {
      open[a].push_back(b);
      if (a != b) open[b].push_back(a);
    }
  }
  for (auto& partners : open) std::shuffle(partners.begin(), partners.end(), rng);
  std::vector<bool> used(28, false);
  std::vector<int> stack{static_cast<int>(rng() % 7)}, circuit;
  while (!stack.empty()) {
    const int v = stack.back();
    while (!open[v].empty() && used[DominoIndex(v, open[v].back())]) open[v].pop_back();
    if (open[v].empty()) {
      circuit.push_back(v);
      stack.pop_back();
    } else {
      const int w = open[v].back();
      used[DominoIndex(v, w)] = true;
      stack.push_back(w);
    }
  }
  return circuit;  // 29 values: the 28 dominoes as consecutive pairs
}

// A stretch of a circuit split at the set domino; `side` forces a single
// chain (0 both, 1 all left, 2 all right).
LineOfPlay FromCircuit(std::mt19937& rng, int length, int side) {
  const std::vector<int> circuit = RandomCircuit(rng);
  const int start = static_cast<int>(rng() % static_cast<unsigned>(29 - length));
  std::vector<int> values(circuit.begin() + start, circuit.begin() + start + length + 1);
  int s = static_cast<int>(rng() % static_cast<unsigned>(length));  // the set domino's place
  if (side == 1) s = length - 1;
  if (side == 2) s = 0;

  LineOfPlay line{{values[s], values[s + 1]}, {}};
  std::vector<Chain> order;
  for (int i = 0; i < s; ++i) order.push_back(Chain::Left);
  for (int i = s + 1; i < length; ++i) order.push_back(Chain::Right);
  std::shuffle(order.begin(), order.end(), rng);
  int left = s, right = s + 1;
  for (Chain c : order) {
    if (c == Chain::Left) {
      line.moves.push_back({c, {values[left], values[left - 1]}});
      --left;
    } else {
      line.moves.push_back({c, {values[right], values[right + 1]}});
      ++right;
    }
  }
  return line;
}

// How a grown line treats doubles: as they come, whenever one fits, or early
// in each chain only (which pushes the column and the top line furthest out).
enum class Doubles { AsTheyCome, WheneverOneFits, EarlyOnly };

// Grows both chains a domino at a time the way play does, until the target
// or a block.
LineOfPlay ByGrowing(std::mt19937& rng, int target, Doubles doubles) {
  std::vector<bool> used(28, false);
  std::uniform_int_distribution<int> pip(0, 6);
  std::uniform_real_distribution<double> coin(0, 1);
  LineOfPlay line{{pip(rng), pip(rng)}, {}};
  used[DominoIndex(line.set.a, line.set.b)] = true;
  int leftOpen = line.set.a, rightOpen = line.set.b;
  int leftRows = 1, rightRows = 1;
  for (int laid = 1; laid < target;) {
    const Chain c = coin(rng) < 0.5 ? Chain::Left : Chain::Right;
    int& open = c == Chain::Left ? leftOpen : rightOpen;
    int& rows = c == Chain::Left ? leftRows : rightRows;
    std::vector<int> fits;
    for (int v = 0; v <= 6; ++v) {
      if (!used[DominoIndex(open, v)]) fits.push_back(v);
    }
    if (fits.empty()) {
      const int other = c == Chain::Left ? rightOpen : leftOpen;
      bool otherFits = false;
      for (int v = 0; v <= 6; ++v) otherFits = otherFits || !used[DominoIndex(other, v)];
      if (!otherFits) break;
      continue;
    }
    const bool doubleFits = !used[DominoIndex(open, open)];
    int next = fits[rng() % fits.size()];
    if (doubleFits && (doubles == Doubles::WheneverOneFits || (doubles == Doubles::EarlyOnly && rows < 8))) {
      next = open;
    } else if (doubles == Doubles::EarlyOnly && next == open && fits.size() > 1) {
      next = fits[0] == open ? fits[1] : fits[0];
    }
    used[DominoIndex(open, next)] = true;
    line.moves.push_back({c, {open, next}});
    open = next;
    ++rows;
    ++laid;
  }
  return line;
}

// Lays a line of play through the game and checks the layout after every move.
void LayAndCheck(FakeWorld& w, const LineOfPlay& line, const Field& field, const std::string& label) {
  Game& g = w.game;
  g.position.leftChain.Fill(0);
  g.position.rightChain.Fill(0);
  LaySetDomino(g, line.set.a, line.set.b);

  auto checkEnd = [&](Chain chain) {
    const int row = chain == Chain::Left ? g.position.leftChainRows : g.position.rightChainRows;
    const Rectangle r = RowRectangle(g, chain, row);
    const bool upright = r[2] - r[0] == 300 && r[3] - r[1] == 600;
    const bool lying = r[2] - r[0] == 600 && r[3] - r[1] == 300;
    EXPECT_TRUE(upright || lying) << label << ": end row " << row << " has no domino's rectangle";
    EXPECT_EQ(Attach(g, chain), ExpectedAttach(chain, row, r)) << label << ": attach point after row " << row;
  };
  checkEnd(Chain::Left);
  checkEnd(Chain::Right);
  for (const auto& [chain, d] : line.moves) {
    LayOnChain(g, chain, d.a, d.b);
    checkEnd(chain);
    if (::testing::Test::HasFailure()) return;
  }

  struct Laid {
    Chain chain;
    int row;
    Rectangle rect;
  };
  std::vector<Laid> laid{{Chain::Left, 1, RowRectangle(g, Chain::Left, 1)}};
  for (Chain chain : {Chain::Left, Chain::Right}) {
    const int count = chain == Chain::Left ? g.position.leftChainRows : g.position.rightChainRows;
    for (int row = 2; row <= count; ++row) {
      const Rectangle r = RowRectangle(g, chain, row);
      EXPECT_TRUE(Touch(r, RowRectangle(g, chain, row - 1)))
          << label << ": " << (chain == Chain::Left ? "left" : "right") << " row " << row << " is apart from row "
          << row - 1;
      laid.push_back({chain, row, r});
    }
  }
  for (std::size_t i = 0; i < laid.size(); ++i) {
    const Laid& d = laid[i];
    const double lowest = d.row <= 7 ? kBaseLineLowestEdge : field.height;
    EXPECT_TRUE(d.rect[0] >= 0 && d.rect[1] >= 0 && d.rect[2] <= field.width && d.rect[3] <= lowest)
        << label << ": " << (d.chain == Chain::Left ? "left" : "right") << " row " << d.row << " leaves the field";
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(Overlap(d.rect, laid[j].rect))
          << label << ": " << (d.chain == Chain::Left ? "left" : "right") << " row " << d.row << " overlaps "
          << (laid[j].chain == Chain::Left ? "left" : "right") << " row " << laid[j].row;
    }
  }
}

TEST(ChainLayoutProperty, RandomGamesLayEveryDominoInTheFieldApartFromTheOthers) {
  const Field field = FakeField();
  std::mt19937 rng(20260613);
  FakeWorld w;
  w.main.Area(PictureId::View).keepOps = false;
  int longest = 0, doublesSeen = 0;
  for (int n = 0; n < 4000 && !HasFailure(); ++n) {
    LineOfPlay line;
    if (n % 2 == 0) {
      // Lines up to the whole set, a quarter of them on one chain alone.
      const int length = 1 + static_cast<int>(rng() % 28);
      line = FromCircuit(rng, n % 8 == 0 ? 28 : length, n % 4 == 0 ? 1 + static_cast<int>(rng() % 2) : 0);
    } else {
      line = ByGrowing(rng, 29, static_cast<Doubles>((n / 2) % 3));
    }
    std::ostringstream label;
    label << "line " << n << " (set " << line.set.a << "-" << line.set.b << ", " << line.moves.size() << " moves)";
    LayAndCheck(w, line, field, label.str());
    longest = std::max({longest, w.game.position.leftChainRows, w.game.position.rightChainRows});
    for (const auto& move : line.moves) doublesSeen += move.second.a == move.second.b;
  }
  EXPECT_EQ(longest, 28) << "the lines reached a chain of the whole set";
  EXPECT_GT(doublesSeen, 0);
}

// Every way doubles can fall along one chain (never two in a row, at most
// seven in all), row by row from each set domino, through the layout rule
// alone: an over-approximation of what games can do, so the extremes show.
TEST(ChainLayoutProperty, EveryRunOfDoublesStaysInTheFieldAndClearOfItself) {
  const Field field = FakeField();
  struct Walk {
    Chain chain;
    Field field;
    std::vector<Rectangle> rects;
    std::vector<bool> doubles;
    long failures = 0;
    std::string first;

    void Fail(const std::string& what) {
      if (failures++ == 0) {
        std::ostringstream s;
        s << (chain == Chain::Left ? "left" : "right") << " row " << rects.size() + 1 << " " << what << " after";
        for (bool d : doubles) s << (d ? " d" : " .");
        first = s.str();
      }
    }

    void Extend(int doublesLeft, double x, double y) {
      const int row = static_cast<int>(rects.size()) + 1;
      if (row > kSetSize) return;
      for (bool isDouble : {false, true}) {
        if (isDouble && (doubles.back() || doublesLeft == 0)) continue;
        const auto p = LayOutChainRow(chain, row, isDouble, doubles.back(), x, y);
        if (!p) {
          Fail("has no place");
          continue;
        }
        const Rectangle r{int(p->x1), int(p->y1), int(p->x2), int(p->y2)};
        const double lowest = row <= 7 ? kBaseLineLowestEdge : field.height;
        if (r[0] < 0 || r[1] < 0 || r[2] > field.width || r[3] > lowest) Fail("leaves the field");
        if (!Touch(r, rects.back())) Fail("is apart from the row before");
        for (const Rectangle& earlier : rects) {
          if (Overlap(r, earlier)) Fail("overlaps an earlier row");
        }
        rects.push_back(r);
        doubles.push_back(isDouble);
        Extend(doublesLeft - isDouble, p->newX, p->newY);
        rects.pop_back();
        doubles.pop_back();
      }
    }
  };

  for (Chain chain : {Chain::Left, Chain::Right}) {
    for (bool setDouble : {false, true}) {
      Walk walk{chain, field, {}, {setDouble}, 0, {}};
      walk.rects.push_back(setDouble ? Rectangle{4500, 3500, 4800, 4100} : Rectangle{4500, 3650, 5100, 3950});
      const double x = chain == Chain::Left ? 4500 : (setDouble ? 4800 : 5100);
      walk.Extend(setDouble ? 6 : 7, x, 3650);
      EXPECT_EQ(walk.failures, 0) << walk.first;
    }
  }
}

// The player finds a chain's end only through its rectangle, so an end past
// the old tables (right row 21 on, left row 25 on) must take a click.
class LongChainEnd : public ::testing::TestWithParam<std::pair<Chain, int>> {};

std::string EndName(const ::testing::TestParamInfo<std::pair<Chain, int>>& info) {
  return std::string(info.param.first == Chain::Left ? "left" : "right") + "_row_" + std::to_string(info.param.second);
}

TEST_P(LongChainEnd, TakesThePlayersDomino) {
  const auto [chain, rows] = GetParam();
  FakeWorld w;
  Game& g = w.game;
  g.session.playerName = "mary";
  LaySetDomino(g, 3, 5);
  for (int row = 2; row <= rows; ++row) {
    const int touching = testing::OpenEnd(g, chain);
    LayOnChain(g, chain, touching, (touching + 1) % 7);
  }
  const int open = testing::OpenEnd(g, chain);
  const int other = testing::OpenEnd(g, chain == Chain::Left ? Chain::Right : Chain::Left);
  const int played = (open + 1) % 7;
  // The computer can neither lay nor draw, so the turn comes straight back.
  int unplayable = 0;
  while (unplayable == other || unplayable == played) ++unplayable;
  g.position.boneYard.Fill(kEmptied);
  g.position.computerHandRows = 1;
  g.position.computerHand(1, 1) = unplayable;
  g.position.computerHand(1, 2) = unplayable;
  g.position.playerHandRows = 2;
  g.position.playerHand(1, 1) = played;
  g.position.playerHand(1, 2) = open;
  g.position.playerHand(2, 1) = unplayable;
  g.position.playerHand(2, 2) = unplayable;
  g.position.phase = kPlayersTurn;
  g.screen.selectedHandRow = 1;
  g.screen.selectedHandX = HandSlotLeft(1);

  const Rectangle end = RowRectangle(g, chain, rows);
  PlayFieldMouseMove(g, (end[0] + end[2]) / 2.0, (end[1] + end[3]) / 2.0);
  PlayFieldClick(g);

  EXPECT_EQ(chain == Chain::Left ? g.position.leftChainRows : g.position.rightChainRows, rows + 1);
  EXPECT_EQ(ChainRows(g.position, chain)(rows + 1, 2), open);
  const Rectangle laid = RowRectangle(g, chain, rows + 1);
  EXPECT_TRUE(Touch(laid, end));
  EXPECT_EQ(g.position.phase, kPlayersTurn);
}

INSTANTIATE_TEST_SUITE_P(PastTheOldTables, LongChainEnd,
                         ::testing::Values(std::pair{Chain::Right, 21}, std::pair{Chain::Right, 25},
                                           std::pair{Chain::Right, 27}, std::pair{Chain::Left, 25},
                                           std::pair{Chain::Left, 27}),
                         EndName);

}  // namespace
}  // namespace zarvane
