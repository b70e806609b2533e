#pragma once

#include <string>

#include "screen/Game.h"
#include "screen/Sequence.h"

namespace zarvane {

// The final pip totals of the game that ended, which the windows of a blocked
// game show (the next deal has already zeroed the record's).
struct FinalTotals {
  int player;
  int computer;
};

// Caption and texts of a result window for the player's name and the totals.
ResultTexts ResultTextsFor(const std::string& playerName, ResultWindow window, FinalTotals totals);

// Shows the result window modally, the sequence waiting while it is up; its
// OK brings the main window back, which then becomes the active window again.
Sequence ShowResultWindow(Game& g, ResultWindow window, FinalTotals totals);

}  // namespace zarvane
