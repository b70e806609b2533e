#pragma once

#include "screen/Game.h"

namespace zarvane {

// Waits the given seconds while the window keeps handling events. Handlers
// that arrive meanwhile see Game::SequenceWaiting() and leave the game alone.
void Pause(Game& g, double seconds);

}  // namespace zarvane
