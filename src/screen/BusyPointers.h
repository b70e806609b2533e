#pragma once

#include "screen/Game.h"

namespace zarvane {

// The hourglass while the computer thinks, the default pointer again after.
void ShowBusyPointers(Game& g);
void ShowNormalPointers(Game& g);

}  // namespace zarvane
