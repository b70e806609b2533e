#pragma once

#include "screen/Game.h"

namespace zarvane {

// A click carries no position: these keep the last one seen over each area.
void BoneYardMouseMove(Game& g, double x, double y);
void HandMouseMove(Game& g, double x, double y);
void PlayFieldMouseMove(Game& g, double x, double y);

}  // namespace zarvane
