#include "qt/Narration.h"

#include <algorithm>
#include <tuple>

#include "rules/Texts.h"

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

std::string DominoName(const BoardView::Domino& d) { return DominoText(d.a, d.b); }

namespace {

// The hand's rows that hold a domino now that they did not hold before.
std::vector<int> DrawnRows(const BoardView& before, const BoardView& after) {
  std::vector<int> rows;
  for (const auto& [row, d] : after.hand) {
    const auto was = before.hand.find(row);
    if (was == before.hand.end() || was->second.a != d.a || was->second.b != d.b) rows.push_back(row);
  }
  return rows;
}

// Where a drawn domino shows among the hand's dominoes, left to right.
std::string PlaceInHand(const BoardView& view, int row) {
  int place = 0;
  for (const auto& [r, d] : view.hand) {
    ++place;
    if (r == row) break;
  }
  const int count = static_cast<int>(view.hand.size());
  if (place == count) return "at the end of your hand";
  return "place " + std::to_string(place) + " of " + std::to_string(count);
}

}  // namespace

std::vector<std::string> Narrate(const BoardView& before, const BoardView& after) {
  std::vector<std::string> said;
  const std::vector<BoardView::Domino> played = Gone(before, after);
  const std::vector<int> drawn = DrawnRows(before, after);
  const bool newDeal = after.boneYardHolds == 28 && before.boneYardHolds < 28;
  // What the boneyard lost that the player did not draw, the computer drew.
  const int computerDrew =
      std::max(0, before.boneYardHolds - after.boneYardHolds - static_cast<int>(DrawnRows(before, after).size()));
  // What the computer did, said as one sentence with the facts after it.
  std::string computerDid;

  if (!after.firstDraw.empty() && after.firstDraw != before.firstDraw) said.push_back(after.firstDraw);
  if (!newDeal) {
    if (!Laid(before) && Laid(after)) {
      if (played.empty()) {
        computerDid = "laid the set domino " + after.setDomino;
      } else {
        said.push_back("You laid the set domino " + after.setDomino);
      }
    } else if (Laid(before) && Laid(after)) {
      for (const auto& [side, was, now] :
           {std::tuple{"left", before.left, after.left}, std::tuple{"right", before.right, after.right}}) {
        if (now.rows <= was.rows) continue;
        if (!played.empty()) {
          said.push_back("You laid " + DominoName(played.front()) + " on " + EndName(side, now.open));
        } else {
          computerDid = "laid " + after.computerPlayed + " " + side;
        }
      }
    }
    if (after.boneYardHolds < before.boneYardHolds) {
      for (int row : drawn) {
        std::string draw = "You drew " + HandItemName(after, row);
        if (after.turn == BoardView::Turn::Players) draw += ", " + PlaceInHand(after, row);
        said.push_back(draw);
        said.push_back(BoneYardSentence(after));
      }
    }
  }
  const bool computerPassed = after.computerPassed && !before.computerPassed;
  const bool computersTurn = !computerDid.empty() || computerPassed ||
                             (computerDrew > 0 && after.turn == BoardView::Turn::Players && Laid(after));
  if (computersTurn && !newDeal) {
    std::string turn = "Computer ";
    if (computerDrew > 0)
      turn += "drew " + std::to_string(computerDrew) + (computerDid.empty() && !computerPassed ? "" : ", ");
    if (!computerDid.empty()) turn += computerDid;
    if (computerPassed) turn += "cannot play";
    said.push_back(turn);
    if (Laid(after)) said.push_back(EndsSentence(after));
    said.push_back("Computer holds " + std::to_string(after.computerHolds) + ", boneyard " +
                   std::to_string(after.boneYardHolds));
    if (after.turn == BoardView::Turn::Players) said.push_back("Your turn");
  } else if (computerDrew > 0 && !newDeal && after.boneYardHolds < before.boneYardHolds) {
    said.push_back("The computer drew " + Count(computerDrew, "domino", "dominoes") + ", it holds " +
                   Count(after.computerHolds, "domino", "dominoes"));
  }
  if (after.selected != before.selected && after.turn == BoardView::Turn::Players && drawn.empty()) {
    const auto selected = after.hand.find(after.selected);
    if (selected != after.hand.end()) said.push_back("You selected " + HandItemName(after, after.selected));
  }
  if (after.message != before.message && !after.message.empty() && !IsMousePrompt(after.message) &&
      !(computersTurn && after.turn == BoardView::Turn::Players)) {
    said.push_back(after.message);
  }
  return said;
}

bool IsMousePrompt(const std::string& message) {
  for (const char* prompt : {"Click the Left Mouse", "Click on the corresponding Domino", "The Computer is Thinking"}) {
    if (message.find(prompt) != std::string::npos) return true;
  }
  return false;
}

std::string EndsSentence(const BoardView& view) {
  if (!Laid(view)) return "No domino laid";
  return "Ends " + std::to_string(view.left.open) + " and " + std::to_string(view.right.open);
}

std::string HandSentence(const BoardView& view) {
  if (view.hand.empty()) return "Your hand is empty";
  std::string said = Count(static_cast<int>(view.hand.size()), "domino", "dominoes") + ":";
  const bool fitsShown = view.turn == BoardView::Turn::Players && Laid(view);
  bool first = true;
  for (const auto& [row, d] : view.hand) {
    said += first ? " " : ", ";
    first = false;
    said += DominoName(d);
    if (!fitsShown) continue;
    if (d.fitsLeft && d.fitsRight) {
      said += " fits both";
    } else if (d.fitsLeft) {
      said += " fits left";
    } else if (d.fitsRight) {
      said += " fits right";
    }
  }
  return said;
}

std::string BoneYardSentence(const BoardView& view) { return "Boneyard " + std::to_string(view.boneYardHolds); }

std::string ComputerSentence(const BoardView& view) {
  std::string said = "Computer holds " + std::to_string(view.computerHolds);
  if (!view.computerPlayed.empty()) said += "; last laid " + view.computerPlayed;
  return said;
}

std::string ChooseEndSentence(const BoardView& view, int row) {
  const auto at = view.hand.find(row);
  if (at == view.hand.end()) return {};
  const BoardView::Domino& d = at->second;
  if (d.fitsLeft && d.fitsRight) return DominoName(d) + " fits both ends: [ lays it left, ] right";
  return DominoName(d) + " does not fit either end";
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

std::string Refusal(const BoardView& view, Act act, int handRow, DrawOrPass rule) {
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
      if (rule == DrawOrPass::DominoFits) return "You cannot draw: " + fitting() + " fits";
      return {};
    case Act::CantPlay:
      switch (rule) {
        case DrawOrPass::NotPlayersTurn: return "Can't Play is for your turn in a game";
        case DrawOrPass::DominoFits: return "You cannot pass: " + fitting() + " fits";
        case DrawOrPass::BoneYardHolds:
          return "You cannot pass while the boneyard holds " + Count(view.boneYardHolds, "domino", "dominoes") +
                 ": draw one";
        case DrawOrPass::Allowed: return {};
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
