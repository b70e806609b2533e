/*
 * Both forward to the main window's busy pointer switch, on and off.
 */
#include "screen/BusyPointers.h"

namespace zarvane {

void ShowBusyPointers(Game& g) { g.ui.main.SetBusyPointers(true); }
void ShowNormalPointers(Game& g) { g.ui.main.SetBusyPointers(false); }

}  // namespace zarvane
