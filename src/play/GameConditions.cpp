#include "play/GameConditions.h"

#include "play/StartUp.h"
#include "texts/Catalogue.h"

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
    case ConditionBox::NovicePlayer: return text::NovicePlayerCondition(g.playerName);
    case ConditionBox::ExpertPlayer: return text::ExpertPlayerCondition(g.playerName);
    case ConditionBox::EachDraws: return text::EachDrawsCondition(g.playerName);
    case ConditionBox::WinnerStarts: return text::WinnerStartsCondition();
    case ConditionBox::GameHistory: return text::GameHistoryCondition();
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

void MenuGameConditions(Game& g) {
  if (g.SequenceWaiting()) return;
  for (ConditionBox box : {ConditionBox::NovicePlayer, ConditionBox::ExpertPlayer, ConditionBox::EachDraws,
                           ConditionBox::WinnerStarts, ConditionBox::GameHistory}) {
    RebuildCaption(g, box);
  }
  g.ui.dialogs.ShowConditions();
  MainWindowBecameActive(g);
}

}  // namespace zarvane
