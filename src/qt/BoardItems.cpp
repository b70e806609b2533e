#include "qt/BoardItems.h"

#include "rules/Texts.h"
#include "screen/Game.h"
#include "screen/SlotRows.h"

namespace zarvane::qt {

namespace {

constexpr double kHandDominoWidth = 300;
constexpr double kHandDominoHeight = 600;

bool HandHolds(const Game& g, int row) { return g.PlayerArray(row, 1) < kEmptied; }

// The set domino lies once the left chain's first row has its rectangle;
// after a deal the chain rows are all zero again.
bool LineLaid(const Game& g) {
  return g.Dominoleft >= 1 && g.DominoRight >= 1 &&
         g.gameleftarray(1, kChainRightEdge) > g.gameleftarray(1, kChainLeftEdge);
}

BoardItem ChainEnd(const ChainTable& chain, int row, int key, const char* side) {
  BoardItem end;
  end.key = key;
  end.place = {static_cast<double>(chain(row, kChainLeftEdge)), static_cast<double>(chain(row, kChainTopEdge)),
               static_cast<double>(chain(row, kChainRightEdge) - chain(row, kChainLeftEdge)),
               static_cast<double>(chain(row, kChainBottomEdge) - chain(row, kChainTopEdge))};
  end.reachable = true;
  end.name =
      std::string(side) + " end " + std::to_string(chain(row, 3)) + ", on " + DominoText(chain(row, 2), chain(row, 3));
  return end;
}

}  // namespace

std::vector<BoardItem> BoardItems(const Game& g, PictureId area) {
  std::vector<BoardItem> items;
  switch (area) {
    case PictureId::BoneYard:
      for (int slot = 1; slot <= kSetSize; ++slot) {
        const bool full = BoneYardSlotFull(g, slot);
        items.push_back(
            {slot,
             {BoneYardSlotLeft(slot), static_cast<double>(g.BoneYardRowY), kBoneYardSlotSize, kBoneYardSlotSize},
             full,
             "slot " + std::to_string(slot) + (full ? ", full" : ", taken")});
      }
      break;
    case PictureId::Players:
      for (int row = 1; row <= std::min(g.Playerdom, kHandLimit); ++row) {
        if (!HandHolds(g, row)) continue;
        items.push_back({row,
                         {HandSlotLeft(row), static_cast<double>(g.HandRowY), kHandDominoWidth, kHandDominoHeight},
                         true,
                         DominoText(g.PlayerArray(row, 1), g.PlayerArray(row, 2))});
      }
      break;
    case PictureId::View:
      if (LineLaid(g)) {
        items.push_back(ChainEnd(g.gameleftarray, g.Dominoleft, kLeftEnd, "left"));
        items.push_back(ChainEnd(g.GameRightArray, g.DominoRight, kRightEnd, "right"));
      }
      break;
    case PictureId::Computers: break;
  }
  return items;
}

std::string DominoCount(int count) { return std::to_string(count) + (count == 1 ? " domino" : " dominoes"); }

std::string BoardSummary(const Game& g, PictureId area, const std::string& caption) {
  int count = 0;
  switch (area) {
    case PictureId::BoneYard:
      for (int slot = 1; slot <= kSetSize; ++slot) count += BoneYardSlotFull(g, slot) ? 1 : 0;
      return caption + ", " + DominoCount(count) + " left";
    case PictureId::Players:
      for (int row = 1; row <= std::min(g.Playerdom, kHandLimit); ++row) count += HandHolds(g, row) ? 1 : 0;
      return caption + ", " + DominoCount(count);
    case PictureId::Computers:
      for (int row = 1; row <= std::min(g.ComputerDom, kHandLimit); ++row) {
        count += g.ComputerArray(row, 1) < kEmptied ? 1 : 0;
      }
      return caption + ", " + DominoCount(count);
    case PictureId::View: {
      const std::vector<BoardItem> ends = BoardItems(g, area);
      if (ends.empty()) return caption + ", no domino laid";
      return caption + ", " + ends[0].name + ", " + ends[1].name;
    }
  }
  return caption;
}

}  // namespace zarvane::qt
