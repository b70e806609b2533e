#pragma once

#include "ports/Ports.h"
#include "rules/GameState.h"

namespace zarvane {

// True when boneyard slot `slot` (1 to 28) still holds a domino; any other
// number names no slot and holds none.
bool BoneYardSlotFull(const GamePosition& s, int slot);

// True while a boneyard slot still holds a domino to draw.
bool BoneYardHoldsADomino(const GamePosition& s);

// How many boneyard slots still hold a domino.
int FullBoneYardSlots(const GamePosition& s);

// A full slot drawn at random, every full slot equally likely: the random
// source names slots until it names a full one. 0, asking nothing, when none
// is left.
int RandomFullSlot(const GamePosition& s, Random& random);

// Takes the domino in `slot` into row `row` of `hand` (a hand of the record)
// and empties the slot. Returns the domino's pip total.
int TakeFromBoneYard(GamePosition& s, int slot, PipTable& hand, int row);

}  // namespace zarvane
