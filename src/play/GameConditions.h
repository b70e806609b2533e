#pragma once

#include "screen/Game.h"

namespace zarvane {

// The program sets a box, as a click would: the playing condition follows and
// the dialog shows the boxes it gives (ConditionBoxesOf).
void SetConditionBox(Game& g, ConditionBox box, bool checked);
// The player clicked a box, which now shows the given value.
void ConditionBoxClicked(Game& g, ConditionBox box, bool checked);
// Menu "&Playing Conditions".
void MenuGameConditions(Game& g);

std::string ConditionCaption(const Game& g, ConditionBox box);

}  // namespace zarvane
