#include "qt/BoardItems.h"

#include <algorithm>

#include "rules/BoneYard.h"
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

bool HandHolds(const Game& g, int row) { return g.position.playerHand(row, 1) < kEmptied; }

// Until the deal the hands are empty on the screen, while the record keeps
// the rows of the game before.
bool BeforeTheDeal(const Game& g) {
  return g.position.phase == kWaitingForFirstDraw || g.position.phase == kShowingFirstDraw;
}

int HandRows(const Game& g) { return BeforeTheDeal(g) ? 0 : std::min(g.position.playerHandRows, kHandLimit); }

int HandCount(const Game& g) { return DominoesInHand(g.position.playerHand, HandRows(g)); }

// The computer's backs on the screen. While the deal goes on the record's
// rows may still be those of the game before, so it holds what neither the
// boneyard nor the player holds: nothing is laid yet.
int ComputerCount(const Game& g) {
  if (BeforeTheDeal(g)) return 0;
  if (DealUnderWay(g.position.phase)) {
    return std::max(0, kSetSize - FullBoneYardSlots(g.position) - HandCount(g));
  }
  return DominoesInHand(g.position.computerHand, std::min(g.position.computerHandRows, kHandLimit));
}

// The set domino lies once the left chain's first row has its rectangle;
// after a deal the chain rows are all zero again.
bool LineLaid(const Game& g) {
  return g.position.leftChainRows >= 1 && g.position.rightChainRows >= 1 &&
         g.position.leftChain(1, kChainRightEdge) > g.position.leftChain(1, kChainLeftEdge);
}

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
        if (!BoneYardSlotFull(g.position, slot)) continue;
        items.push_back({slot,
                         {BoneYardSlotLeft(slot), static_cast<double>(g.screen.boneYardRowTop), kBoneYardSlotSize,
                          kBoneYardSlotSize},
                         true,
                         text::SpokenBoneYardSlot(slot)});
      }
      break;
    case PictureId::Players: {
      const BoardView view = ViewOf(g, {});
      for (const auto& [row, domino] : view.hand) {
        items.push_back(
            {row,
             {HandSlotLeft(row), static_cast<double>(g.screen.handRowTop), kHandDominoWidth, kHandDominoHeight},
             true,
             HandItemName(view, row)});
      }
      break;
    }
    case PictureId::View:
      if (LineLaid(g)) {
        items.push_back(ChainEnd(g.position.leftChain, g.position.leftChainRows, kLeftEnd, true));
        items.push_back(ChainEnd(g.position.rightChain, g.position.rightChainRows, kRightEnd, false));
      }
      break;
    case PictureId::Computers: break;
  }
  return items;
}

std::string DominoCount(int count) { return text::SpokenDominoCount(count); }

std::string BoardSummary(const Game& g, PictureId area, const std::string& caption) {
  switch (area) {
    case PictureId::BoneYard: return text::SpokenBoneYardSummary(caption, FullBoneYardSlots(g.position));
    case PictureId::Players: return text::SpokenHandSummary(caption, HandCount(g));
    case PictureId::Computers: return text::SpokenHandSummary(caption, ComputerCount(g));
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
  const bool laid = LineLaid(g);
  const OpenEnds ends = laid ? *OpenEndsOf(g.position) : OpenEnds{-1, -1};
  for (int row = 1; row <= HandRows(g); ++row) {
    if (!HandHolds(g, row)) continue;
    const int a = g.position.playerHand(row, 1), b = g.position.playerHand(row, 2);
    Placement fits[4];
    const int n = laid ? FittingPlacements(a, b, ends, fits) : 0;
    BoardView::Domino d{a, b};
    for (int i = 0; i < n; ++i) (fits[i].chain == Chain::Left ? d.fitsLeft : d.fitsRight) = true;
    view.hand[row] = d;
  }
  view.computerHolds = ComputerCount(g);
  view.boneYardHolds = FullBoneYardSlots(g.position);
  if (laid) {
    view.left = {g.position.leftChainRows, ends.left};
    view.right = {g.position.rightChainRows, ends.right};
    view.setDomino = DominoText(g.position.leftChain(1, 2), g.position.leftChain(1, 3));
  }
  view.computerPlayed = g.position.computerPlayedCaption;
  view.computerPassed = g.position.computerPassed;
  // The draw for who plays first takes both dominoes into the hand's first
  // row, the computer's last: once the computer's caption names that row
  // both show, and the claims the game compares say who starts.
  const std::string lastDrawn = DominoText(g.position.playerHand(1, 1), g.position.playerHand(1, 2));
  if (g.position.phase == kShowingFirstDraw && g.position.computerPlayedCaption == lastDrawn &&
      g.position.playerPlayedCaption != lastDrawn && !g.position.playerPlayedCaption.empty()) {
    const std::string& yours = g.position.playerPlayedCaption;
    const std::string& computers = g.position.computerPlayedCaption;
    const Starter starter = WhoStarts(g.position);
    view.firstDraw = starter == Starter::Player     ? text::SpokenFirstDrawYouStart(yours, computers)
                     : starter == Starter::Computer ? text::SpokenFirstDrawComputerStarts(yours, computers)
                                                    : text::SpokenFirstDrawTie(yours, computers);
  }
  if (g.SequenceWaiting()) {
    view.turn = BoardView::Turn::Waiting;
  } else if (g.position.phase == kPlayersTurn) {
    view.turn = BoardView::Turn::Players;
  } else if (g.position.phase == kComputersTurn) {
    view.turn = BoardView::Turn::Computers;
  }
  if (g.position.phase == kPlayersTurn && view.hand.count(g.screen.selectedHandRow) != 0)
    view.selected = g.screen.selectedHandRow;
  view.message = message;
  return view;
}

}  // namespace zarvane::qt
