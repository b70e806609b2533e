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

void ClearBoard(Game& g) {
  g.PlayFieldPicture().Clear();
  g.HandPicture().Clear();
  g.ComputersHandPicture().Clear();
  g.BoneYardPicture().Clear();
  g.playerHandRows = 1;
  g.leftChainRows = 1;
  g.rightChainRows = 1;
  g.computerHandRows = 7;
}

std::string ClickOnSevenPrompt(const Game& g) { return text::ClickOnSevenFromTheBoneYard(g.playerName); }
std::string ComputerDrawsSevenPrompt(const Game& g) { return text::ComputerWillDrawSevenAfterTheGame(g.playerName); }

// The next game opens with the deal, the claims kept as they are: whoever
// they name starts it.
void OpenNextWithDeal(Game& g) {
  g.phase = kDealing;
  g.playerHandRows = 0;
}

// The next game opens with the deal, started by the given side. The claims
// are set as a draw that side won would leave them, since a saved game and
// the deal both read who starts from them.
void OpenNextWithDeal(Game& g, Starter starter) {
  constexpr int kWonTheDraw = 5, kLostTheDraw = 3;
  OpenNextWithDeal(g);
  const bool playerStarts = starter == Starter::Player;
  g.playerClaim = playerStarts ? kWonTheDraw : kLostTheDraw;
  g.computerClaim = playerStarts ? kLostTheDraw : kWonTheDraw;
}

Sequence EndTheGame(Game& g, Ending ending, ResultWindow window) {
  const bool blocked = window != ResultWindow::Winner && window != ResultWindow::Loser;
  co_await Pause(g, 1);
  g.ui.main.Hide();

  if (ending == Ending::Won) {
    ++g.gamesWon;
    g.ui.main.SetStatusPanel(StatusPanel::GamesWon, text::GamesWonPanel(g.gamesWon));
  } else if (ending == Ending::Lost) {
    ++g.gamesLost;
    g.ui.main.SetStatusPanel(StatusPanel::GamesLost, text::GamesLostPanel(g.gamesLost));
  }
  if (ending == Ending::Won || ending == Ending::Lost) {
    const CalendarDate today = g.ui.system.Today();
    g.dayOfPlay = DayOfPlayText(today.year, today.month, today.day);
  }

  ClearBoard(g);
  // The result window shows the final pip totals, which the deal is about to zero.
  const FinalTotals totals{g.playerScore, g.computerScore};
  NewDeal(g);
  g.playerHasSeven = false;
  g.computerHasSeven = false;

  const bool winnerStarts = g.winnerStartsNext;
  switch (ending) {
    case Ending::Won:
      if (winnerStarts) {
        OpenNextWithDeal(g, Starter::Player);
        g.ui.main.SetMessage(ClickOnSevenPrompt(g));
      } else {
        g.phase = kWaitingForFirstDraw;
      }
      co_await ShowResultWindow(g, window, totals);
      break;
    case Ending::Lost:
      if (winnerStarts) {
        OpenNextWithDeal(g, Starter::Computer);
        if (blocked) g.ui.main.SetMessage(ComputerDrawsSevenPrompt(g));
      } else {
        g.phase = kWaitingForFirstDraw;
      }
      co_await ShowResultWindow(g, window, totals);
      if (winnerStarts) {
        co_await Pause(g, 1);
        co_await ComputerDrawsSeven(g);
      }
      break;
    case Ending::Tied:
      if (winnerStarts) {
        // Whoever started the tied game starts again.
        OpenNextWithDeal(g);
        g.ui.main.SetMessage(WhoStarts(g) == Starter::Computer ? ComputerDrawsSevenPrompt(g) : ClickOnSevenPrompt(g));
      } else {
        g.phase = kWaitingForFirstDraw;
      }
      co_await ShowResultWindow(g, window, totals);
      EnableGameMenus(g);
      break;
  }
}

}  // namespace

Sequence CheckEndOfGame(Game& g) {
  if (g.playerHandRows > 1 && g.playerHand(g.playerHandRows, 1) == kEmptied) --g.playerHandRows;
  DisableGameMenus(g);
  const std::optional<GameEnd> end = GameEndOf(g);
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
  if (g.SequenceWaiting()) return;
  DisableGameMenus(g);
  ClearBoard(g);
  NewDeal(g);
  g.playerHasSeven = false;
  g.computerHasSeven = false;

  // Equal claims name no starter: such a restart opens with the draw instead.
  if (g.winnerStartsNext && WhoStarts(g) == Starter::Player) {
    OpenNextWithDeal(g, Starter::Player);
    g.ui.main.SetMessage(ClickOnSevenPrompt(g));
  } else if (g.winnerStartsNext && WhoStarts(g) == Starter::Computer) {
    Launch(g, ComputerOpensTheRestart(g));
  } else {
    g.phase = kWaitingForFirstDraw;
    g.ui.main.SetMessage(WhoPlaysFirstPrompt(g));
  }
}

void DealAfreshAfterFault(Game& g) {
  ClearBoard(g);
  NewDeal(g);
  g.restoring = false;
  g.selectedHandRow = 0;
  g.playerHasSeven = false;
  g.computerHasSeven = false;
  g.playerPassed = false;
  g.computerPassed = false;
  g.phase = kWaitingForFirstDraw;
  SetPlayerPlayed(g, "");
  SetComputerPlayed(g, "");
  g.ui.main.SetMessage(WhoPlaysFirstPrompt(g));
  ShowNormalPointers(g);
  EnableGameMenus(g);
}

}  // namespace zarvane
