#include "rules/Chains.h"

namespace zarvane {

void WriteSetDominoRows(GameState& s, int a, int b) {
  s.Dominoleft = 1;
  s.gameleftarray(1, 1) = 1;
  s.gameleftarray(1, 2) = b;
  s.gameleftarray(1, 3) = a;
  s.DominoRight = 1;
  s.GameRightArray(1, 1) = 1;
  s.GameRightArray(1, 2) = a;
  s.GameRightArray(1, 3) = b;
}

void AppendChainRow(GameState& s, Chain which, int touching, int open) {
  ChainTable& chain = ChainRows(s, which);
  int& count = ChainCount(s, which);
  ++count;
  chain(count, 1) = count;
  chain(count, 2) = touching;
  chain(count, 3) = open;
}

}  // namespace zarvane
