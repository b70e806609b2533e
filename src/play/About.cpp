#include "play/About.h"

#include "play/StartUp.h"

namespace zarvane {

void MenuAbout(Game& g) {
  if (g.SequenceWaiting()) return;
  g.ui.dialogs.ShowAbout();
  g.aboutClosed = true;
  MainWindowBecameActive(g);
}

}  // namespace zarvane
