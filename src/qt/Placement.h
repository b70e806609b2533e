#pragma once

#include <QWidget>
#include <initializer_list>

namespace zarvane::qt {

// Whether the windowing system lets the program place its own windows. X11
// does; Wayland does not: there the compositor places every window, a dialog
// beside the window that owns it.
bool PlatformPlacesWindows();

// Left = (screen width - window width) / 2, top likewise; where the platform
// places windows itself, nothing.
void CentreOnScreen(QWidget* window);

// Moves a top-level window to (left, top) in pixels, where the platform
// honours it.
void PlaceWindow(QWidget* window, int left, int top);

// Makes owner the window's owner, keeping its kind and flags: the window
// manager or compositor keeps it with and above its owner, and gives it no
// taskbar entry of its own. A null owner leaves the window on its own.
void SetOwner(QWidget* window, QWidget* owner);

// Shows a window in front of the others, with the keyboard. Where the
// compositor places windows, one already shown but behind is shown anew:
// every compositor puts a newly shown window in front and gives it the
// keyboard, whether or not it lets a program activate its own windows, and
// the program asks nothing of it that it may not grant.
void ShowInFront(QWidget* window);

// Where the language is written right to left, the children that a window
// places by the design's coordinates stand mirrored within their parents, as
// Qt's layouts mirror theirs (Qt leaves a widget placed by hand where it was
// put). Call once the window's children, and those of the frames given, stand
// where the design puts them; a later change of direction mirrors them again.
void MirrorWithWritingDirection(QWidget* window, std::initializer_list<QWidget*> frames = {});

// Sizes a child to its contents from the edge its text starts at: the left
// one, or the right one in a window mirrored for a language written right to
// left.
void SizeToContents(QWidget* child);

// A window without control box, minimise or maximise button: it is left
// through its own buttons or menus.
constexpr Qt::WindowFlags kNoControlBox = Qt::CustomizeWindowHint | Qt::WindowTitleHint;

}  // namespace zarvane::qt
