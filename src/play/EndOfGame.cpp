/*
 * Ends a finished game and opens the next. CheckEndOfGame trims an emptied last hand row and asks
 * the rules whether the game is over. If it is, EndTheGame counts a win or loss, stamps the day of
 * play and clears the board. It keeps the final totals across the new deal and sets the next
 * opening by winnerStartsNext before the result window. RestartTheGame and DealAfreshAfterFault
 * clear and redeal outside a finished game. OpenNextWithDeal sets the claims the deal reads to
 * know who starts.
 */
#include "play/EndOfGame.h"

#include "play/NewDeal.h"
#include "play/Opening.h"
#include "play/Results.h"
#include "rules/Ending.h"
#include "rules/Texts.h"
#include "rules/WhoStarts.h"
#include "screen/BusyPointers.h"
#include "screen/Menus.h"
#include "screen/Messages.h"
#include "screen/Pause.h"
#include "screen/PlayedPanels.h"
#include "texts/Catalogue.h"

namespace zarvane {

namespace {

// Row counts go back to one for the player and both chains, and to seven for the computer's hand.
void ClearBoard(Game& g) {
  g.PlayFieldPicture().Clear();
  g.HandPicture().Clear();
  g.ComputersHandPicture().Clear();
  g.BoneYardPicture().Clear();
  g.position.playerHandRows = 1;
  g.position.leftChainRows = 1;
  g.position.rightChainRows = 1;
  g.position.computerHandRows = 7;
}

std::string ClickOnSevenPrompt(const Game& g) { return text::ClickOnSevenFromTheBoneYard(g.session.playerName); }
std::string ComputerDrawsSevenPrompt(const Game& g) {
  return text::ComputerWillDrawSevenAfterTheGame(g.session.playerName);
}

// The next game opens with the deal, the claims kept as they are: whoever
// they name starts it.
void OpenNextWithDeal(Game& g) {
  g.position.phase = kDealing;
  g.position.playerHandRows = 0;
}

// The next game opens with the deal, started by the given side. The claims
// are set as a draw that side won would leave them, since a saved game and
// the deal both read who starts from them.
void OpenNextWithDeal(Game& g, Starter starter) {
  // For example, Starter::Computer gives playerClaim 3 and computerClaim 5.
  constexpr int kWonTheDraw = 5, kLostTheDraw = 3;
  OpenNextWithDeal(g);
  const bool playerStarts = starter == Starter::Player;
  g.position.playerClaim = playerStarts ? kWonTheDraw : kLostTheDraw;
  g.position.computerClaim = playerStarts ? kLostTheDraw : kWonTheDraw;
}

Sequence EndTheGame(Game& g, Ending ending, ResultWindow window) {
  // Only a lost game with a window other than Winner or Loser shows the computer's draw prompt
  // before the result window.
  const bool blocked = window != ResultWindow::Winner && window != ResultWindow::Loser;
  co_await Pause(g, 1);
  g.ui.main.Hide();

  if (ending == Ending::Won) {
    ++g.session.gamesWon;
    g.ui.main.SetStatusPanel(3, text::GamesWonPanel(g.session.gamesWon));
  } else if (ending == Ending::Lost) {
    ++g.session.gamesLost;
    g.ui.main.SetStatusPanel(4, text::GamesLostPanel(g.session.gamesLost));
  }
  // A tie leaves the day of play as it was.
  if (ending == Ending::Won || ending == Ending::Lost) {
    const CalendarDate today = g.ui.system.Today();
    g.session.dayOfPlay = DayOfPlayText(today.year, today.month, today.day);
  }

  ClearBoard(g);
  // The result window shows the final pip totals, which the deal is about to zero.
  const FinalTotals totals{g.position.playerScore, g.position.computerScore};
  NewDeal(g);
  g.position.playerHasSeven = false;
  g.position.computerHasSeven = false;

  const bool winnerStarts = g.options.winnerStartsNext;
  switch (ending) {
    case Ending::Won:
      if (winnerStarts) {
        OpenNextWithDeal(g, Starter::Player);
        g.ui.main.SetMessage(ClickOnSevenPrompt(g));
      } else {
        // Without winnerStartsNext every next game goes back to the draw for who plays first.
        g.position.phase = kWaitingForFirstDraw;
      }
      co_await ShowResultWindow(g, window, totals);
      break;
    case Ending::Lost:
      if (winnerStarts) {
        OpenNextWithDeal(g, Starter::Computer);
        if (blocked) g.ui.main.SetMessage(ComputerDrawsSevenPrompt(g));
      } else {
        g.position.phase = kWaitingForFirstDraw;
      }
      co_await ShowResultWindow(g, window, totals);
      // After a loss under winnerStartsNext, the computer draws its seven itself, one second after
      // the result window closes.
      if (winnerStarts) {
        co_await Pause(g, 1);
        co_await ComputerDrawsSeven(g);
      }
      break;
    case Ending::Tied:
      if (winnerStarts) {
        // Whoever started the tied game starts again.
        OpenNextWithDeal(g);
        g.ui.main.SetMessage(WhoStarts(g.position) == Starter::Computer ? ComputerDrawsSevenPrompt(g)
                                                                        : ClickOnSevenPrompt(g));
      } else {
        g.position.phase = kWaitingForFirstDraw;
      }
      co_await ShowResultWindow(g, window, totals);
      EnableGameMenus(g);
      break;
  }
}

}  // namespace

Sequence CheckEndOfGame(Game& g) {
  // A trailing row emptied by the last play is dropped before the ending is judged, but only while
  // more than one row remains.
  if (g.position.playerHandRows > 1 && g.position.playerHand(g.position.playerHandRows, 1) == kEmptied)
    --g.position.playerHandRows;
  DisableGameMenus(g);
  const std::optional<GameEnd> end = GameEndOf(g.position);
  // Pointers go back to normal whether or not the game ended.
  ShowNormalPointers(g);
  if (end) {
    co_await EndTheGame(g, end->ending, end->window);
  } else {
    EnableGameMenus(g);
  }
}

namespace {

Sequence ComputerOpensTheRestart(Game& g) {
  OpenNextWithDeal(g, Starter::Computer);
  g.ui.main.SetMessage(ComputerDrawsSevenPrompt(g));
  co_await Pause(g, 1);
  co_await ComputerDrawsSeven(g);
}

}  // namespace

void RestartTheGame(Game& g) {
  // Ignored while a sequence waits in a pause, as the board clicks are.
  if (g.SequenceWaiting()) return;
  DisableGameMenus(g);
  ClearBoard(g);
  NewDeal(g);
  g.position.playerHasSeven = false;
  g.position.computerHasSeven = false;

  // Equal claims name no starter: such a restart opens with the draw instead.
  if (g.options.winnerStartsNext && WhoStarts(g.position) == Starter::Player) {
    OpenNextWithDeal(g, Starter::Player);
    g.ui.main.SetMessage(ClickOnSevenPrompt(g));
  } else if (g.options.winnerStartsNext && WhoStarts(g.position) == Starter::Computer) {
    // Launched as a sequence because the computer's opening pauses before it draws seven.
    Launch(g, ComputerOpensTheRestart(g));
  } else {
    g.position.phase = kWaitingForFirstDraw;
    g.ui.main.SetMessage(WhoPlaysFirstPrompt(g.session));
  }
}

void DealAfreshAfterFault(Game& g) {
  ClearBoard(g);
  NewDeal(g);
  // Unlike a restart, also clears restoring, the selected hand row, both passed flags and the
  // played panels, and always returns to the draw for who plays first.
  g.screen.restoring = false;
  g.screen.selectedHandRow = 0;
  g.position.playerHasSeven = false;
  g.position.computerHasSeven = false;
  g.position.playerPassed = false;
  g.position.computerPassed = false;
  g.position.phase = kWaitingForFirstDraw;
  SetPlayerPlayed(g, "");
  SetComputerPlayed(g, "");
  g.ui.main.SetMessage(WhoPlaysFirstPrompt(g.session));
  ShowNormalPointers(g);
  EnableGameMenus(g);
}

}  // namespace zarvane
