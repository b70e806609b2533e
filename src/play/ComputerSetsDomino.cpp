/*
 * Has the computer lay the opening domino. It clears both played panels and pauses, then takes the
 * row the rules choose, or a random one. It writes that domino as row 1 of both chains and takes
 * its pips off the computer's score. Then it empties the hand row, draws the domino on the play
 * field and passes the turn to the player.
 */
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

Sequence ComputerSetsDomino(Game& g) {
  g.ui.main.SetMessage(text::ComputerWillSelectTheSetDomino());
  SetPlayerPlayed(g, "");
  SetComputerPlayed(g, "");
  co_await Pause(g, 0.5);

  const std::optional<int> choice = ChooseSetDomino(g.position, g.options);
  // With no rule choice and 7 hand rows, Next() giving 0.5 picks row int(3.5) + 1 = 4.
  const int chosen = choice ? *choice : static_cast<int>(g.position.computerHandRows * g.ui.random.Next()) + 1;

  // The computer's slot cursor stays on the row laid; it is saved with a game.
  g.position.computerRowCursor = chosen;
  const int a = g.position.computerHand(chosen, 1), b = g.position.computerHand(chosen, 2);
  WriteSetDominoRows(g.position, a, b);

  g.position.computerScore -= a + b;
  ShowPlayerScore(g);
  ShowComputerScore(g);
  SetComputerPlayed(g, DominoText(a, b));

  g.position.computerHand(chosen, 1) = kEmptied;
  g.position.computerHand(chosen, 2) = kEmptied;
  PlaceSetDomino(g);
  EraseComputerBack(g, chosen);
  TrimComputerHandRows(g.position);

  g.position.phase = kPlayersTurn;
  g.ui.main.SetMessage(text::ClickOnYourDominoAfterSetDomino(g.session.playerName));
}

}  // namespace zarvane
