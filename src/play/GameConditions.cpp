#include "play/GameConditions.h"

#include "play/StartUp.h"
#include "screen/Pause.h"
#include "texts/Catalogue.h"

namespace zarvane {

namespace {

void RebuildCaption(Game& g, ConditionBox box) { g.ui.dialogs.SetConditionCaption(box, ConditionCaption(g, box)); }

// The option follows the box: each pair keeps exactly one box checked, so
// unchecking the checked one falls back on novice or each-draws, and checking
// the fallback undoes the other.
void SetOption(Game& g, ConditionBox box, bool checked) {
  switch (box) {
    case ConditionBox::ExpertPlayer: g.options.expertLevel = checked; break;
    case ConditionBox::NovicePlayer:
      if (checked) g.options.expertLevel = false;
      break;
    case ConditionBox::WinnerStarts: g.options.winnerStartsNext = checked; break;
    case ConditionBox::EachDraws:
      if (checked) g.options.winnerStartsNext = false;
      break;
    case ConditionBox::GameHistory: g.options.keepHistory = checked; break;
  }
}

// The dialog shows the boxes of the pair the option belongs to; the level
// checked gets its caption again.
void ShowBoxes(Game& g, ConditionBox box) {
  const ConditionBoxes shown = ConditionBoxesOf(g.options);
  switch (box) {
    case ConditionBox::ExpertPlayer:
    case ConditionBox::NovicePlayer:
      g.ui.dialogs.SetConditionBox(ConditionBox::NovicePlayer, shown.novicePlayer);
      g.ui.dialogs.SetConditionBox(ConditionBox::ExpertPlayer, shown.expertPlayer);
      RebuildCaption(g, shown.expertPlayer ? ConditionBox::ExpertPlayer : ConditionBox::NovicePlayer);
      break;
    case ConditionBox::WinnerStarts:
    case ConditionBox::EachDraws:
      g.ui.dialogs.SetConditionBox(ConditionBox::EachDraws, shown.eachDraws);
      g.ui.dialogs.SetConditionBox(ConditionBox::WinnerStarts, shown.winnerStarts);
      break;
    case ConditionBox::GameHistory: g.ui.dialogs.SetConditionBox(ConditionBox::GameHistory, shown.gameHistory); break;
  }
}

}  // namespace

std::string ConditionCaption(const Game& g, ConditionBox box) {
  switch (box) {
    case ConditionBox::NovicePlayer: return text::NovicePlayerCondition(g.session.playerName);
    case ConditionBox::ExpertPlayer: return text::ExpertPlayerCondition(g.session.playerName);
    case ConditionBox::EachDraws: return text::EachDrawsCondition(g.session.playerName);
    case ConditionBox::WinnerStarts: return text::WinnerStartsCondition();
    case ConditionBox::GameHistory: return text::GameHistoryCondition();
  }
  return {};
}

void SetConditionBox(Game& g, ConditionBox box, bool checked) { ConditionBoxClicked(g, box, checked); }

void ConditionBoxClicked(Game& g, ConditionBox box, bool checked) {
  SetOption(g, box, checked);
  ShowBoxes(g, box);
}

namespace {

Sequence ConditionsShown(Game& g) {
  // Named before the wait: a lambda kept in the sequence's frame would have no linkage.
  const Arrange show = [&g](std::function<void()> closed) { return g.ui.dialogs.ShowConditions(std::move(closed)); };
  co_await UntilClosed(g, show);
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
