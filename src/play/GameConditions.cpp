#include "play/GameConditions.h"

#include "play/StartUp.h"
#include "screen/Pause.h"

namespace zarvane {

namespace {

bool& BoxValue(Game& g, ConditionBox box) {
  switch (box) {
    case ConditionBox::NovicePlayer: return g.boxes.novicePlayer;
    case ConditionBox::ExpertPlayer: return g.boxes.expertPlayer;
    case ConditionBox::EachDraws: return g.boxes.eachDraws;
    case ConditionBox::WinnerStarts: return g.boxes.winnerStarts;
    case ConditionBox::GameHistory: return g.boxes.gameHistory;
  }
  return g.boxes.gameHistory;
}

void RebuildCaption(Game& g, ConditionBox box) { g.ui.dialogs.SetConditionCaption(box, ConditionCaption(g, box)); }

// Each pair keeps exactly one box checked, falling back to novice and each-draws.
void BoxClickHandler(Game& g, ConditionBox box) {
  switch (box) {
    case ConditionBox::ExpertPlayer:
    case ConditionBox::NovicePlayer:
      if (box == ConditionBox::ExpertPlayer && g.boxes.expertPlayer) {
        SetConditionBox(g, ConditionBox::NovicePlayer, false);
        g.expertLevel = true;
        RebuildCaption(g, ConditionBox::ExpertPlayer);
      }
      if (box == ConditionBox::NovicePlayer && g.boxes.novicePlayer) {
        SetConditionBox(g, ConditionBox::ExpertPlayer, false);
        g.expertLevel = false;
        RebuildCaption(g, ConditionBox::NovicePlayer);
      }
      if (!g.boxes.expertPlayer && !g.boxes.novicePlayer) {
        SetConditionBox(g, ConditionBox::NovicePlayer, true);
        g.expertLevel = false;
        RebuildCaption(g, ConditionBox::NovicePlayer);
      }
      break;
    case ConditionBox::WinnerStarts:
    case ConditionBox::EachDraws:
      if (box == ConditionBox::WinnerStarts && g.boxes.winnerStarts) {
        SetConditionBox(g, ConditionBox::EachDraws, false);
        g.winnerStartsNext = true;
      }
      if (box == ConditionBox::EachDraws && g.boxes.eachDraws) {
        SetConditionBox(g, ConditionBox::WinnerStarts, false);
        g.winnerStartsNext = false;
      }
      if (!g.boxes.eachDraws && !g.boxes.winnerStarts) {
        SetConditionBox(g, ConditionBox::EachDraws, true);
        g.winnerStartsNext = false;
      }
      break;
    case ConditionBox::GameHistory:
      // The box and the recording always agree.
      g.keepHistory = g.boxes.gameHistory;
      break;
  }
}

}  // namespace

std::string ConditionCaption(const Game& g, ConditionBox box) {
  switch (box) {
    case ConditionBox::NovicePlayer:
      return "A Novice Player.  The Computer will not present much of a challenge to " + g.playerName + ".";
    case ConditionBox::ExpertPlayer:
      return "An Expert Player.  The Computer will provide fierce competition to " + g.playerName + ".";
    case ConditionBox::EachDraws:
      return g.playerName +
             " and the Computer will each draw one Domino from the BoneYard and whoever has the Domino with the "
             "largest value will start the next Game.";
    case ConditionBox::WinnerStarts: return "The Winner of the Game will place the Set Domino on the Next Game.";
    case ConditionBox::GameHistory:
      return "Check this Box if You want to record Today's Wins and Losses.  The Game History of the individual "
             "Player can be viewed by a Menu selection.";
  }
  return {};
}

void SetConditionBox(Game& g, ConditionBox box, bool checked) {
  bool& value = BoxValue(g, box);
  if (value == checked) return;
  value = checked;
  g.ui.dialogs.SetConditionBox(box, checked);
  BoxClickHandler(g, box);
}

void ConditionBoxClicked(Game& g, ConditionBox box, bool checked) {
  BoxValue(g, box) = checked;
  g.ui.dialogs.SetConditionBox(box, checked);
  BoxClickHandler(g, box);
}

namespace {

Sequence ConditionsShown(Game& g) {
  co_await UntilClosed(g,
                       [&g](std::function<void()> closed) { return g.ui.dialogs.ShowConditions(std::move(closed)); });
  MainWindowBecameActive(g);
}

}  // namespace

void MenuGameConditions(Game& g) {
  if (g.SequenceWaiting()) return;
  for (ConditionBox box : {ConditionBox::NovicePlayer, ConditionBox::ExpertPlayer, ConditionBox::EachDraws,
                           ConditionBox::WinnerStarts, ConditionBox::GameHistory}) {
    RebuildCaption(g, box);
  }
  Launch(g, ConditionsShown(g));
}

}  // namespace zarvane
