#include "rules/Chains.h"

#include <stdexcept>
#include <string>

namespace zarvane {

void WriteSetDominoRows(GamePosition& s, int a, int b) {
  s.leftChainRows = 1;
  s.leftChain(1, 1) = 1;
  s.leftChain(1, 2) = b;
  s.leftChain(1, 3) = a;
  s.rightChainRows = 1;
  s.rightChain(1, 1) = 1;
  s.rightChain(1, 2) = a;
  s.rightChain(1, 3) = b;
}

void AppendChainRow(GamePosition& s, Chain which, int touching, int open) {
  ChainTable& chain = ChainRows(s, which);
  int& count = ChainCount(s, which);
  // The whole set fits in one chain; a longer one is a broken game.
  if (count >= kSetSize) {
    throw std::length_error(std::string(which == Chain::Left ? "the left" : "the right") + " chain is full");
  }
  ++count;
  chain(count, 1) = count;
  chain(count, 2) = touching;
  chain(count, 3) = open;
}

}  // namespace zarvane
