/*
 * Maps slot numbers to positions in the boneyard, the player's hand and the computer's hand, and
 * paints those slots. Slots count from 1, and their left edges step by a fixed pitch from a
 * margin. Row tops come from the screen scratch or, for the computer, from its label's height.
 * RepaintBoneYard clears each slot and then fills the ones the rules call full.
 */
#include "screen/SlotRows.h"

#include "rules/Rounding.h"
#include "screen/Faces.h"

namespace zarvane {

// Slot 1 starts at 75 and each later slot 325 further on, a 250 slot plus a 75 gap: slot 3 starts
// at 725.
double BoneYardSlotLeft(int slot) { return 75.0 + (slot - 1) * 325.0; }

void FillBoneYardSlot(Game& g, int slot, Colour colour) {
  const double left = BoneYardSlotLeft(slot);
  g.BoneYardPicture().FilledBox(left, g.screen.boneYardRowTop, left + kBoneYardSlotSize,
                                g.screen.boneYardRowTop + kBoneYardSlotSize, colour);
}

// The spans include both edges and leave gaps between them: x 325 falls in slot 1, x 350 lies in
// the gap and gives 0, and so does any x past slot 28.
int BoneYardSlotAt(double x) {
  for (int k = 1; k <= kSetSize; ++k) {
    if (BoneYardSlotLeft(k) <= x && x <= BoneYardSlotLeft(k) + kBoneYardSlotSize) return k;
  }
  return 0;
}

// Hand slots are 350 apart from a 50 margin, 300 wide with a 50 gap: slot 2 starts at 400.
double HandSlotLeft(int slot) { return 50.0 + (slot - 1) * 350.0; }

void DrawHandRow(Game& g, int row) {
  DrawDomino(g, kDrawInPlayersHand, HandSlotLeft(row), g.screen.handRowTop, g.position.playerHand(row, 1),
             g.position.playerHand(row, 2), Orientation::Vertical);
}

Point ComputerSlotCorner(Game& g, int slot) {
  // Both rows of backs are placed from the label's height plus 50, rounded half to even.
  const int top = RoundHalfEven(g.ui.main.LabelHeight(LabelId::Computer) + 50);
  // Slots 1 to 9 fill the first row; slot 10 goes back to the left margin one pitch lower, so slot
  // 12 sits at 50 + 2 × 312 = 674.
  if (slot <= 9) return {50.0 + (slot - 1) * kComputerSlotPitch, static_cast<double>(top)};
  return {50.0 + (slot - 10) * kComputerSlotPitch, top + kComputerSlotPitch};
}

namespace {
void PaintComputerSlot(Game& g, int slot, Colour colour) {
  const Point corner = ComputerSlotCorner(g, slot);
  g.ComputersHandPicture().FilledBox(corner.left, corner.top, corner.left + kComputerBackSize,
                                     corner.top + kComputerBackSize, colour);
}
}  // namespace

void DrawComputerBack(Game& g, int slot) { PaintComputerSlot(g, slot, g.ComputersHandPicture().ForeColour()); }

void EraseComputerBack(Game& g, int slot) { PaintComputerSlot(g, slot, g.ComputersHandPicture().BackColour()); }

void RepaintBoneYard(Game& g) {
  PictureArea& pic = g.BoneYardPicture();
  for (int k = 1; k <= kSetSize; ++k) {
    // Each slot is cleared first, so that a slot emptied since the last paint loses its fore
    // colour.
    FillBoneYardSlot(g, k, pic.BackColour());
    if (BoneYardSlotFull(g.position, k)) FillBoneYardSlot(g, k, pic.ForeColour());
  }
}

}  // namespace zarvane
