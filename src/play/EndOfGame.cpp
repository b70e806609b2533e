#include "play/EndOfGame.h"

#include "play/NewDeal.h"
#include "play/Opening.h"
#include "play/Results.h"
#include "rules/Ending.h"
#include "rules/Texts.h"
#include "screen/BusyPointers.h"
#include "screen/Menus.h"
#include "screen/Messages.h"
#include "screen/Pause.h"
#include "screen/PlayedPanels.h"

namespace zarvane {

namespace {

void ClearBoard(Game& g) {
  g.ViewPic().Clear();
  g.PlayersPic().Clear();
  g.ComputersPic().Clear();
  g.BoneYardPic().Clear();
  g.Playerdom = 1;
  g.Dominoleft = 1;
  g.DominoRight = 1;
  g.ComputerDom = 7;
}

std::string ClickOnSevenPrompt(const Game& g) { return g.Playername + ", Click on 7 Dominos from the BoneYard.."; }
std::string ComputerDrawsSevenPrompt(const Game& g) {
  return g.Playername + ", The Computer will Draw 7 Dominos from the BoneYard..";
}

void OpenNextWithDeal(Game& g, int playerClaim, int computerClaim) {
  g.GameStatus = kDealing;
  g.Playerdom = 0;
  g.plae = playerClaim;
  g.clae = computerClaim;
}

void EndTheGame(Game& g, Ending ending, ResultWindow window) {
  const bool blocked = window != ResultWindow::Winner && window != ResultWindow::Loser;
  Pause(g, 1);
  g.ui.main.Hide();

  if (ending == Ending::Won) {
    ++g.GamesWon;
    g.ui.main.SetStatusPanel(3, "Games Won=" + std::to_string(g.GamesWon));
  } else if (ending == Ending::Lost) {
    ++g.GamesLost;
    g.ui.main.SetStatusPanel(4, "Games Lost=" + std::to_string(g.GamesLost));
  }
  if (ending == Ending::Won || ending == Ending::Lost) {
    const CalendarDate today = g.ui.system.Today();
    g.DayOfPlay = DayOfPlayText(today.year, today.month, today.day);
  }

  ClearBoard(g);
  // The result window shows the final pip totals, which the deal is about to zero.
  const FinalTotals totals{g.PlayerScore, g.ComputerScore};
  NewDeal(g);
  g.PlayerHasSeven = false;
  g.ComputerHasSeven = false;

  const bool winnerStarts = g.WinnerReStartsGame;
  switch (ending) {
    case Ending::Won:
      if (winnerStarts) {
        OpenNextWithDeal(g, 5, 3);
        g.ui.main.SetMessage(ClickOnSevenPrompt(g));
      } else {
        g.GameStatus = kWaitingForFirstDraw;
      }
      ShowResultWindow(g, window, totals);
      break;
    case Ending::Lost:
      if (winnerStarts) {
        OpenNextWithDeal(g, 3, 5);
        if (blocked) g.ui.main.SetMessage(ComputerDrawsSevenPrompt(g));
      } else {
        g.GameStatus = kWaitingForFirstDraw;
      }
      ShowResultWindow(g, window, totals);
      if (winnerStarts) {
        Pause(g, 1);
        ComputerDrawsSeven(g);
      }
      break;
    case Ending::Tied:
      if (winnerStarts) {
        // Whoever started the tied game starts again.
        OpenNextWithDeal(g, g.plae, g.clae);
        g.ui.main.SetMessage(g.clae > g.plae ? ComputerDrawsSevenPrompt(g) : ClickOnSevenPrompt(g));
      } else {
        g.GameStatus = kWaitingForFirstDraw;
      }
      ShowResultWindow(g, window, totals);
      EnableGameMenus(g);
      break;
  }
}

}  // namespace

void CheckEndOfGame(Game& g) {
  if (g.Playerdom > 1 && g.PlayerArray(g.Playerdom, 1) == kEmptied) --g.Playerdom;
  DisableGameMenus(g);
  const std::optional<GameEnd> end = GameEndOf(g);
  ShowNormalPointers(g);
  if (end) {
    EndTheGame(g, end->ending, end->window);
  } else {
    EnableGameMenus(g);
  }
}

void RestartTheGame(Game& g) {
  if (g.SequenceWaiting()) return;
  DisableGameMenus(g);
  ClearBoard(g);
  NewDeal(g);
  g.PlayerHasSeven = false;
  g.ComputerHasSeven = false;

  // Equal claims name no starter: such a restart opens with the draw instead.
  if (g.WinnerReStartsGame && g.plae > g.clae) {
    OpenNextWithDeal(g, 5, 3);
    g.ui.main.SetMessage(ClickOnSevenPrompt(g));
  } else if (g.WinnerReStartsGame && g.clae > g.plae) {
    OpenNextWithDeal(g, 3, 5);
    g.ui.main.SetMessage(ComputerDrawsSevenPrompt(g));
    Pause(g, 1);
    ComputerDrawsSeven(g);
  } else {
    g.GameStatus = kWaitingForFirstDraw;
    g.ui.main.SetMessage(WhoPlaysFirstPrompt(g));
  }
}

void DealAfreshAfterFault(Game& g) {
  ClearBoard(g);
  NewDeal(g);
  g.Restoring = false;
  g.PlayerClicked = 0;
  g.PlayerHasSeven = false;
  g.ComputerHasSeven = false;
  g.PlayerCantPlay = false;
  g.ComputerCantPlay = false;
  g.GameStatus = kWaitingForFirstDraw;
  SetPlayerPlayed(g, "");
  SetComputerPlayed(g, "");
  g.ui.main.SetMessage(WhoPlaysFirstPrompt(g));
  ShowNormalPointers(g);
  EnableGameMenus(g);
}

}  // namespace zarvane
