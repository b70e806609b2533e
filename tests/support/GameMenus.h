#pragma once

#include <array>

#include "FakePorts.h"

namespace zarvane::testing {

// The game's menus: greyed out before a deal and while a sequence runs, turned back on when the
// player may act. Open, Quit and Help are not among them; Open has rules of its own.
inline constexpr std::array<MenuId, 5> kGameMenus = {MenuId::About, MenuId::GameConditions, MenuId::GameHistory,
                                                     MenuId::SaveGame, MenuId::RestartTheGame};

inline bool GameMenusEnabled(const FakeMainWindow& main) {
  for (MenuId m : kGameMenus) {
    if (!main.menus.at(m)) return false;
  }
  return true;
}

inline bool GameMenusGreyed(const FakeMainWindow& main) {
  for (MenuId m : kGameMenus) {
    if (main.menus.at(m)) return false;
  }
  return true;
}

}  // namespace zarvane::testing
