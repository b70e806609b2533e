#include "play/StartUp.h"

#include "play/GameConditions.h"
#include "play/Help.h"
#include "play/NewDeal.h"
#include "screen/Menus.h"
#include "screen/Messages.h"
#include "screen/PlayedPanels.h"
#include "screen/WindowLayout.h"
#include "texts/Catalogue.h"

namespace zarvane {

void MainWindowLoads(Game& g) {
  g.ui.random.Seed(g.ui.clock.SecondsSinceMidnight());

  for (int panel = 1; panel <= 4; ++panel) g.ui.main.SetStatusPanel(panel, "");
  g.ui.main.SetLabelVisible(LabelId::ComputersSelect, false);
  g.ui.main.SetLabelVisible(LabelId::PlayerSelect, false);

  g.screen.restoring = false;
  g.options.expertLevel = false;
  g.position.playerPassed = false;
  g.position.computerPassed = false;
  g.position.playerHasSeven = false;
  g.position.computerHasSeven = false;

  SetConditionBox(g, ConditionBox::NovicePlayer, true);
  SetConditionBox(g, ConditionBox::EachDraws, true);
  g.options.winnerStartsNext = false;

  DisableGameMenus(g);

  const MainLayout layout = ComputeMainLayout(g.ui.main.Metrics());
  g.ui.main.ApplyLayout(layout);
  g.screen.handRowTop = layout.handRowTop;

  g.session.gamesWon = 0;
  g.session.gamesLost = 0;
  g.session.dayOfPlay.clear();

  NewDeal(g);

  SetUpHelp(g);
}

void MainWindowBecameActive(Game& g) {
  if (!g.session.aboutClosed)
    g.ui.main.SetLabelCaption(LabelId::Player, text::PlayersDominosCaption(g.session.playerName));
  g.position.playerPassed = false;
  g.position.computerPassed = false;
  // Clearing the deal flags in the middle of a deal would make a side draw its
  // seven twice and lose the dominoes it already holds; the end of a game
  // clears them itself before the next deal.
  if (g.position.phase != kDealing) {
    g.position.playerHasSeven = false;
    g.position.computerHasSeven = false;
  }
  if (!g.options.winnerStartsNext) g.ui.main.SetMessage(WhoPlaysFirstPrompt(g.session));
  SetPlayerPlayed(g, "");
  SetComputerPlayed(g, "");
}

}  // namespace zarvane
