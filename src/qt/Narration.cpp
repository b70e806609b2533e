/*
 * Turns two BoardView snapshots into spoken sentences, and words single-key questions about one
 * board. Narrate compares a before and an after view. Gone and DrawnRows compare the hand by row
 * and by pips, the boneyard counts separate the player's draws from the computer's, and Laid tells
 * whether the line exists. Narrate pushes sentences in the order it checks, so reordering its
 * steps reorders what is heard. The other functions read one view and word it through the text
 * catalogue, returning an empty string when there is nothing to say.
 */
#include "qt/Narration.h"

#include <algorithm>
#include <tuple>

#include "rules/Texts.h"
#include "texts/Catalogue.h"

namespace zarvane::qt {

namespace {

// Both sides must have rows for the line to count as laid; a view with rows on one side only is
// treated as not laid.
bool Laid(const BoardView& v) { return v.left.rows > 0 && v.right.rows > 0; }

// The hand's rows that held a domino before and not after, and the other way.
std::vector<BoardView::Domino> Gone(const BoardView& from, const BoardView& to) {
  // A row whose pips changed counts as gone, so a domino replaced in the same row is reported here
  // and by DrawnRows.
  std::vector<BoardView::Domino> gone;
  for (const auto& [row, d] : from.hand) {
    const auto still = to.hand.find(row);
    if (still == to.hand.end() || still->second.a != d.a || still->second.b != d.b) gone.push_back(d);
  }
  return gone;
}

}  // namespace

std::string DominoName(const BoardView::Domino& d) { return DominoText(d.a, d.b); }

namespace {

// The hand's rows that hold a domino now that they did not hold before.
std::vector<int> DrawnRows(const BoardView& before, const BoardView& after) {
  // Mirrors Gone with the views swapped: a new row, or a row with different pips, counts as drawn.
  std::vector<int> rows;
  for (const auto& [row, d] : after.hand) {
    const auto was = before.hand.find(row);
    if (was == before.hand.end() || was->second.a != d.a || was->second.b != d.b) rows.push_back(row);
  }
  return rows;
}

// The drawn domino, and where it shows among the hand's dominoes, left to right.
std::string DrawnWithPlaceInHand(const BoardView& view, int row) {
  // place is the row's 1-based position in the map's ascending row order. For example, rows {2, 5,
  // 9} give row 5 place 2 of 3, and give row 9 place 3 of 3, which is said as the end of the hand.
  int place = 0;
  for (const auto& [r, d] : view.hand) {
    ++place;
    if (r == row) break;
  }
  const int count = static_cast<int>(view.hand.size());
  if (place == count) return text::SpokenYouDrewAtTheEndOfYourHand(HandItemName(view, row));
  return text::SpokenYouDrewAtPlace(HandItemName(view, row), place, count);
}

}  // namespace

std::vector<std::string> Narrate(const BoardView& before, const BoardView& after) {
  std::vector<std::string> said;
  const std::vector<BoardView::Domino> played = Gone(before, after);
  const std::vector<int> drawn = DrawnRows(before, after);
  // A boneyard back at 28 after holding fewer marks a new deal. The laid, drawn and
  // computer's-turn sentences are skipped then. computerDrew is what the boneyard lost less the
  // player's draws: 14 before, 11 after and one player draw give 2. std::max turns a growing
  // boneyard into 0.
  const bool newDeal = after.boneYardHolds == 28 && before.boneYardHolds < 28;
  // What the boneyard lost that the player did not draw, the computer drew.
  const int computerDrew =
      std::max(0, before.boneYardHolds - after.boneYardHolds - static_cast<int>(DrawnRows(before, after).size()));
  // What the computer did, said as one sentence with the facts after it.
  text::ComputerLaid computerLaid = text::ComputerLaid::Nothing;
  std::string computerDomino;

  // The first-draw text is said whenever it changes to something non-empty, even on a new deal.
  if (!after.firstDraw.empty() && after.firstDraw != before.firstDraw) said.push_back(after.firstDraw);
  if (!newDeal) {
    // The line appearing between views means the set domino went down. If a hand domino went, the
    // player laid it; otherwise the computer did, and its sentence is built further on.
    if (!Laid(before) && Laid(after)) {
      if (played.empty()) {
        computerLaid = text::ComputerLaid::SetDomino;
        computerDomino = after.setDomino;
      } else {
        said.push_back(text::SpokenYouLaidTheSetDomino(after.setDomino));
      }
    } else if (Laid(before) && Laid(after)) {
      // Each side that gained rows was laid on. A gone hand domino makes it the player's move, and
      // only the first gone domino is named; otherwise the move is the computer's.
      for (const auto& [side, was, now] : {std::tuple{text::ComputerLaid::Left, before.left, after.left},
                                           std::tuple{text::ComputerLaid::Right, before.right, after.right}}) {
        if (now.rows <= was.rows) continue;
        const bool left = side == text::ComputerLaid::Left;
        if (!played.empty()) {
          said.push_back(left ? text::SpokenYouLaidOnTheLeftEnd(DominoName(played.front()), now.open)
                              : text::SpokenYouLaidOnTheRightEnd(DominoName(played.front()), now.open));
        } else {
          computerLaid = side;
          computerDomino = after.computerPlayed;
        }
      }
    }
    // Drawn rows are said only when the boneyard shrank, each followed by the boneyard count. On
    // the player's turn the sentence also gives the domino's place in the hand.
    if (after.boneYardHolds < before.boneYardHolds) {
      for (int row : drawn) {
        said.push_back(after.turn == BoardView::Turn::Players ? DrawnWithPlaceInHand(after, row)
                                                              : text::SpokenYouDrew(HandItemName(after, row)));
        said.push_back(BoneYardSentence(after));
      }
    }
  }
  const bool computerPassed = after.computerPassed && !before.computerPassed;
  // The computer counts as having moved when it laid, newly passed, or drew while the line is laid
  // and the turn is back with the player. That turn becomes one sentence, then the ends, the
  // counts and, on the player's turn, a your-turn sentence.
  const bool computersTurn = computerLaid != text::ComputerLaid::Nothing || computerPassed ||
                             (computerDrew > 0 && after.turn == BoardView::Turn::Players && Laid(after));
  if (computersTurn && !newDeal) {
    said.push_back(text::SpokenComputersTurn(computerDrew, computerLaid, computerDomino, computerPassed));
    if (Laid(after)) said.push_back(EndsSentence(after));
    said.push_back(text::SpokenComputerHoldsBoneYard(after.computerHolds, after.boneYardHolds));
    if (after.turn == BoardView::Turn::Players) said.push_back(text::SpokenYourTurn());
  } else if (computerDrew > 0 && !newDeal && after.boneYardHolds < before.boneYardHolds) {
    said.push_back(text::SpokenComputerDrew(computerDrew, after.computerHolds));
  }
  // The selection is said only on the player's turn and not alongside a draw. A selected row that
  // is not in the hand, such as 0, says nothing.
  if (after.selected != before.selected && after.turn == BoardView::Turn::Players && drawn.empty()) {
    const auto selected = after.hand.find(after.selected);
    if (selected != after.hand.end()) said.push_back(text::SpokenYouSelected(HandItemName(after, after.selected)));
  }
  // New message text is repeated unless it is a mouse prompt, or unless the computer's turn was
  // just narrated and the player now moves, since that narration already ended with the your-turn
  // sentence.
  if (after.message != before.message && !after.message.empty() && !IsMousePrompt(after.message) &&
      !(computersTurn && after.turn == BoardView::Turn::Players)) {
    said.push_back(after.message);
  }
  return said;
}

bool IsMousePrompt(const std::string& message) {
  // The prompts without the name that starts them.
  for (const std::string& prompt :
       {text::ClickOnYourDominoAfterComputersTurn(""), text::ClickOnYourDominoAfterSetDomino(""),
        text::ClickOnYourDominoAfterOpening(""), text::ClickOnTheCorrespondingDomino(""),
        text::ComputerIsThinkingOnItsTurn(""), text::ComputerIsThinkingAboutItsDraw("")}) {
    // The prompts are built with an empty name and matched as substrings, so a message with any
    // name in it still matches.
    if (message.find(prompt) != std::string::npos) return true;
  }
  return false;
}

std::string EndsSentence(const BoardView& view) {
  if (!Laid(view)) return text::SpokenNoDominoLaid();
  return text::SpokenEnds(view.left.open, view.right.open);
}

std::string HandSentence(const BoardView& view) {
  if (view.hand.empty()) return text::SpokenYourHandIsEmpty();
  // Fits are said only on the player's turn with the line laid; otherwise every domino is named
  // bare. For example, 6-4 fitting the left and 2-2 fitting neither give the left-fit wording for
  // 6-4, the separator, and then plain 2-2.
  const bool fitsShown = view.turn == BoardView::Turn::Players && Laid(view);
  const std::string separator = text::SpokenListSeparator();
  std::string list;
  for (const auto& [row, d] : view.hand) {
    if (!list.empty()) list += separator;
    const std::string name = DominoName(d);
    if (!fitsShown) {
      list += name;
    } else if (d.fitsLeft && d.fitsRight) {
      list += text::SpokenHandDominoFitsBoth(name);
    } else if (d.fitsLeft) {
      list += text::SpokenHandDominoFitsLeft(name);
    } else if (d.fitsRight) {
      list += text::SpokenHandDominoFitsRight(name);
    } else {
      list += name;
    }
  }
  return text::SpokenHand(static_cast<int>(view.hand.size()), list);
}

std::string BoneYardSentence(const BoardView& view) { return text::SpokenBoneYard(view.boneYardHolds); }

std::string ComputerSentence(const BoardView& view) {
  // With nothing in the computer's played panel, only its count is said.
  if (view.computerPlayed.empty()) return text::SpokenComputerHolds(view.computerHolds);
  return text::SpokenComputerHoldsLastLaid(view.computerHolds, view.computerPlayed);
}

std::string ChooseEndSentence(const BoardView& view, int row) {
  const auto at = view.hand.find(row);
  // A row that is not in the hand gives an empty string.
  if (at == view.hand.end()) return {};
  const BoardView::Domino& d = at->second;
  if (d.fitsLeft && d.fitsRight) return text::SpokenChooseAnEnd(DominoName(d));
  return text::SpokenFitsNeitherEnd(DominoName(d));
}

std::string HandItemName(const BoardView& view, int row) {
  const auto at = view.hand.find(row);
  if (at == view.hand.end()) return {};
  const BoardView::Domino& d = at->second;
  std::string name = DominoName(d);
  // Fits are not worded outside the player's turn or before the line is laid, as in HandSentence.
  if (view.turn != BoardView::Turn::Players || !Laid(view)) return name;
  if (d.fitsLeft && d.fitsRight) return text::SpokenHandItemFitsBothEnds(name);
  if (d.fitsLeft) return text::SpokenHandItemFitsTheLeftEnd(name);
  if (d.fitsRight) return text::SpokenHandItemFitsTheRightEnd(name);
  return text::SpokenHandItemDoesNotFit(name);
}

std::string Refusal(const BoardView& view, Act act, int handRow, DrawOrPass rule) {
  // While the computer plays or the game waits, every act gets the same wait sentence, whatever
  // the act is.
  if (view.turn == BoardView::Turn::Waiting || view.turn == BoardView::Turn::Computers) {
    return text::SpokenWaitTheComputerIsPlaying();
  }
  // The first domino in row order that fits either end, named as the one that forbids the draw or
  // the pass; empty when none fits.
  const auto fitting = [&] {
    for (const auto& [row, d] : view.hand) {
      if (d.fitsLeft || d.fitsRight) return DominoName(d);
    }
    return std::string();
  };
  switch (act) {
    case Act::BoneYardSlot:
      // A draw refused under any other rule says nothing here.
      if (rule == DrawOrPass::DominoFits) return text::SpokenYouCannotDraw(fitting());
      return {};
    case Act::CantPlay:
      switch (rule) {
        case DrawOrPass::NotPlayersTurn: return text::SpokenCantPlayIsForYourTurn();
        case DrawOrPass::DominoFits: return text::SpokenYouCannotPass(fitting());
        case DrawOrPass::BoneYardHolds: return text::SpokenYouCannotPassWhileTheBoneYardHolds(view.boneYardHolds);
        case DrawOrPass::Allowed: return {};
      }
      return {};
    case Act::HandDomino:
      if (view.turn == BoardView::Turn::Players) return text::SpokenYouSelected(HandItemName(view, handRow));
      return {};
    case Act::LeftEnd:
    case Act::RightEnd: {
      if (view.turn != BoardView::Turn::Players) return {};
      const auto selected = view.hand.find(view.selected);
      // An end chosen with no hand domino selected asks for a selection first. Otherwise the
      // selected domino is said not to fit that end, with the end's open pips.
      if (selected == view.hand.end()) return text::SpokenSelectADominoFirst();
      if (act == Act::LeftEnd) return text::SpokenDoesNotFitTheLeftEnd(DominoName(selected->second), view.left.open);
      return text::SpokenDoesNotFitTheRightEnd(DominoName(selected->second), view.right.open);
    }
  }
  return {};
}

}  // namespace zarvane::qt
