#pragma once

#include "screen/Game.h"

namespace zarvane {

// The main window's initialisation when it loads, in its order.
void MainWindowLoads(Game& g);

// The reset each time the main window becomes the program's active window.
void MainWindowBecameActive(Game& g);

}  // namespace zarvane
