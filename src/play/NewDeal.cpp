#include "play/NewDeal.h"

#include "rules/Rounding.h"
#include "rules/Shuffle.h"
#include "screen/SlotRows.h"

namespace zarvane {

void NewDeal(Game& g) {
  g.boneYard.Fill(0);
  g.rightChain.Fill(0);
  g.leftChain.Fill(0);

  g.computerHandRows = 7;
  g.playerScore = 0;
  g.computerScore = 0;

  g.ui.main.SetStatusPanel(StatusPanel::PlayerScore, "");
  g.ui.main.SetStatusPanel(StatusPanel::ComputerScore, "");
  if (g.gamesWon == 0 && g.gamesLost == 0) {
    g.ui.main.SetStatusPanel(StatusPanel::GamesWon, "");
    g.ui.main.SetStatusPanel(StatusPanel::GamesLost, "");
  }

  g.ui.main.SetLabelVisible(LabelId::ComputersSelect, false);
  g.ui.main.SetLabelVisible(LabelId::PlayerSelect, false);

  g.boneYardRowTop = RoundHalfEven(0 + g.ui.main.LabelHeight(LabelId::BoneYard));

  const Colour full = g.BoneYardPicture().ForeColour();
  for (int k = 1; k <= kSetSize; ++k) FillBoneYardSlot(g, k, full);

  ShuffleIntoBoneYard(g, g.ui.random);
}

}  // namespace zarvane
