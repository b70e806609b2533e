#pragma once

#include <QFont>

namespace zarvane::qt {

// The game's windows are designed in "MS Sans Serif"; Linux has no such face,
// so it is mapped onto an installed sans family with the same metrics.
void InstallFontSubstitutes();

// "MS Sans Serif" at the given point size.
QFont DesignFont(double points, bool bold = false);

}  // namespace zarvane::qt
