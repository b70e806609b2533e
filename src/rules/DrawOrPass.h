#pragma once

#include "rules/GameState.h"

namespace zarvane {

// Whether the player may draw from the boneyard or pass (Can't Play) now, and
// if not, why. The play code acts on it; the front end only puts it into words.
enum class DrawOrPass {
  Allowed,
  NotPlayersTurn,  // it is not the player's turn of play
  DominoFits,      // a domino of the player's hand fits an open end
  BoneYardHolds,   // passing only: the boneyard still holds a domino to draw
};

// A draw on the player's turn, while nothing in the hand fits. A full hand is
// no refusal here: the domino drawn goes back and the turn passes on.
DrawOrPass CanDraw(const GamePosition& p);

// A pass on the player's turn, while nothing in the hand fits and the
// boneyard is empty.
DrawOrPass CanPass(const GamePosition& p);

}  // namespace zarvane
