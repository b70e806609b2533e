#pragma once

#include "screen/Game.h"

namespace zarvane {

// Menu "&About Dominos": the About box, modal until its OK; from then on the
// hand's caption keeps what it shows.
void MenuAbout(Game& g);

}  // namespace zarvane
