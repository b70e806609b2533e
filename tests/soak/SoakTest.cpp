#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>

#include "Driving.h"
#include "play/BoneYardClick.h"
#include "play/DrawingAndPassing.h"
#include "play/EndOfGame.h"
#include "play/GameConditions.h"
#include "screen/MouseMoves.h"
#include "screen/SlotRows.h"

// Plays many seeded games through the handlers alone, with random clicks on the
// hand, the chain ends, the boneyard, Can't Play and the menus, plus clicks that
// arrive in the middle of the game's pauses, checks the game's invariants after
// every event, and that the games went as recorded (the digests below).

namespace zarvane {
namespace {

using testing::FakeWorld;

// The digests of the run below: of the record after every event, and of the
// record as each result window opens. A rearrangement of the code keeps both. A
// change of how games go changes them, and the values here with it, in the same
// commit, whose message says why the games now go otherwise.
constexpr std::uint64_t kEveryStateDigest = 0x78b2b5e6747237e1ULL;
constexpr std::uint64_t kFinalStatesDigest = 0xb3ce6423557db23cULL;

// Random numbers that are the same on every build: the engine is fixed by the
// standard, but the standard library's distributions (and generate_canonical,
// which the game's own source uses) may differ between its versions, so the
// soak takes its numbers straight from the engine's bits.
class PortableRandom {
 public:
  explicit PortableRandom(std::uint64_t seed) : engine_(seed) {}
  double Uniform() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }                  // in [0, 1)
  int Pick(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)) + 1; }  // 1 to n

 private:
  std::mt19937_64 engine_;
};

// A fingerprint of every state the runs went through: two builds that print the
// same digest played the same games, event for event, to the same records.
class RecordDigest {
 public:
  void Add(std::uint64_t value) {
    hash_ = (hash_ ^ value) * 0x100000001b3ULL;
    hash_ ^= hash_ >> 29;
  }
  void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }
  void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))); }
  void Add(bool value) { Add(static_cast<std::uint64_t>(value)); }
  void Add(const std::string& text) {
    Add(static_cast<std::uint64_t>(text.size()));
    for (char c : text) Add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
  }
  template <int Rows, int Cols>
  void Add(const Grid<int, Rows, Cols>& table) {
    for (int r = 1; r <= Rows; ++r) {
      for (int c = 1; c <= Cols; ++c) Add(table(r, c));
    }
  }
  void Add(const Game& g) {
    const GameState& s = g.record();
    const ConditionBoxes boxes = ConditionBoxesOf(g.options);
    for (int v : {static_cast<int>(s.position.phase),
                  s.position.playerHandRows,
                  s.position.computerHandRows,
                  s.position.leftChainRows,
                  s.position.rightChainRows,
                  s.position.playerClaim,
                  s.position.computerClaim,
                  s.selectedHandRow,
                  s.position.computerRowCursor,
                  s.session.gamesWon,
                  s.session.gamesLost,
                  s.position.lastDrawArea,
                  s.lastDrawY,
                  s.position.leftAttachY,
                  s.position.rightAttachY,
                  s.handRowTop,
                  s.boneYardRowTop,
                  s.boneYardMouseY,
                  s.handMouseX,
                  s.handMouseY,
                  s.playFieldMouseX,
                  s.playFieldMouseY,
                  s.position.playerScore,
                  s.position.computerScore}) {
      Add(v);
    }
    for (double v : {s.lastDrawX, s.position.leftAttachX, s.position.rightAttachX, s.selectedHandX, s.boneYardMouseX})
      Add(v);
    for (bool v :
         {s.position.playerPassed, s.position.computerPassed, s.position.playerHasSeven, s.position.computerHasSeven,
          s.restoring, s.options.winnerStartsNext, s.options.expertLevel, s.options.keepHistory, s.session.aboutClosed,
          boxes.novicePlayer, boxes.expertPlayer, boxes.eachDraws, boxes.winnerStarts, boxes.gameHistory}) {
      Add(v);
    }
    Add(s.position.dominoSet);
    Add(s.position.shuffleOrder);
    Add(s.position.boneYard);
    Add(s.position.playerHand);
    Add(s.position.computerHand);
    Add(s.position.leftChain);
    Add(s.position.rightChain);
    for (const std::string* text :
         {&s.position.playerPlayedCaption, &s.position.computerPlayedCaption, &s.session.playerName})
      Add(*text);
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

class Soak {
 public:
  explicit Soak(unsigned seed) : rng_(seed), gameRandom_(0x9e3779b97f4a7c15ULL ^ seed) {
    // The game's random source reads the scripted values first; they are kept topped up.
    TopUpGameRandom();
    w_.main.keepMessages = false;
    for (PictureId id : {PictureId::View, PictureId::Players, PictureId::Computers, PictureId::BoneYard}) {
      w_.main.Area(id).keepOps = false;
    }
    w_.dialogs.whileResultShown = [this] {
      ++gamesEnded_;
      ++resultsSeen_[static_cast<int>(w_.dialogs.results.back().first)];
      w_.dialogs.results.clear();
      longestChain_ = std::max({longestChain_, lastLeft_, lastRight_});
      endings_.Add(g());
    };
    testing::StartWithName(w_, "soak");
    // Both levels and both start rules from the first game on; the menu changes them later.
    if (seed % 2 == 0) ConditionBoxClicked(g(), ConditionBox::ExpertPlayer, true);
    if (seed % 4 >= 2) ConditionBoxClicked(g(), ConditionBox::WinnerStarts, true);
  }

  Game& g() { return w_.game; }

  // Plays until the given number of games have ended; fails on a stuck game.
  void Play(int games) {
    int eventsThisGame = 0;
    int ended = gamesEnded_;
    while (gamesEnded_ < games) {
      TopUpGameRandom();
      Step();
      ASSERT_FALSE(w_.random.values.empty()) << "an event took every random number kept ready: keep more";
      states_.Add(g());
      Check();
      if (::testing::Test::HasFatalFailure()) return;
      if (gamesEnded_ != ended) {
        ended = gamesEnded_;
        eventsThisGame = 0;
      }
      ASSERT_LT(++eventsThisGame, 3000) << "a game that never ends, phase " << g().position.phase;
    }
  }

  int restarts() const { return restarts_; }
  const std::array<int, 5>& resultsSeen() const { return resultsSeen_; }
  int longestChain() const { return longestChain_; }
  int limitMessages() const { return static_cast<int>(w_.dialogs.messageBoxes.size()); }
  std::uint64_t endingsDigest() const { return endings_.value(); }
  std::uint64_t statesDigest() const { return states_.value(); }

 private:
  double Uniform() { return rng_.Uniform(); }
  int Pick(int n) { return rng_.Pick(n); }

  // Far more than any one event takes (a new deal's shuffle takes 28; a draw tries slots until
  // one is full), so the game never reaches the standard library's generate_canonical.
  void TopUpGameRandom() {
    while (w_.random.values.size() < 10000) w_.random.values.push_back(gameRandom_.Uniform());
  }

  void RandomClickAnywhere() {
    switch (Pick(4)) {
      case 1: testing::ClickBoneYardAt(g(), Uniform() * 9400, Uniform() * 560); break;
      case 2:
        HandMouseMove(g(), Uniform() * 6400, Uniform() * 1000);
        HandClick(g());
        break;
      case 3:
        PlayFieldMouseMove(g(), Uniform() * 9400, Uniform() * 3900);
        PlayFieldClick(g());
        break;
      case 4: CantPlayClick(g()); break;
    }
  }

  void ClickFullBoneYardSlot() {
    std::vector<int> full;
    for (int k = 1; k <= 28; ++k) {
      if (BoneYardSlotFull(g().position, k)) full.push_back(k);
    }
    if (full.empty()) return RandomClickAnywhere();
    testing::ClickBoneYardSlot(g(), full[Pick(static_cast<int>(full.size())) - 1]);
  }

  // A sensible move most of the time: select a fitting domino and click its end.
  void PlayersTurn() {
    const int left = g().position.leftChain(g().position.leftChainRows, 3),
              right = g().position.rightChain(g().position.rightChainRows, 3);
    std::vector<int> fitting;
    for (int row = 1; row <= g().position.playerHandRows; ++row) {
      const int a = g().position.playerHand(row, 1), b = g().position.playerHand(row, 2);
      if (a != 7 && (a == left || a == right || b == left || b == right)) fitting.push_back(row);
    }
    if (fitting.empty()) {
      if (FirstFullSlot()) return ClickFullBoneYardSlot();
      return CantPlayClick(g());
    }
    const int row = fitting[Pick(static_cast<int>(fitting.size())) - 1];
    testing::ClickHandSlot(g(), row);
    const int a = g().position.playerHand(row, 1), b = g().position.playerHand(row, 2);
    const bool leftFits = a == left || b == left;
    const bool rightFits = a == right || b == right;
    if (leftFits && (!rightFits || Uniform() < 0.5)) {
      testing::ClickLeftEnd(g());
    } else {
      testing::ClickRightEnd(g());
    }
  }

  int FirstFullSlot() { return testing::FirstFullSlot(g()); }

  void UseAMenu() {
    auto& menus = w_.main.menus;
    if (Pick(3) == 1 && menus[MenuId::RestartTheGame]) {
      ++restarts_;
      ++gamesEnded_;  // an abandoned game counts as ended for the stuck-game check
      return RestartTheGame(g());
    }
    if (menus[MenuId::GameConditions]) {
      w_.dialogs.whileConditionsShown = [this] {
        const ConditionBox boxes[] = {ConditionBox::NovicePlayer, ConditionBox::ExpertPlayer, ConditionBox::EachDraws,
                                      ConditionBox::WinnerStarts};
        const ConditionBox box = boxes[Pick(4) - 1];
        const ConditionBoxes shown = ConditionBoxesOf(g().options);
        const bool now = box == ConditionBox::NovicePlayer   ? shown.novicePlayer
                         : box == ConditionBox::ExpertPlayer ? shown.expertPlayer
                         : box == ConditionBox::EachDraws    ? shown.eachDraws
                                                             : shown.winnerStarts;
        ConditionBoxClicked(g(), box, !now);
      };
      MenuGameConditions(g());
    }
  }

  // A click that arrives while the game waits in a pause must change nothing.
  void ScheduleClickDuringAPause() {
    const int kind = Pick(6);
    const double x = Uniform() * 9400, y = Uniform() * 3900;
    w_.clock.After(Uniform() * 1.6, [this, kind, x, y] {
      switch (kind) {
        case 1: BoneYardMouseMove(g(), x, g().screen.boneYardRowTop + 125); break;
        case 2: HandMouseMove(g(), x / 1.5, g().screen.handRowTop + 300); break;
        case 3: PlayFieldMouseMove(g(), x, y); break;
        default: break;
      }
      const GameState before = g().record();
      switch (kind) {
        case 1: BoneYardClick(g()); break;
        case 2: HandClick(g()); break;
        case 3: PlayFieldClick(g()); break;
        case 4: CantPlayClick(g()); break;
        case 5: RestartTheGame(g()); break;
        case 6: MenuGameConditions(g()); break;
      }
      if (!(g().record() == before)) {
        ADD_FAILURE() << "a click during a pause changed the game (kind " << kind << ", phase " << g().position.phase
                      << ")";
      }
    });
  }

  void Step() {
    if (Uniform() < 0.3) ScheduleClickDuringAPause();
    if (Uniform() < 0.05) return RandomClickAnywhere();
    if (Uniform() < 0.01) return UseAMenu();
    switch (g().position.phase) {
      case 0:
      case 1: return ClickFullBoneYardSlot();
      case 2: return testing::ClickHandSlot(g(), Pick(std::max(1, g().position.playerHandRows)));
      case 3: return PlayersTurn();
      default: return RandomClickAnywhere();
    }
  }

  static std::string Where(const char* what, int phase) {
    std::ostringstream out;
    out << what << " (phase " << phase << ")";
    return out.str();
  }

  void Check() {
    const GameState& s = g();
    const int phase = s.position.phase;
    ASSERT_TRUE(IsPhase(phase)) << phase;
    ASSERT_LE(s.position.playerHandRows, 18);
    ASSERT_LE(s.position.computerHandRows, 18);
    ASSERT_GE(s.position.playerHandRows, 0);
    ASSERT_GE(s.position.computerHandRows, 0);
    ASSERT_EQ(w_.dialogs.ShownBoxes(), ConditionBoxesOf(g().options)) << "the dialog shows the playing conditions";

    // The boneyard on the screen agrees with its table in every phase.
    PictureArea& bone = g().BoneYardPicture();
    for (int k = 1; k <= 28; ++k) {
      const bool shownFull = bone.ColourAt(BoneYardSlotLeft(k) + 125, s.boneYardRowTop + 125) == bone.ForeColour();
      ASSERT_EQ(shownFull, s.position.boneYard(k, 1) < 7) << Where("boneyard slot", phase) << " " << k;
    }

    const bool dealt = phase == 2 || phase == 3 || phase == 4;
    const bool computerDrew = dealt || (phase == 1 && s.position.computerHasSeven);
    if (phase == 1 || dealt) {
      std::array<int, 49> seen{};
      auto count = [&](int a, int b) {
        if (a < 7) ++seen[std::min(a, b) * 7 + std::max(a, b)];
      };
      int playerPips = 0, computerPips = 0;
      for (int k = 1; k <= 28; ++k) count(s.position.boneYard(k, 1), s.position.boneYard(k, 2));
      for (int r = 1; r <= s.position.playerHandRows; ++r) {
        count(s.position.playerHand(r, 1), s.position.playerHand(r, 2));
        if (s.position.playerHand(r, 1) < 7) playerPips += s.position.playerHand(r, 1) + s.position.playerHand(r, 2);
      }
      if (computerDrew) {
        for (int r = 1; r <= s.position.computerHandRows; ++r) {
          count(s.position.computerHand(r, 1), s.position.computerHand(r, 2));
          if (s.position.computerHand(r, 1) < 7)
            computerPips += s.position.computerHand(r, 1) + s.position.computerHand(r, 2);
        }
        ASSERT_EQ(s.position.computerScore, computerPips) << Where("computer's score", phase);
      }
      ASSERT_EQ(s.position.playerScore, playerPips) << Where("player's score", phase);
      const bool chainsInPlay = phase == 3 || phase == 4;
      if (chainsInPlay) {
        for (int r = 1; r <= s.position.leftChainRows; ++r)
          count(s.position.leftChain(r, 2), s.position.leftChain(r, 3));
        for (int r = 2; r <= s.position.rightChainRows; ++r)
          count(s.position.rightChain(r, 2), s.position.rightChain(r, 3));
      }
      int total = 0;
      for (int a = 0; a <= 6; ++a) {
        for (int b = a; b <= 6; ++b) {
          ASSERT_LE(seen[a * 7 + b], 1) << Where("a domino in two places", phase) << " " << a << "-" << b;
          total += seen[a * 7 + b];
        }
      }
      if (chainsInPlay || phase == 2 || computerDrew) {
        ASSERT_EQ(total, 28) << Where("dominoes in play", phase);
      }

      if (chainsInPlay) {
        lastLeft_ = s.position.leftChainRows;
        lastRight_ = s.position.rightChainRows;
        CheckChains();
      }
      if (computerDrew) CheckBacks();
      CheckHand();
    }
  }

  void CheckChains() {
    const GameState& s = g();
    for (const auto* chain : {&s.position.leftChain, &s.position.rightChain}) {
      const int count = chain == &s.position.leftChain ? s.position.leftChainRows : s.position.rightChainRows;
      for (int r = 2; r <= count; ++r) {
        const auto& c = *chain;
        ASSERT_EQ(c(r, 2), c(r - 1, 3)) << "row " << r << " does not match the row before it";
        // The row's rectangle touches the one before it along an edge.
        const bool touchX = c(r, 4) == c(r - 1, 6) || c(r, 6) == c(r - 1, 4);
        const bool touchY = c(r, 5) == c(r - 1, 7) || c(r, 7) == c(r - 1, 5);
        const bool overlapX = c(r, 4) < c(r - 1, 6) && c(r - 1, 4) < c(r, 6);
        const bool overlapY = c(r, 5) < c(r - 1, 7) && c(r - 1, 5) < c(r, 7);
        ASSERT_TRUE((touchX && overlapY) || (touchY && overlapX)) << "row " << r << " is not beside the row before";
      }
      // The end domino has a place on the field, so it can be clicked.
      ASSERT_LT((*chain)(count, 4), (*chain)(count, 6));
    }
  }

  void CheckBacks() {
    const GameState& s = g();
    PictureArea& pic = g().ComputersHandPicture();
    for (int n = 1; n <= s.position.computerHandRows; ++n) {
      const Point corner = ComputerSlotCorner(g(), n);
      const bool shown = pic.ColourAt(corner.left + 131, corner.top + 131) == pic.ForeColour();
      ASSERT_EQ(shown, s.position.computerHand(n, 1) < 7) << "computer's slot " << n;
    }
  }

  void CheckHand() {
    const GameState& s = g();
    PictureArea& pic = g().HandPicture();
    for (int i = 1; i <= s.position.playerHandRows; ++i) {
      // A spot on the upper half's face where no pip ever sits.
      const auto colour = pic.ColourAt(HandSlotLeft(i) + 150, s.handRowTop + 35);
      const bool shown = colour == ConsoleColour(0);
      ASSERT_EQ(shown, s.position.playerHand(i, 1) < 7) << "player's slot " << i << " phase " << s.position.phase;
    }
  }

  FakeWorld w_;
  PortableRandom rng_;         // the soak's own choices
  PortableRandom gameRandom_;  // the game's random source
  int gamesEnded_ = 0;
  int restarts_ = 0;
  std::array<int, 5> resultsSeen_{};
  int longestChain_ = 0, lastLeft_ = 0, lastRight_ = 0;
  RecordDigest endings_;  // the record as each result window opens
  RecordDigest states_;   // the record after every event
};

std::string Hex(std::uint64_t value) {
  char hex[32];
  std::snprintf(hex, sizeof hex, "0x%016llxULL", static_cast<unsigned long long>(value));
  return hex;
}

std::string DigestChanged(const char* name, std::uint64_t now) {
  return std::string(
             "the soak's games went otherwise than recorded. A rearrangement must not change them: "
             "find what plays differently. If the change is meant to change how games go, set ") +
         name + " in tests/soak/SoakTest.cpp to " + Hex(now) + " in the same commit, and say why in its message.";
}

TEST(Soak, TenThousandGamesKeepEveryInvariant) {
  constexpr int kWorlds = 40;
  constexpr int kGamesEach = 250;
  std::array<int, 5> results{};
  int longestChain = 0, limitMessages = 0;
  RecordDigest endings, states;
  for (unsigned seed = 1; seed <= kWorlds; ++seed) {
    Soak soak(seed);
    soak.Play(kGamesEach);
    ASSERT_FALSE(HasFailure()) << "seed " << seed;
    for (int i = 0; i < 5; ++i) results[i] += soak.resultsSeen()[i];
    longestChain = std::max(longestChain, soak.longestChain());
    limitMessages += soak.limitMessages();
    endings.Add(soak.endingsDigest());
    states.Add(soak.statesDigest());
  }
  // The run reached every kind of ending, not just the easy ones.
  for (int i = 0; i < 5; ++i) EXPECT_GT(results[i], 0) << "result window " << i << " never shown";
  std::printf("endings %d %d %d %d %d, longest chain %d, limit messages %d\n", results[0], results[1], results[2],
              results[3], results[4], longestChain, limitMessages);
  std::printf("digest of the final states %s, of every state %s\n", Hex(endings.value()).c_str(),
              Hex(states.value()).c_str());
  EXPECT_EQ(Hex(states.value()), Hex(kEveryStateDigest)) << DigestChanged("kEveryStateDigest", states.value());
  EXPECT_EQ(Hex(endings.value()), Hex(kFinalStatesDigest)) << DigestChanged("kFinalStatesDigest", endings.value());
}

}  // namespace
}  // namespace zarvane
