/*
 * Compares the two drawn pip counts; the higher side starts, and equal counts start neither.
 */
#include "rules/WhoStarts.h"

namespace zarvane {

Starter WhoStarts(const GamePosition& p) {
  if (p.playerClaim > p.computerClaim) return Starter::Player;
  if (p.computerClaim > p.playerClaim) return Starter::Computer;
  return Starter::Neither;
}

}  // namespace zarvane
