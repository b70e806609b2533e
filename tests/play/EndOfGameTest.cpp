/*
 * Tests what happens when a game ends, by going out or by a block, and how the next game opens
 * afterwards. The EndOfGameTest fixture puts a chosen position onto a freshly dealt game. It takes
 * the named dominoes out of the boneyard, lays both arms, draws both hands, and sets scores from
 * the pips held along with the pass flags and claims. Each test makes the final move through the
 * click handlers, then checks the result window, win and loss counts, panels and the next opening.
 * During runs checks or clicks at chosen points of fake time, and TearDown fails any that never
 * ran.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Driving.h"
#include "FakePorts.h"
#include "GameMenus.h"
#include "play/DrawingAndPassing.h"
#include "play/EndOfGame.h"
#include "play/GameConditions.h"
#include "play/PlayersMove.h"
#include "screen/BusyPointers.h"
#include "screen/ChainDrawing.h"
#include "screen/Menus.h"
#include "screen/Pause.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"
#include "texts/Catalogue.h"

namespace zarvane {
namespace {

using namespace zarvane::testing;

struct Domino {
  int a, b;
};
// 7 is no pip of the set, so 7-7 marks a row whose domino has left the hand, matching the 7s
// written into emptied boneyard slots.
constexpr Domino kLaid{7, 7};  // a hand row whose domino was laid

// Laid rows count as zero. For PlayerAboutToGoOut the player's 0-1 gives 1, and the computer's
// 2-2, 3-4 and 5-6 give 4 + 7 + 11 = 22.
int Pips(const std::vector<Domino>& hand) {
  int sum = 0;
  for (Domino d : hand) sum += d.a == 7 ? 0 : d.a + d.b;
  return sum;
}

// A game in progress: the line of play, both hands and the pass flags. Every
// domino not named here lies in the boneyard slot the deal gave it.
struct Position {
  Domino set{5, 5};
  std::vector<Domino> left, right;  // laid outward from the set domino: touching pip, open pip
  std::vector<Domino> player, computer;
  bool playerPassed = false, computerPassed = false;
};

// A line whose ends are both 1 with all seven dominoes bearing a 1 laid: nobody
// can play on it. The other fourteen dominoes bear no 1.
const std::vector<Domino> kLeftToOne{{5, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 2}, {2, 0}, {0, 0}, {0, 1}};
// The set, eight left rows and five right rows make 14 dominoes; 3-1, 1-1, 1-2, 0-1, 5-1, 1-6 and
// 4-1 are the seven that bear a 1.
const std::vector<Domino> kRightToOne{{5, 1}, {1, 6}, {6, 6}, {6, 4}, {4, 1}};

// The same line one domino short: left end 0, right end 1.
std::vector<Domino> LeftToZero() { return {kLeftToOne.begin(), kLeftToOne.end() - 1}; }

// Row 3 holds the 0-1, which is why Play selects hand slot 3 for this ending.
Position PlayerAboutToGoOut() {
  // Rows 3 and up were laid first (each trimming the count), then rows 1 and 2;
  // the last domino, 0-1, fits the left end. Laying it wins although the hand
  // still counts three rows.
  return {{5, 5}, LeftToZero(), kRightToOne, {kLaid, kLaid, {0, 1}}, {{2, 2}, {3, 4}, {5, 6}}};
}

Position ComputerAboutToGoOut() {
  // The player lays 0-3 on the left end; the computer's last domino, 0-1, fits the right end.
  return {{5, 5}, LeftToZero(), kRightToOne, {{0, 3}, {2, 4}}, {kLaid, {0, 1}}};
}

// The boneyard is empty and the computer passed on its last turn.
Position Blocked(std::vector<Domino> player, std::vector<Domino> computer) {
  // Both ends stay 1, so the player's Can't Play completes the block and the game ends on the pip
  // counts.
  return {{5, 5}, kLeftToOne, kRightToOne, std::move(player), std::move(computer), false, true};
}

// The four hands hold 33, 59, 46 and 46 pips; for the first, 3 + 4 + 5 + 6 + 4 + 5 + 6 = 33. The
// pairs 33 with 59 and 46 with 46 each split the 14 dominoes the line leaves free, so every domino
// is in play once.
const std::vector<Domino> kHand33{{0, 3}, {0, 4}, {0, 5}, {0, 6}, {2, 2}, {2, 3}, {2, 4}};
const std::vector<Domino> kHand59{{2, 5}, {2, 6}, {3, 4}, {3, 6}, {4, 4}, {4, 5}, {5, 6}};
const std::vector<Domino> kHand46a{{5, 6}, {4, 5}, {3, 6}, {2, 6}, {0, 6}, {0, 3}};
const std::vector<Domino> kHand46b{{0, 4}, {0, 5}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {4, 4}};

const std::string kWhoPlaysFirst = text::WhoPlaysFirstPrompt("Mary");
const std::string kClickSevenFrom = text::ClickOnSevenFromTheBoneYard("Mary");
const std::string kClickSevenIn = text::ClickOnSevenInTheBoneYard("Mary");
const std::string kComputerWillDraw = text::ComputerWillDrawSevenAfterTheGame("Mary");
const std::string kComputerSelects = text::ComputerWillSelectSeven();

class EndOfGameTest : public ::testing::Test {
 protected:
  void SetUp() override { StartWithName(w, "mary"); }

  void TearDown() override { EXPECT_EQ(probesRun, probesScheduled) << "a check meant to run during a pause never ran"; }

  // Wraps the check so that running it is counted, letting TearDown report a check the game's
  // pauses never reached.
  void During(double t, std::function<void()> check) {
    ++probesScheduled;
    w.clock.After(t, [this, check = std::move(check)] {
      ++probesRun;
      check();
    });
  }

  void WinnerStarts() { ConditionBoxClicked(g, ConditionBox::WinnerStarts, true); }

  // Matches the domino in either orientation; 0 means no slot still holds it, which Take reports
  // as a domino named twice.
  int SlotHolding(Domino d) const {
    for (int k = 1; k <= 28; ++k) {
      const int x = g.position.boneYard(k, 1), y = g.position.boneYard(k, 2);
      if ((x == d.a && y == d.b) || (x == d.b && y == d.a)) return k;
    }
    return 0;
  }

  // Laid markers are skipped; a real domino's slot gets 7 in both columns and is repainted in the
  // boneyard's background colour.
  void Take(Domino d) {
    if (d.a == 7) return;
    const int k = SlotHolding(d);
    if (k == 0) {
      ADD_FAILURE() << d.a << "-" << d.b << " is in play twice";
      return;
    }
    g.position.boneYard(k, 1) = 7;
    g.position.boneYard(k, 2) = 7;
    FillBoneYardSlot(g, k, g.BoneYardPicture().BackColour());
  }

  // Starts from the open pip of row 1, which Arrange sets from the set domino, and checks each
  // domino's touching pip against it. Each new row stores its index, touching pip and open pip
  // before the placement routine for that arm is launched. The domino's open pip is then the next
  // one to match.
  void LayChain(const std::vector<Domino>& rows, bool left) {
    int open = left ? g.position.leftChain(1, 3) : g.position.rightChain(1, 3);
    for (Domino d : rows) {
      EXPECT_EQ(d.a, open) << "the line of play must match";
      auto& chain = left ? g.position.leftChain : g.position.rightChain;
      int& count = left ? g.position.leftChainRows : g.position.rightChainRows;
      ++count;
      chain(count, 1) = count;
      chain(count, 2) = d.a;
      chain(count, 3) = d.b;
      if (left) {
        Launch(g, PlaceOnLeftChain(g));
      } else {
        Launch(g, PlaceOnRightChain(g));
      }
      open = d.b;
    }
  }

  // Puts the position on the board of a freshly dealt game, as the routines
  // that open a saved game do, with the player to move.
  void Arrange(const Position& p, int playerClaim, int computerClaim) {
    // Every domino named anywhere in the position leaves the boneyard first, so the slots still
    // full hold only the undealt dominoes.
    Take(p.set);
    for (const auto* list : {&p.left, &p.right, &p.player, &p.computer}) {
      for (Domino d : *list) Take(d);
    }

    // The restoring flag is held only while the set domino and both arms are placed, and it is
    // cleared before the hands are drawn.
    g.screen.restoring = true;
    g.position.leftChainRows = 1;
    g.position.rightChainRows = 1;
    g.position.leftChain(1, 1) = 1;
    // Row 1 of each arm holds the set domino turned outward: the left arm opens on its a and the
    // right arm on its b, both 5 for the default 5-5.
    g.position.leftChain(1, 2) = p.set.b;
    g.position.leftChain(1, 3) = p.set.a;
    g.position.rightChain(1, 1) = 1;
    g.position.rightChain(1, 2) = p.set.a;
    g.position.rightChain(1, 3) = p.set.b;
    PlaceSetDomino(g);
    LayChain(p.left, true);
    LayChain(p.right, false);
    g.screen.restoring = false;

    // The row count includes laid markers, while only rows holding a real domino are drawn.
    g.position.playerHandRows = static_cast<int>(p.player.size());
    for (int row = 1; row <= g.position.playerHandRows; ++row) {
      g.position.playerHand(row, 1) = p.player[row - 1].a;
      g.position.playerHand(row, 2) = p.player[row - 1].b;
    }
    for (int row = 1; row <= g.position.playerHandRows; ++row) {
      if (p.player[row - 1].a != 7) DrawHandRow(g, row);
    }
    g.position.lastDrawArea = 0;

    g.position.computerHandRows = static_cast<int>(p.computer.size());
    for (int row = 1; row <= g.position.computerHandRows; ++row) {
      g.position.computerHand(row, 1) = p.computer[row - 1].a;
      g.position.computerHand(row, 2) = p.computer[row - 1].b;
      // The cursor follows the row being drawn and ends on the computer's last row.
      g.position.computerRowCursor = row;
      if (p.computer[row - 1].a != 7) DrawComputerBack(g, row);
    }

    g.position.playerScore = Pips(p.player);
    g.position.computerScore = Pips(p.computer);
    ShowPlayerScore(g);
    ShowComputerScore(g);
    g.position.playerPassed = p.playerPassed;
    g.position.computerPassed = p.computerPassed;
    g.position.playerHasSeven = true;
    g.position.computerHasSeven = true;
    // The higher claim marks the side that started this game, as the restart cases with 9 and 4
    // against 4 and 9 show.
    g.position.playerClaim = playerClaim;
    g.position.computerClaim = computerClaim;
    g.position.phase = kPlayersTurn;
    EnableGameMenus(g);
    ShowNormalPointers(g);
    // Clearing the history leaves only the messages of the move under test.
    w.main.messages.clear();
  }

  // A blocked game gives 28 here, a fresh deal 0, and a deal after the computer has drawn its
  // seven gives 7.
  int EmptiedSlots() const {
    int n = 0;
    for (int k = 1; k <= 28; ++k) n += BoneYardSlotFull(g.position, k) ? 0 : 1;
    return n;
  }

  // Samples two fixed points of the view area; both showing the background colour counts as a
  // cleared play field.
  bool PlayFieldCleared() {
    FakePictureArea& view = w.main.Area(PictureId::View);
    return *view.ColourAt(4500 + 5, 3500 + 5) == view.BackColour() &&
           *view.ColourAt(4500 + 155, 3650 + 155) == view.BackColour();
  }
  // Checks a point just inside the top-left corner of each of the first three hand slots.
  bool HandCleared() {
    FakePictureArea& hand = w.main.Area(PictureId::Players);
    for (int row = 1; row <= 3; ++row) {
      if (*hand.ColourAt(HandSlotLeft(row) + 5, g.screen.handRowTop + 5) != hand.BackColour()) return false;
    }
    return true;
  }

  int Count(const std::string& message) const {
    return static_cast<int>(std::count(w.main.messages.begin(), w.main.messages.end(), message));
  }

  FakeWorld w;
  Game& g = w.game;
  int probesScheduled = 0;
  int probesRun = 0;
};

enum class Trigger { PlayerOut, ComputerOut, BlockedPlayerLower, BlockedComputerLower, BlockedTie };

Position PositionFor(Trigger t) {
  switch (t) {
    case Trigger::PlayerOut: return PlayerAboutToGoOut();
    case Trigger::ComputerOut: return ComputerAboutToGoOut();
    case Trigger::BlockedPlayerLower: return Blocked(kHand33, kHand59);
    case Trigger::BlockedComputerLower: return Blocked(kHand59, kHand33);
    case Trigger::BlockedTie: return Blocked(kHand46a, kHand46b);
  }
  return {};
}

// The move that ends the game, made as the player makes it.
void Play(Game& g, Trigger t) {
  // PlayerOut lays row 3's 0-1 on the left end; ComputerOut lays 0-3 on the left end, after which
  // the computer goes out with 0-1 on the right. In the blocked positions the computer has already
  // passed, so the player's Can't Play is all that is needed.
  switch (t) {
    case Trigger::PlayerOut:
      ClickHandSlot(g, 3);
      ClickLeftEnd(g);
      break;
    case Trigger::ComputerOut:
      ClickHandSlot(g, 1);
      ClickLeftEnd(g);
      break;
    default: CantPlayClick(g);
  }
}

// What an ending must produce: which result window, its three texts, and how much the won and lost
// counts rise.
struct Ending {
  const char* name;
  Trigger trigger;
  ResultWindow window;
  std::string caption, line1, line2;
  int won, lost;
};

// A failing case prints its name, not its bytes.
void PrintTo(const Ending& c, std::ostream* os) { *os << c.name; }

// Blocked results report the lower total: 33 against 59 either way round, and 46 against 46 for
// the tie.
const Ending kEndings[] = {
    {"PlayerOut", Trigger::PlayerOut, ResultWindow::Winner, "W I N N E R", "", "", 1, 0},
    {"ComputerOut", Trigger::ComputerOut, ResultWindow::Loser, "You Lost", "", "", 0, 1},
    {"BlockedPlayerLower", Trigger::BlockedPlayerLower, ResultWindow::PlayerScoreWins, "Mary ...WINS...", "You Win",
     "With A Score of 33", 1, 0},
    {"BlockedComputerLower", Trigger::BlockedComputerLower, ResultWindow::ComputerScoreWins, "Sorry, Mary",
     "The Computer Wins", "With a Score of 33", 0, 1},
    {"BlockedTie", Trigger::BlockedTie, ResultWindow::PlayerScoreTies,
     "Mary, You and the Computer Tied with a Score of 46", "Sorry, Ties Don't Count", "", 0, 0},
};

// Each ending runs both with and without the WinnerStarts condition, giving ten cases.
class EndOfGameEndings : public EndOfGameTest, public ::testing::WithParamInterface<std::tuple<Ending, bool>> {};

TEST_P(EndOfGameEndings, CountsShowsTheResultAndLeavesTheNextOpeningReady) {
  const Ending& e = std::get<0>(GetParam());
  const bool winnerStarts = std::get<1>(GetParam());
  if (winnerStarts) WinnerStarts();
  const Position p = PositionFor(e.trigger);
  // The player started the ended game.
  Arrange(p, 9, 4);
  // A tie is the ending that raises neither count.
  const bool won = e.won == 1, lost = e.lost == 1, tied = !won && !lost;
  const bool blocked = e.trigger != Trigger::PlayerOut && e.trigger != Trigger::ComputerOut;
  if (blocked) {
    ASSERT_EQ(EmptiedSlots(), 28) << "a blocked game has an empty boneyard";
  }

  int windowsShown = 0;
  const double start = w.clock.totalWaited;
  // Runs while the result window is up. The game is already counted and the next deal laid out:
  // phase 0 with one player row when each side draws, phase 1 with no player row under
  // WinnerStarts.
  w.dialogs.whileResultShown = [&] {
    ++windowsShown;
    EXPECT_FALSE(w.main.shown) << "the main window is hidden behind the result";
    if (blocked) {
      EXPECT_DOUBLE_EQ(w.clock.totalWaited - start, 1.0) << "one second's pause before the result";
    }
    EXPECT_EQ(g.session.gamesWon, e.won);
    EXPECT_EQ(g.session.gamesLost, e.lost);
    // The deal for the next game is done, scores and all: the ended game's
    // totals reach the window as its texts (checked below), not through the record.
    EXPECT_EQ(EmptiedSlots(), 0);
    EXPECT_EQ(w.main.panels[0], "");
    EXPECT_EQ(w.main.panels[1], "");
    EXPECT_EQ(g.position.playerScore, 0);
    EXPECT_EQ(g.position.computerScore, 0);
    EXPECT_EQ(g.position.phase, winnerStarts ? 1 : 0);
    EXPECT_EQ(g.position.playerHandRows, winnerStarts ? 0 : 1);
    EXPECT_EQ(g.position.computerHandRows, 7);
    EXPECT_EQ(g.position.leftChainRows, 1);
    EXPECT_EQ(g.position.rightChainRows, 1);
    EXPECT_TRUE(PlayFieldCleared());
    EXPECT_TRUE(HandCleared());
  };
  Play(g, e.trigger);

  ASSERT_EQ(windowsShown, 1);
  ASSERT_EQ(w.dialogs.results.size(), 1u);
  // Each entry holds the window that was shown and the texts handed to it.
  const auto& [window, texts] = w.dialogs.results[0];
  EXPECT_EQ(window, e.window);
  EXPECT_EQ(texts.caption, e.caption);
  EXPECT_EQ(texts.line1, e.line1);
  EXPECT_EQ(texts.line2, e.line2);
  EXPECT_TRUE(w.main.shown);

  EXPECT_EQ(g.session.gamesWon, e.won);
  EXPECT_EQ(g.session.gamesLost, e.lost);
  // The day of play is taken when a game is counted, so that Quit needs no clock.
  EXPECT_EQ(g.session.dayOfPlay, tied ? "" : "13-Dec-2026");
  EXPECT_EQ(w.main.panels[2], won ? "Games Won=1" : "");
  EXPECT_EQ(w.main.panels[3], lost ? "Games Lost=1" : "");
  EXPECT_EQ(g.position.playerScore, 0);
  EXPECT_FALSE(g.position.playerPassed);
  EXPECT_FALSE(g.position.computerPassed);
  EXPECT_FALSE(g.position.playerHasSeven);
  EXPECT_EQ(w.main.playerPlayed, "");
  EXPECT_EQ(w.main.computerPlayed, "");
  EXPECT_FALSE(w.main.busy);
  // The computer's draw announcement is expected only under WinnerStarts and only for a loss on
  // score, not after ComputerOut.
  EXPECT_EQ(Count(kComputerWillDraw), winnerStarts && e.window == ResultWindow::ComputerScoreWins ? 1 : 0);

  // Without WinnerStarts the claims are left alone and the next game opens at the draw for who
  // plays first.
  if (!winnerStarts) {
    EXPECT_EQ(g.position.phase, 0);
    EXPECT_EQ(g.position.playerClaim, 9);
    EXPECT_EQ(g.position.computerClaim, 4);
    EXPECT_EQ(g.position.computerScore, 0);
    EXPECT_EQ(EmptiedSlots(), 0);
    EXPECT_EQ(w.main.message, kWhoPlaysFirst);
  } else if (won || tied) {
    EXPECT_EQ(g.position.phase, 1);
    // A win gives the start to the player with claims 5 and 3; a tie keeps 9 and 4, which still
    // favour the player, so the player draws seven first either way.
    EXPECT_EQ(g.position.playerClaim, won ? 5 : 9);
    EXPECT_EQ(g.position.computerClaim, won ? 3 : 4);
    EXPECT_EQ(g.position.computerScore, 0);
    EXPECT_EQ(EmptiedSlots(), 0);
    EXPECT_FALSE(g.position.computerHasSeven);
    EXPECT_EQ(w.main.message, kClickSevenFrom);
  } else {
    // The computer, now the starter, has drawn its seven.
    EXPECT_EQ(g.position.phase, 1);
    // A loss turns the claims to 3 and 5; the computer's seven drawn dominoes leave seven slots
    // emptied and give it a nonzero score.
    EXPECT_EQ(g.position.playerClaim, 3);
    EXPECT_EQ(g.position.computerClaim, 5);
    EXPECT_TRUE(g.position.computerHasSeven);
    EXPECT_EQ(EmptiedSlots(), 7);
    EXPECT_GT(g.position.computerScore, 0);
    EXPECT_EQ(w.main.message, kClickSevenIn);
  }

  // A tie leaves the menus usable at once; a win or a loss greys them until
  // the next set domino. (After the computer's own last domino its move
  // re-enables them itself, so that case is left to the move's tests.)
  if (tied) {
    EXPECT_TRUE(GameMenusEnabled(w.main));
  } else if (e.trigger != Trigger::ComputerOut) {
    EXPECT_TRUE(GameMenusGreyed(w.main));
  }
}

// Names each case by its ending and condition, as in PlayerOut_WinnerStarts.
INSTANTIATE_TEST_SUITE_P(EndOfGame, EndOfGameEndings,
                         ::testing::Combine(::testing::ValuesIn(kEndings), ::testing::Bool()), [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_WinnerStarts" : "_EachDraws");
                         });

// Four games run in one fixture: a tie, a win, a loss and a win. Each Arrange takes its dominoes
// from the deal the previous ending left, and each count panel stays empty until that count first
// moves.
TEST_F(EndOfGameTest, CountPanelsStayEmptyUntilTheFirstWinAndTheFirstLoss) {
  Arrange(Blocked(kHand46a, kHand46b), 9, 4);
  Play(g, Trigger::BlockedTie);
  EXPECT_EQ(w.main.panels[2], "");
  EXPECT_EQ(w.main.panels[3], "");

  Arrange(PlayerAboutToGoOut(), 9, 4);
  Play(g, Trigger::PlayerOut);
  EXPECT_EQ(w.main.panels[2], "Games Won=1");
  EXPECT_EQ(w.main.panels[3], "");

  Arrange(Blocked(kHand59, kHand33), 9, 4);
  Play(g, Trigger::BlockedComputerLower);
  EXPECT_EQ(w.main.panels[2], "Games Won=1");
  EXPECT_EQ(w.main.panels[3], "Games Lost=1");

  Arrange(Blocked(kHand33, kHand59), 9, 4);
  Play(g, Trigger::BlockedPlayerLower);
  EXPECT_EQ(w.main.panels[2], "Games Won=2");
  EXPECT_EQ(w.main.panels[3], "Games Lost=1");
  EXPECT_EQ(w.dialogs.results.size(), 4u);
}

// Claims 9 and 4 say the player started, and a loss on score under WinnerStarts passes the start
// to the computer. The probes are scheduled from inside the result window: at 0.9 s the computer
// has not drawn yet, and by 1.5 s its draw has begun with its own message.
TEST_F(EndOfGameTest, AfterALossTheWinningComputerDrawsOneSecondAfterTheWindowCloses) {
  WinnerStarts();
  Arrange(Blocked(kHand59, kHand33), 9, 4);
  w.dialogs.whileResultShown = [&] {
    During(0.9, [&] {
      EXPECT_TRUE(w.main.shown);
      EXPECT_EQ(g.position.phase, 1);
      EXPECT_FALSE(g.position.computerHasSeven);
      EXPECT_EQ(EmptiedSlots(), 0);
      EXPECT_EQ(w.main.message, kComputerWillDraw);
    });
    During(1.5, [&] {
      EXPECT_EQ(g.position.phase, 10);
      EXPECT_EQ(w.main.message, kComputerSelects);
    });
  };
  Play(g, Trigger::BlockedComputerLower);

  EXPECT_TRUE(g.position.computerHasSeven);
  EXPECT_EQ(g.position.phase, 1);
  EXPECT_EQ(w.main.message, kClickSevenIn);

  // The player's seven clicks complete the deal and the computer sets at once.
  for (int i = 0; i < 7; ++i) ClickBoneYardSlot(g, FirstFullSlot(g));
  EXPECT_EQ(g.position.playerHandRows, 7);
  // After the player's seven the deal is complete; the computer's set domino is the only row on
  // the line and the menus are usable again.
  EXPECT_EQ(g.position.phase, 3);
  EXPECT_EQ(g.position.leftChainRows, 1);
  EXPECT_NE(w.main.computerPlayed, "");
  EXPECT_TRUE(GameMenusEnabled(w.main));
}

TEST_F(EndOfGameTest, AfterATieInAGameTheComputerStartedItDrawsAtTheNextBoneYardClick) {
  WinnerStarts();
  // Claims 4 and 9 mark a game the computer started; the tie keeps them, so the computer starts
  // again but waits for a boneyard click instead of drawing after a pause.
  Arrange(Blocked(kHand46a, kHand46b), 4, 9);
  double waitedAtWindow = 0;
  w.dialogs.whileResultShown = [&] { waitedAtWindow = w.clock.totalWaited; };
  Play(g, Trigger::BlockedTie);

  EXPECT_DOUBLE_EQ(w.clock.totalWaited, waitedAtWindow) << "nothing is drawn without a click";
  EXPECT_EQ(g.position.phase, 1);
  EXPECT_EQ(g.position.playerClaim, 4);
  EXPECT_EQ(g.position.computerClaim, 9);
  EXPECT_EQ(w.main.message, kComputerWillDraw);
  EXPECT_FALSE(g.position.computerHasSeven);
  EXPECT_EQ(EmptiedSlots(), 0);
  EXPECT_TRUE(GameMenusEnabled(w.main));

  ClickBoneYardSlot(g, 10);
  EXPECT_TRUE(g.position.computerHasSeven);
  EXPECT_EQ(EmptiedSlots(), 7);
  EXPECT_EQ(g.position.playerHandRows, 0) << "that click was the computer's cue, not a draw for the player";
  EXPECT_EQ(w.main.message, kClickSevenIn);

  // Only the click after the computer's draw puts a domino in the player's hand.
  ClickBoneYardSlot(g, FirstFullSlot(g));
  EXPECT_EQ(g.position.playerHandRows, 1);
}

// Pass flags and hands for which the game is not over, checked by launching CheckEndOfGame
// directly.
struct GoesOn {
  const char* name;
  bool playerPassed, computerPassed;
  std::vector<Domino> player, computer;
};

// A failing case prints its name, not its bytes.
void PrintTo(const GoesOn& c, std::ostream* os) { *os << c.name; }

class EndOfGameGoesOn : public EndOfGameTest, public ::testing::WithParamInterface<GoesOn> {};

// The check must find no ending, leave the record and panels as they were, and only give back the
// menus and normal pointers the move had taken away.
TEST_P(EndOfGameGoesOn, OnlyTheMenusAndPointersChange) {
  const GoesOn& c = GetParam();
  Position p = Blocked(c.player, c.computer);
  p.playerPassed = c.playerPassed;
  p.computerPassed = c.computerPassed;
  Arrange(p, 9, 4);
  // As a move leaves them when it calls the test.
  DisableGameMenus(g);
  ShowBusyPointers(g);
  const GameState before = g.record();
  const auto panels = std::vector<std::string>(std::begin(w.main.panels), std::end(w.main.panels));

  Launch(g, CheckEndOfGame(g));

  EXPECT_EQ(g.record(), before);
  EXPECT_TRUE(GameMenusEnabled(w.main));
  EXPECT_FALSE(w.main.busy);
  EXPECT_TRUE(w.dialogs.results.empty());
  EXPECT_TRUE(w.main.shown);
  EXPECT_TRUE(w.main.messages.empty());
  EXPECT_EQ(std::vector<std::string>(std::begin(w.main.panels), std::end(w.main.panels)), panels);
  EXPECT_DOUBLE_EQ(w.clock.totalWaited, 0.0);
}

INSTANTIATE_TEST_SUITE_P(EndOfGame, EndOfGameGoesOn,
                         ::testing::Values(
                             // The computer has just passed; the player has not.
                             GoesOn{"ComputerPassed", false, true, kHand33, kHand59},
                             // The player passed on 0 and 1, then the computer laid its 0-1.
                             GoesOn{"PlayerPassed",
                                    true,
                                    false,
                                    {{2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 4}, {4, 5}, {5, 6}},
                                    {{0, 3}, {0, 4}, {0, 5}, {0, 6}, {2, 5}, {2, 6}, {3, 6}}},
                             GoesOn{"NeitherPassed", false, false, kHand46a, kHand46b}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndOfGameTest, TrimsThePlayersCountByOneRowOnly) {
  // Row 3 was laid earlier; row 4 has just been laid.
  Position p = PlayerAboutToGoOut();
  p.player = {{0, 3}, {2, 4}, kLaid, kLaid};
  Arrange(p, 9, 4);
  Launch(g, CheckEndOfGame(g));
  // Only row 4 is dropped, so 4 becomes 3 although row 3 is laid too; rows 1 and 2 still hold
  // dominoes, so no result is shown.
  EXPECT_EQ(g.position.playerHandRows, 3);
  EXPECT_TRUE(w.dialogs.results.empty());
}

// status, newPlae and newClae are the phase and claims expected after RestartTheGame;
// computerDraws says whether the computer opens by drawing its seven.
struct RestartCase {
  const char* name;
  bool winnerStarts;
  int playerClaim, computerClaim;
  int status, newPlae, newClae;
  bool computerDraws;
  std::string firstMessage;
};

// A failing case prints its name, not its bytes.
void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

class EndOfGameRestart : public EndOfGameTest, public ::testing::WithParamInterface<RestartCase> {};

// Restarts from a position one move before a win. Nothing is counted, and the next game opens as
// the case's condition and claims decide, with the menus greyed.
TEST_P(EndOfGameRestart, AbandonsTheGameAndOpensTheNext) {
  const RestartCase& c = GetParam();
  if (c.winnerStarts) WinnerStarts();
  Arrange(PlayerAboutToGoOut(), c.playerClaim, c.computerClaim);

  RestartTheGame(g);

  EXPECT_TRUE(w.main.shown);
  EXPECT_TRUE(w.dialogs.results.empty());
  EXPECT_EQ(g.session.gamesWon, 0);
  EXPECT_EQ(g.session.gamesLost, 0);
  EXPECT_EQ(g.position.phase, c.status);
  EXPECT_EQ(g.position.playerClaim, c.newPlae);
  EXPECT_EQ(g.position.computerClaim, c.newClae);
  // No player row is dealt when the starter is already decided.
  EXPECT_EQ(g.position.playerHandRows, c.winnerStarts && c.status == 1 ? 0 : 1);
  EXPECT_EQ(g.position.computerHandRows, 7);
  EXPECT_EQ(g.position.leftChainRows, 1);
  EXPECT_EQ(g.position.rightChainRows, 1);
  EXPECT_FALSE(g.position.playerHasSeven);
  EXPECT_EQ(g.position.computerHasSeven, c.computerDraws);
  EXPECT_EQ(EmptiedSlots(), c.computerDraws ? 7 : 0);
  EXPECT_EQ(g.position.playerScore, 0);
  EXPECT_EQ(w.main.panels[0], "");
  EXPECT_TRUE(PlayFieldCleared());
  EXPECT_TRUE(HandCleared());
  EXPECT_TRUE(GameMenusGreyed(w.main));
  ASSERT_FALSE(w.main.messages.empty());
  EXPECT_EQ(w.main.messages.front(), c.firstMessage);
  if (c.computerDraws) {
    EXPECT_DOUBLE_EQ(w.clock.totalWaited, 1.0 + 4.0) << "a second's pause, then the computer's draw";
    EXPECT_EQ(w.main.message, kClickSevenIn);
  } else {
    EXPECT_EQ(w.main.messages.size(), 1u);
    EXPECT_DOUBLE_EQ(w.clock.totalWaited, 0.0);
  }
}

// Under WinnerStarts, 9 and 4 restart with the player starting at 5 and 3, and 4 and 9 with the
// computer starting at 3 and 5.
INSTANTIATE_TEST_SUITE_P(
    EndOfGame, EndOfGameRestart,
    ::testing::Values(RestartCase{"EachDrawsReturnsToTheDraw", false, 9, 4, 0, 9, 4, false, kWhoPlaysFirst},
                      RestartCase{"WinnerStartsKeepsThePlayer", true, 9, 4, 1, 5, 3, false, kClickSevenFrom},
                      RestartCase{"WinnerStartsKeepsTheComputer", true, 4, 9, 1, 3, 5, true, kComputerWillDraw},
                      // Claims an opened saved game may hold: no side to keep.
                      RestartCase{"WinnerStartsWithEqualClaimsDraws", true, 6, 6, 0, 6, 6, false, kWhoPlaysFirst}),
    [](const auto& info) { return std::string(info.param.name); });

using EndOfGameGuards = EndOfGameTest;

TEST_F(EndOfGameGuards, ClicksDuringThePauseBeforeTheResultDoNotTouchTheFinishedGame) {
  Arrange(PlayerAboutToGoOut(), 9, 4);
  // Selects the 0-1 in row 3 now; the final ClickLeftEnd lays it, and that starts the blink and
  // the pause in which the probes run.
  ClickHandSlot(g, 3);
  const int full = FirstFullSlot(g);
  GameState atPause;
  std::size_t messagesAtPause = 0;
  // The blink of the laid domino takes a fraction of a second; the result's pause follows.
  During(0.5, [&] {
    ASSERT_EQ(g.position.phase, kPlayersTurn) << "still the phase of the last move";
    ASSERT_TRUE(w.dialogs.results.empty());
    atPause = g.record();
    messagesAtPause = w.main.messages.size();
  });
  // Tries a draw, a second selection and lay, and a pass while the game is over but its result is
  // not yet shown.
  During(0.6, [&] {
    ClickBoneYardSlot(g, full);
    ClickHandSlot(g, 3);
    ClickLeftEnd(g);
    CantPlayClick(g);
  });
  // Scheduled for the same moment after the clicks; the mouse positions are copied across first
  // because the clicks above record new ones.
  During(0.6, [&] {
    GameState now = g.record();
    now.boneYardMouseX = atPause.boneYardMouseX;
    now.boneYardMouseY = atPause.boneYardMouseY;
    now.handMouseX = atPause.handMouseX;
    now.handMouseY = atPause.handMouseY;
    now.playFieldMouseX = atPause.playFieldMouseX;
    now.playFieldMouseY = atPause.playFieldMouseY;
    EXPECT_EQ(now, atPause) << "no draw, no pass, no move";
    EXPECT_TRUE(BoneYardSlotFull(g.position, full));
    EXPECT_EQ(w.main.messages.size(), messagesAtPause);
  });
  ClickLeftEnd(g);

  EXPECT_EQ(w.dialogs.results.size(), 1u);
  EXPECT_EQ(g.session.gamesWon, 1);
  // The single result is the win from the real move, after which the next game opens at phase 0.
  EXPECT_EQ(g.position.phase, 0);
}

struct SecondPass {
  const char* name;
  bool computerPassedFirst;
  double at;  // inside the result's pause
};

// A failing case prints its name, not its bytes.
void PrintTo(const SecondPass& c, std::ostream* os) { *os << c.name; }

class EndOfGamePassGuard : public EndOfGameTest, public ::testing::WithParamInterface<SecondPass> {};

// The Can't Play inside the pause finds both pass flags set but must not count the game a second
// time.
TEST_P(EndOfGamePassGuard, CantPlayDuringThePauseBeforeTheResultEndsNothingMore) {
  const SecondPass& c = GetParam();
  Position p = Blocked(kHand33, kHand59);
  p.computerPassed = c.computerPassedFirst;
  Arrange(p, 9, 4);
  During(c.at, [&] {
    ASSERT_TRUE(w.dialogs.results.empty());
    ASSERT_EQ(g.position.phase, kPlayersTurn);
    ASSERT_TRUE(g.position.playerPassed && g.position.computerPassed) << "the game is already blocked";
    CantPlayClick(g);
  });

  CantPlayClick(g);

  EXPECT_EQ(w.dialogs.results.size(), 1u);
  EXPECT_EQ(g.session.gamesWon, 1);
  EXPECT_EQ(g.position.phase, 0);
}

INSTANTIATE_TEST_SUITE_P(EndOfGame, EndOfGamePassGuard,
                         ::testing::Values(SecondPass{"PlayerPassesAfterTheComputer", true, 0.5},
                                           // The computer thinks for a second, passes, and the result's pause follows.
                                           SecondPass{"ComputerPassesAfterThePlayer", false, 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

class EndOfGameDrawGuard : public EndOfGameTest, public ::testing::WithParamInterface<bool> {};

// Under WinnerStarts with the computer to start, a boneyard click in the pause before its draw
// must neither draw for the player nor start a second draw. One case reaches the pause through a
// loss on score, the other through RestartTheGame with claims 4 and 9.
TEST_P(EndOfGameDrawGuard, BoneYardClickBeforeTheComputersDrawStartsNoSecondDraw) {
  const bool afterALoss = GetParam();
  WinnerStarts();
  auto clickDuringThePause = [&] {
    During(0.5, [&] {
      ASSERT_EQ(g.position.phase, 1);
      ASSERT_FALSE(g.position.computerHasSeven);
      // Slot 1 is full in the fresh deal, so this click would draw if it were accepted.
      ClickBoneYardSlot(g, 1);
    });
    During(0.5, [&] {
      EXPECT_EQ(EmptiedSlots(), 0);
      EXPECT_EQ(g.position.playerHandRows, 0);
    });
  };
  if (afterALoss) {
    Arrange(Blocked(kHand59, kHand33), 9, 4);
    w.dialogs.whileResultShown = clickDuringThePause;
    Play(g, Trigger::BlockedComputerLower);
  } else {
    Arrange(PlayerAboutToGoOut(), 4, 9);
    clickDuringThePause();
    RestartTheGame(g);
  }

  // One selection message and seven emptied slots show the computer drew exactly once.
  EXPECT_EQ(Count(kComputerSelects), 1);
  EXPECT_EQ(EmptiedSlots(), 7);
  EXPECT_TRUE(g.position.computerHasSeven);
  EXPECT_EQ(g.position.playerHandRows, 0);
  EXPECT_EQ(g.position.phase, 1);
  EXPECT_EQ(w.main.message, kClickSevenIn);
}

INSTANTIATE_TEST_SUITE_P(EndOfGame, EndOfGameDrawGuard, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AfterALoss" : "Restart"); });

}  // namespace
}  // namespace zarvane
