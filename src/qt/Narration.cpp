#include "qt/Narration.h"

#include <tuple>

namespace zarvane::qt {

namespace {

std::string Count(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

bool Laid(const BoardView& v) { return v.left.rows > 0 && v.right.rows > 0; }

// The hand's rows that held a domino before and not after, and the other way.
std::vector<BoardView::Domino> Gone(const BoardView& from, const BoardView& to) {
  std::vector<BoardView::Domino> gone;
  for (const auto& [row, d] : from.hand) {
    const auto still = to.hand.find(row);
    if (still == to.hand.end() || still->second.a != d.a || still->second.b != d.b) gone.push_back(d);
  }
  return gone;
}

std::string EndName(const char* side, int open) {
  return std::string("the ") + side + " end, now " + std::to_string(open);
}

}  // namespace

std::string DominoName(const BoardView::Domino& d) { return std::to_string(d.a) + "-" + std::to_string(d.b); }

std::vector<std::string> Narrate(const BoardView& before, const BoardView& after) {
  std::vector<std::string> said;
  const std::vector<BoardView::Domino> played = Gone(before, after);
  const std::vector<BoardView::Domino> drawn = Gone(after, before);
  const bool newDeal = after.boneYardHolds == 28 && before.boneYardHolds < 28;
  const int computerDrew = after.computerHolds - before.computerHolds;

  if (!newDeal) {
    if (!Laid(before) && Laid(after)) {
      said.push_back((played.empty() ? "The computer laid the set domino " : "You laid the set domino ") +
                     after.setDomino);
    } else if (Laid(before) && Laid(after)) {
      for (const auto& [side, was, now] :
           {std::tuple{"left", before.left, after.left}, std::tuple{"right", before.right, after.right}}) {
        if (now.rows <= was.rows) continue;
        if (!played.empty()) {
          said.push_back("You laid " + DominoName(played.front()) + " on " + EndName(side, now.open));
        } else {
          said.push_back("The computer laid " + after.computerPlayed + " on " + EndName(side, now.open));
        }
      }
    }
    if (after.boneYardHolds < before.boneYardHolds) {
      for (const BoardView::Domino& d : drawn) said.push_back("You drew " + DominoName(d));
      if (computerDrew > 0) {
        said.push_back("The computer drew " + Count(computerDrew, "domino", "dominoes") + ", it holds " +
                       Count(after.computerHolds, "domino", "dominoes"));
      }
    }
  }
  if (after.selected != before.selected && after.turn == BoardView::Turn::Players) {
    const auto selected = after.hand.find(after.selected);
    if (selected != after.hand.end()) said.push_back("You selected " + HandItemName(after, after.selected));
  }
  if (after.message != before.message && !after.message.empty()) said.push_back(after.message);
  return said;
}

std::string HandItemName(const BoardView& view, int row) {
  const auto at = view.hand.find(row);
  if (at == view.hand.end()) return {};
  const BoardView::Domino& d = at->second;
  std::string name = DominoName(d);
  if (view.turn != BoardView::Turn::Players || !Laid(view)) return name;
  if (d.fitsLeft && d.fitsRight) return name + ", fits both ends";
  if (d.fitsLeft) return name + ", fits the left end";
  if (d.fitsRight) return name + ", fits the right end";
  return name + ", does not fit";
}

std::string Refusal(const BoardView& view, Act act, int handRow) {
  if (view.turn == BoardView::Turn::Waiting || view.turn == BoardView::Turn::Computers) {
    return "Wait, the computer is playing";
  }
  const auto fitting = [&] {
    for (const auto& [row, d] : view.hand) {
      if (d.fitsLeft || d.fitsRight) return DominoName(d);
    }
    return std::string();
  };
  switch (act) {
    case Act::BoneYardSlot:
      if (view.turn == BoardView::Turn::Players && !fitting().empty()) {
        return "You cannot draw: " + fitting() + " fits";
      }
      return {};
    case Act::CantPlay:
      if (view.turn != BoardView::Turn::Players) return "Can't Play is for your turn in a game";
      if (!fitting().empty()) return "You cannot pass: " + fitting() + " fits";
      if (view.boneYardHolds > 0) {
        return "You cannot pass while the boneyard holds " + Count(view.boneYardHolds, "domino", "dominoes") +
               ": draw one";
      }
      return {};
    case Act::HandDomino:
      if (view.turn == BoardView::Turn::Players) return "You selected " + HandItemName(view, handRow);
      return {};
    case Act::LeftEnd:
    case Act::RightEnd: {
      if (view.turn != BoardView::Turn::Players) return {};
      const auto selected = view.hand.find(view.selected);
      if (selected == view.hand.end()) return "Select a domino of your hand first";
      const bool left = act == Act::LeftEnd;
      return DominoName(selected->second) + " does not fit the " + (left ? "left end, " : "right end, ") +
             std::to_string(left ? view.left.open : view.right.open);
    }
  }
  return {};
}

}  // namespace zarvane::qt
