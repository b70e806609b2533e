#include "play/ComputerSetsDomino.h"

#include "rules/Chains.h"
#include "rules/ComputerChoice.h"
#include "rules/Hands.h"
#include "rules/Texts.h"
#include "screen/ChainDrawing.h"
#include "screen/Pause.h"
#include "screen/PlayedPanels.h"
#include "screen/ScorePanels.h"
#include "screen/SlotRows.h"
#include "texts/Catalogue.h"

namespace zarvane {

void ComputerSetsDomino(Game& g) {
  g.ui.main.SetMessage(text::ComputerWillSelectTheSetDomino());
  SetPlayerPlayed(g, "");
  SetComputerPlayed(g, "");
  Pause(g, 0.5);

  const std::optional<int> choice = ChooseSetDomino(g, g);
  const int chosen = choice ? *choice : static_cast<int>(g.computerHandRows * g.ui.random.Next()) + 1;

  // The computer's slot cursor stays on the row laid; it is saved with a game.
  g.computerRowCursor = chosen;
  const int a = g.computerHand(chosen, 1), b = g.computerHand(chosen, 2);
  WriteSetDominoRows(g, a, b);

  g.computerScore -= a + b;
  ShowPlayerScore(g);
  ShowComputerScore(g);
  SetComputerPlayed(g, DominoText(a, b));

  g.computerHand(chosen, 1) = kEmptied;
  g.computerHand(chosen, 2) = kEmptied;
  PlaceSetDomino(g);
  EraseComputerBack(g, chosen);
  TrimComputerHandRows(g);

  g.phase = kPlayersTurn;
  g.ui.main.SetMessage(text::ClickOnYourDominoAfterSetDomino(g.playerName));
}

}  // namespace zarvane
