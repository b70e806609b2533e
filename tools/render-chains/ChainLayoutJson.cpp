// The chain layout as the game computes it, printed as JSON for the
// end-to-end tests, which read the line of play off the screen and need to
// know where each row may lie:
//   zarvane_chain_layout
// prints {"set": {...}, "left": [...], "right": [...]}. "set" holds the set
// domino's rectangle and both attach points, for a double and for any other
// domino. Each chain entry is one row n (2 to 28) for each of
// double / previousDouble: its rectangle relative to the attach point, whether
// it stands upright, whether the touching pip is drawn first, and how far the
// attach point moves. Rows no chain can reach are left out.
#include <cstdio>
#include <optional>

#include "rules/ChainLayout.h"
#include "rules/Chains.h"
#include "rules/GameState.h"

namespace {

using zarvane::Chain;

const char* Bool(bool b) { return b ? "true" : "false"; }

void PrintSet(bool isDouble) {
  zarvane::GameState s;
  zarvane::WriteSetDominoRows(s.position, isDouble ? 6 : 5, 6);
  const std::optional<zarvane::DominoPlace> p = zarvane::LayOutSetDomino(s.position);
  if (!p) return;
  std::printf(
      "\"%s\": {\"rect\": [%g, %g, %g, %g], \"vertical\": %s, \"leftAttach\": [%g, %d], "
      "\"rightAttach\": [%g, %d]}",
      isDouble ? "double" : "plain", p->x1, p->y1, p->x2, p->y2, Bool(p->vertical), s.position.leftAttachX,
      s.position.leftAttachY, s.position.rightAttachX, s.position.rightAttachY);
}

void PrintChain(Chain chain) {
  bool first = true;
  for (int n = 2; n <= zarvane::kSetSize; ++n) {
    for (bool isDouble : {true, false}) {
      for (bool previousIsDouble : {true, false}) {
        const auto p = zarvane::LayOutChainRow(chain, n, isDouble, previousIsDouble, 0, 0);
        if (!p) continue;
        std::printf(
            "%s\n    {\"row\": %d, \"double\": %s, \"previousDouble\": %s, \"rect\": [%g, %g, %g, %g], "
            "\"vertical\": %s, \"touchingFirst\": %s, \"move\": [%g, %g]}",
            first ? "" : ",", n, Bool(isDouble), Bool(previousIsDouble), p->x1, p->y1, p->x2, p->y2, Bool(p->vertical),
            Bool(p->column2First), p->newX, p->newY);
        first = false;
      }
    }
  }
}

}  // namespace

int main() {
  std::printf("{\n  \"set\": {");
  PrintSet(true);
  std::printf(", ");
  PrintSet(false);
  std::printf("},\n  \"left\": [");
  PrintChain(Chain::Left);
  std::printf("\n  ],\n  \"right\": [");
  PrintChain(Chain::Right);
  std::printf("\n  ]\n}\n");
  return 0;
}
