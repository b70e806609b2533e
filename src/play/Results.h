#pragma once

#include "screen/Game.h"

namespace zarvane {

// Caption and texts of a result window, from the values the game holds when it opens.
ResultTexts ResultTextsFor(const GameState& s, ResultWindow window);

// Shows the result window modally; its OK brings the main window back, which
// then becomes the active window again.
void ShowResultWindow(Game& g, ResultWindow window);

}  // namespace zarvane
