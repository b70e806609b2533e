#pragma once

namespace zarvane::qt {

// Gives the main window's picture areas what a screen reader needs: each area
// is named with what it holds, and its items (boneyard slots, the hand's
// dominoes, the two open ends) are its children, with the keyboard's focus
// among them. Installed once, before any window is made.
void InstallBoardAccessibility();

}  // namespace zarvane::qt
