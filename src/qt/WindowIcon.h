#pragma once

#include <QIcon>
#include <QPalette>

namespace zarvane::qt {

// The game's icon, the dominoes of data/icons: black faces with white pips.
// For light panels their edges are brown; for dark panels light, or the black
// faces would vanish into the panel. (The installed icon, whose panel nobody
// knows, has a cream rim round its brown edges instead.)
enum class IconShade { ForLightPanels, ForDarkPanels };

// Painted by the program at the sizes a window manager or compositor asks for
// (16 from its own pixel-grid drawing), so it needs no image plugin or file.
QIcon GameIcon(IconShade shade);

// Which one the desktop asks for: its colour scheme where Qt knows it (6.5 on),
// else its palette, a dark one being a window colour darker than its text.
IconShade ShadeFor(const QPalette& palette);

// Sets the icon of every window of the program, the shade the desktop asks
// for, and again whenever the desktop's theme changes while the game runs.
void UseGameIcon();

}  // namespace zarvane::qt
