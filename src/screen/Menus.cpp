/*
 * Greys out or restores the same five game menus together; enabling also turns on Open, which
 * disabling leaves as it was.
 */
#include "screen/Menus.h"

namespace zarvane {

namespace {
void SetGameMenus(Game& g, bool enabled) {
  for (MenuId m :
       {MenuId::About, MenuId::GameConditions, MenuId::GameHistory, MenuId::SaveGame, MenuId::RestartTheGame}) {
    g.ui.main.SetMenuEnabled(m, enabled);
  }
}
}  // namespace

void DisableGameMenus(Game& g) { SetGameMenus(g, false); }

void EnableGameMenus(Game& g) {
  SetGameMenus(g, true);
  g.ui.main.SetMenuEnabled(MenuId::OpenGame, true);
}

}  // namespace zarvane
