#include "play/NewDeal.h"

#include "rules/Rounding.h"
#include "screen/SlotRows.h"

namespace zarvane {

void NewDeal(Game& g) {
  g.BoneYardArray.Fill(0);
  g.GameRightArray.Fill(0);
  g.gameleftarray.Fill(0);

  g.ComputerDom = 7;
  g.PlayerScore = 0;
  g.ComputerScore = 0;

  g.ui.main.SetStatusPanel(1, "");
  g.ui.main.SetStatusPanel(2, "");
  if (g.GamesWon == 0 && g.GamesLost == 0) {
    g.ui.main.SetStatusPanel(3, "");
    g.ui.main.SetStatusPanel(4, "");
  }

  g.ui.main.SetLabelVisible(LabelId::ComputersSelect, false);
  g.ui.main.SetLabelVisible(LabelId::PlayerSelect, false);

  g.BoneYardRowY = RoundHalfEven(0 + g.ui.main.LabelHeight(LabelId::BoneYard));

  const Colour full = g.BoneYardPic().ForeColour();
  for (int k = 1; k <= kSetSize; ++k) FillBoneYardSlot(g, k, full);

  int first = 0, second = 0;
  for (int i = 1; i <= kSetSize; ++i) {
    g.DominoSet(i, 2) = first;
    g.DominoSet(i, 3) = second;
    if (second == 6) {
      ++first;
      second = first;
    } else {
      ++second;
    }
  }

  for (int k = 1; k <= kSetSize; ++k) g.ShuffleOrder(k) = k;

  // 28 swaps, each with a partner drawn from all 28 positions.
  for (int k = 1; k <= kSetSize; ++k) {
    const int r = static_cast<int>(28 * g.ui.random.Next()) + 1;
    std::swap(g.ShuffleOrder(k), g.ShuffleOrder(r));
  }

  for (int k = 1; k <= kSetSize; ++k) g.DominoSet(k, 1) = g.ShuffleOrder(k);

  // The shuffle is a permutation, so each slot is named by exactly one domino:
  // one pass puts every domino in its slot.
  for (int d = 1; d <= kSetSize; ++d) {
    const int slot = g.DominoSet(d, 1);
    g.BoneYardArray(slot, 1) = g.DominoSet(d, 2);
    g.BoneYardArray(slot, 2) = g.DominoSet(d, 3);
  }
}

}  // namespace zarvane
