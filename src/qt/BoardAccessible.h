#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ports/Ports.h"
#include "qt/BoardItems.h"

namespace zarvane::qt {

// What a screen reader learns of one picture area and can do there. The
// area's accessible view asks this and nothing else, so it needs no way to
// the game of its own; an area has none until the game is joined to the
// window (`PictureArea::SetReading`).
class AreaReading {
 public:
  virtual ~AreaReading() = default;

  virtual PictureId Area() const = 0;
  // The area's label and what it holds: "BoneYard Dominos, 21 dominoes left".
  virtual std::string Name() const = 0;
  virtual std::vector<BoardItem> Items() const = 0;
  // The item the keyboard stands on, whether or not the area has the focus.
  virtual std::optional<int> FocusedKey() const = 0;
  virtual void Focus(int key) = 0;
  // What a click on the item's centre does.
  virtual void Press(int key) = 0;
};

// Gives the main window's picture areas what a screen reader needs: each area
// is named with what it holds, and its items (boneyard slots, the hand's
// dominoes, the two open ends) are its children, with the keyboard's focus
// among them. The name prompt is a dialog, the help window a document.
// Installed once, before any window is made.
void InstallBoardAccessibility();

}  // namespace zarvane::qt
