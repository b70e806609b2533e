#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace zarvane::qt {

// The colours the game's windows were drawn against: the classic desktop's
// own, a light grey button face (which is the design's light grey) with black
// text, white text boxes and a dark blue selection. A window of the game that
// leaves a colour to the system takes it from here, never from the player's
// theme, so that none of the window's own colours ever meets one of the
// theme's (black scores on a dark theme's near-black, the theme's white on the
// prompt's light red). Every role of every group is set, so no theme fills in
// one of them, now or when the theme changes while the game runs.
QPalette DesignPalette();

// The classic desktop's font for what the design leaves to the system (the
// menu bar, the status bar, buttons without a font of their own).
QFont DesignDefaultFont();

// Gives a window of the game the design's palette and default font; its
// children inherit them unless they set their own. Qt hands neither on to
// other windows, so the toolkit's own windows (menus, message boxes, the file
// dialog) keep the player's theme and font.
void UseDesignLook(QWidget* window);

// Fills a window or label with one of the design's colours behind its
// children, whatever the palette it took from the design.
void FillBackground(QWidget* widget, const QColor& colour);

}  // namespace zarvane::qt
