#pragma once

#include "ports/Colours.h"
#include "screen/Game.h"

namespace zarvane {

double BoneYardSlotLeft(int slot);
void FillBoneYardSlot(Game& g, int slot, Colour colour);
// Asks the table, which the screen agrees with at all times.
bool BoneYardSlotFull(const Game& g, int slot);
// The boneyard slot whose span holds x (the first one), or 0.
int BoneYardSlotAt(double x);
double HandSlotLeft(int slot);

// Top-left corner of the computer's face-down slot n.
Point ComputerSlotCorner(Game& g, int slot);
void DrawComputerBack(Game& g);   // slot Zombie
void EraseComputerBack(Game& g);  // slot Zombie, then one trim of ComputerDom

// Repaints the 28 boneyard slots from BoneYardArray.
void RepaintBoneYard(Game& g);

constexpr double kBoneYardSlotSize = 250;
constexpr double kComputerBackSize = 262;
constexpr double kComputerSlotPitch = 312;

}  // namespace zarvane
