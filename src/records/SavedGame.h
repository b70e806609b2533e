#pragma once

#include "screen/Game.h"

namespace zarvane {

// Menu "&Save the Present Game".
void MenuSaveGame(Game& g);
// Menu "&Open a Previous Game". Chosen while a sequence waits in a pause, it
// is kept until the sequence has ended: the entry is never greyed out, so it
// must not be silently lost either.
void MenuOpenGame(Game& g);
// Opens the game a sequence kept waiting, once no sequence is under way any
// more. The window calls it after every event it has handed to the game.
void OpenWaitingGame(Game& g);

}  // namespace zarvane
