#pragma once

#include "ports/Colours.h"
#include "rules/BoneYard.h"  // BoneYardSlotFull: the table, which the screen agrees with at all times
#include "screen/Game.h"

namespace zarvane {

double BoneYardSlotLeft(int slot);
void FillBoneYardSlot(Game& g, int slot, Colour colour);
// The boneyard slot whose span holds x (the first one), or 0.
int BoneYardSlotAt(double x);
double HandSlotLeft(int slot);
// Row n of playerHand, upright in hand slot n.
void DrawHandRow(Game& g, int row);

// Top-left corner of the computer's face-down slot n.
Point ComputerSlotCorner(Game& g, int slot);
void DrawComputerBack(Game& g, int slot);
// The back goes; the hand's count is the play code's (TrimComputerHandRows).
void EraseComputerBack(Game& g, int slot);

// Repaints the 28 boneyard slots from boneYard.
void RepaintBoneYard(Game& g);

constexpr double kBoneYardSlotSize = 250;
constexpr double kComputerBackSize = 262;
constexpr double kComputerSlotPitch = 312;

}  // namespace zarvane
