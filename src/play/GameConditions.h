#pragma once

#include "screen/Game.h"

namespace zarvane {

// The program sets a box; a change of value runs the box's click handler.
void SetConditionBox(Game& g, ConditionBox box, bool checked);
// The player clicked a box, which now shows the given value.
void ConditionBoxClicked(Game& g, ConditionBox box, bool checked);
// Menu "&Playing Conditions".
void MenuGameConditions(Game& g);

std::string ConditionCaption(const Game& g, ConditionBox box);

}  // namespace zarvane
