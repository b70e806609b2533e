#include "play/NewDeal.h"

#include "rules/Rounding.h"
#include "rules/Shuffle.h"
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

  ShuffleIntoBoneYard(g, g.ui.random);
}

}  // namespace zarvane
