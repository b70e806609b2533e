#include "qt/BoardItems.h"

#include <algorithm>

#include "rules/BoneYard.h"
#include "rules/Chains.h"
#include "rules/Fits.h"
#include "rules/Hands.h"
#include "rules/Phases.h"
#include "rules/Texts.h"
#include "rules/WhoStarts.h"
#include "screen/Game.h"
#include "screen/SlotRows.h"
#include "texts/Catalogue.h"

namespace zarvane::qt {

namespace {

constexpr double kHandDominoWidth = 300;
constexpr double kHandDominoHeight = 600;

bool HandHolds(const Game& g, int row) { return g.playerHand(row, 1) < kEmptied; }

BoardItem ChainEnd(const ChainTable& chain, int row, int key, bool left) {
  BoardItem end;
  end.key = key;
  end.place = {static_cast<double>(chain(row, kChainLeftEdge)), static_cast<double>(chain(row, kChainTopEdge)),
               static_cast<double>(chain(row, kChainRightEdge) - chain(row, kChainLeftEdge)),
               static_cast<double>(chain(row, kChainBottomEdge) - chain(row, kChainTopEdge))};
  end.reachable = true;
  const std::string domino = DominoText(chain(row, 2), chain(row, 3));
  end.name = left ? text::SpokenLeftEndItem(chain(row, 3), domino) : text::SpokenRightEndItem(chain(row, 3), domino);
  return end;
}

}  // namespace

std::vector<BoardItem> BoardItems(const Game& g, PictureId area) {
  std::vector<BoardItem> items;
  switch (area) {
    case PictureId::BoneYard:
      // A taken slot shows nothing: an empty boneyard is an empty list.
      for (int slot = 1; slot <= kSetSize; ++slot) {
        if (!BoneYardSlotFull(g, slot)) continue;
        items.push_back(
            {slot,
             {BoneYardSlotLeft(slot), static_cast<double>(g.boneYardRowTop), kBoneYardSlotSize, kBoneYardSlotSize},
             true,
             text::SpokenBoneYardSlot(slot)});
      }
      break;
    case PictureId::Players: {
      const BoardView view = ViewOf(g, {});
      for (const auto& [row, domino] : view.hand) {
        items.push_back({row,
                         {HandSlotLeft(row), static_cast<double>(g.handRowTop), kHandDominoWidth, kHandDominoHeight},
                         true,
                         HandItemName(view, row)});
      }
      break;
    }
    case PictureId::View:
      if (LineOfPlayLaid(g)) {
        items.push_back(ChainEnd(g.leftChain, g.leftChainRows, kLeftEnd, true));
        items.push_back(ChainEnd(g.rightChain, g.rightChainRows, kRightEnd, false));
      }
      break;
    case PictureId::Computers: break;
  }
  return items;
}

std::string DominoCount(int count) { return text::SpokenDominoCount(count); }

std::string BoardSummary(const Game& g, PictureId area, const std::string& caption) {
  switch (area) {
    case PictureId::BoneYard: return text::SpokenBoneYardSummary(caption, FullBoneYardSlots(g));
    case PictureId::Players: return text::SpokenHandSummary(caption, PlayersDominoesOnTheTable(g));
    case PictureId::Computers: return text::SpokenHandSummary(caption, ComputersDominoesOnTheTable(g));
    case PictureId::View: {
      const std::vector<BoardItem> ends = BoardItems(g, area);
      if (ends.empty()) return text::SpokenPlayFieldEmpty(caption);
      return text::SpokenPlayFieldEnds(caption, ends[0].name, ends[1].name);
    }
  }
  return caption;
}

BoardView ViewOf(const Game& g, const std::string& message) {
  BoardView view;
  const bool laid = LineOfPlayLaid(g);
  const OpenEnds ends = laid ? *OpenEndsOf(g) : OpenEnds{-1, -1};
  for (int row = 1; row <= PlayersRowsOnTheTable(g); ++row) {
    if (!HandHolds(g, row)) continue;
    const int a = g.playerHand(row, 1), b = g.playerHand(row, 2);
    Placement fits[4];
    const int n = laid ? FittingPlacements(a, b, ends, fits) : 0;
    BoardView::Domino d{a, b};
    for (int i = 0; i < n; ++i) (fits[i].chain == Chain::Left ? d.fitsLeft : d.fitsRight) = true;
    view.hand[row] = d;
  }
  view.computerHolds = ComputersDominoesOnTheTable(g);
  view.boneYardHolds = FullBoneYardSlots(g);
  if (laid) {
    view.left = {g.leftChainRows, ends.left};
    view.right = {g.rightChainRows, ends.right};
    view.setDomino = DominoText(g.leftChain(1, 2), g.leftChain(1, 3));
  }
  view.computerPlayed = g.computerPlayedCaption;
  view.computerPassed = g.computerPassed;
  // The draw for who plays first takes both dominoes into the hand's first
  // row, the computer's last: once the computer's caption names that row
  // both show, and the claims the game compares say who starts.
  const std::string lastDrawn = DominoText(g.playerHand(1, 1), g.playerHand(1, 2));
  if (g.phase == kShowingFirstDraw && g.computerPlayedCaption == lastDrawn && g.playerPlayedCaption != lastDrawn &&
      !g.playerPlayedCaption.empty()) {
    const std::string& yours = g.playerPlayedCaption;
    const std::string& computers = g.computerPlayedCaption;
    const Starter starter = WhoStarts(g);
    view.firstDraw = starter == Starter::Player     ? text::SpokenFirstDrawYouStart(yours, computers)
                     : starter == Starter::Computer ? text::SpokenFirstDrawComputerStarts(yours, computers)
                                                    : text::SpokenFirstDrawTie(yours, computers);
  }
  if (g.SequenceWaiting()) {
    view.turn = BoardView::Turn::Waiting;
  } else if (g.phase == kPlayersTurn) {
    view.turn = BoardView::Turn::Players;
  } else if (g.phase == kComputersTurn) {
    view.turn = BoardView::Turn::Computers;
  }
  if (g.phase == kPlayersTurn && view.hand.count(g.selectedHandRow) != 0) view.selected = g.selectedHandRow;
  view.message = message;
  return view;
}

}  // namespace zarvane::qt
