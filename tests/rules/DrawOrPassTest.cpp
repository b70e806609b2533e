/*
 * Checks CanDraw and CanPass against a GamePosition built from each case. A case gives the phase
 * and whether the set domino lies, which sets ends 1 and 5 in column 3 of each chain's row 1. It
 * also gives the player's rows and how many boneyard slots are full. The cases expect
 * NotPlayersTurn outside kPlayersTurn and DominoFits when a row holds a 1 or a 5. Otherwise
 * drawing is Allowed, while passing waits for an empty boneyard.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/DrawOrPass.h"

namespace zarvane {
namespace {

// When the player may draw and pass, on a bare position: the ends are 1 (left)
// and 5 (right) once the set domino lies.

struct Domino {
  int a, b;
};

struct DrawOrPassCase {
  const char* name;
  Phase phase;
  bool laid;                   // the set domino lies
  std::vector<Domino> player;  // the hand's rows; {7, 7} an emptied row
  int fullSlots;               // boneyard slots still holding a domino
  DrawOrPass draw, pass;
};

GamePosition PositionOf(const DrawOrPassCase& c) {
  GamePosition p;
  p.phase = c.phase;
  if (c.laid) {
    p.leftChainRows = p.rightChainRows = 1;
    p.leftChain(1, 3) = 1;
    p.rightChain(1, 3) = 5;
  }
  // Rows past the dealt ones hold kEmptied, so they cannot fit an end by accident.
  p.playerHand.Fill(kEmptied);
  for (const Domino& d : c.player) {
    ++p.playerHandRows;
    p.playerHand(p.playerHandRows, 1) = d.a;
    p.playerHand(p.playerHandRows, 2) = d.b;
  }
  p.boneYard.Fill(kEmptied);
  for (int k = 1; k <= c.fullSlots; ++k) {
    // Only whether a slot is full counts here, so every filled slot holds the same (0, 0).
    p.boneYard(k, 1) = 0;
    p.boneYard(k, 2) = 0;
  }
  return p;
}

TEST(CanDrawAndCanPass, OnThePlayersTurnWhileNothingFitsAndToPassWithTheBoneYardEmpty) {
  using enum DrawOrPass;
  const DrawOrPassCase cases[] = {
      {"nothing fits, the boneyard holds one", kPlayersTurn, true, {{2, 3}, {4, 6}}, 1, Allowed, BoneYardHolds},
      {"nothing fits, the boneyard is empty", kPlayersTurn, true, {{2, 3}}, 0, Allowed, Allowed},
      {"a domino fits the left end", kPlayersTurn, true, {{2, 3}, {1, 6}}, 0, DominoFits, DominoFits},
      {"a domino fits the right end by its second pip", kPlayersTurn, true, {{0, 5}}, 3, DominoFits, DominoFits},
      {"an emptied row fits nothing", kPlayersTurn, true, {{7, 7}, {2, 2}}, 0, Allowed, Allowed},
      {"the computer's turn", kComputersTurn, true, {{2, 3}}, 0, NotPlayersTurn, NotPlayersTurn},
      {"the deal", kDealing, false, {{1, 1}}, 20, NotPlayersTurn, NotPlayersTurn},
      {"the set domino awaited", kSetDominoAwaited, false, {{1, 1}}, 14, NotPlayersTurn, NotPlayersTurn},
      {"before the draw for who starts", kWaitingForFirstDraw, false, {}, 28, NotPlayersTurn, NotPlayersTurn},
  };
  for (const DrawOrPassCase& c : cases) {
    SCOPED_TRACE(c.name);
    const GamePosition p = PositionOf(c);
    EXPECT_EQ(CanDraw(p), c.draw);
    EXPECT_EQ(CanPass(p), c.pass);
  }
}

}  // namespace
}  // namespace zarvane
