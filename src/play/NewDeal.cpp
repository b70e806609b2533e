/*
 * Clears the chains, boneyard, scores and status panels, then paints every boneyard slot full and
 * shuffles the set into it.
 */
#include "play/NewDeal.h"

#include "rules/Rounding.h"
#include "rules/Shuffle.h"
#include "screen/SlotRows.h"

namespace zarvane {

void NewDeal(Game& g) {
  g.position.boneYard.Fill(0);
  g.position.rightChain.Fill(0);
  g.position.leftChain.Fill(0);

  // Seven is the count ComputerDrawsSeven fills.
  g.position.computerHandRows = 7;
  g.position.playerScore = 0;
  g.position.computerScore = 0;

  g.ui.main.SetStatusPanel(1, "");
  g.ui.main.SetStatusPanel(2, "");
  // Panels 3 and 4 are cleared only while no game has yet been won or lost.
  if (g.session.gamesWon == 0 && g.session.gamesLost == 0) {
    g.ui.main.SetStatusPanel(3, "");
    g.ui.main.SetStatusPanel(4, "");
  }

  g.ui.main.SetLabelVisible(LabelId::ComputersSelect, false);
  g.ui.main.SetLabelVisible(LabelId::PlayerSelect, false);

  g.screen.boneYardRowTop = RoundHalfEven(0 + g.ui.main.LabelHeight(LabelId::BoneYard));

  const Colour full = g.BoneYardPicture().ForeColour();
  for (int k = 1; k <= kSetSize; ++k) FillBoneYardSlot(g, k, full);

  ShuffleIntoBoneYard(g.position, g.ui.random);
}

}  // namespace zarvane
