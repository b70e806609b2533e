#include "play/About.h"

#include "play/StartUp.h"
#include "screen/Pause.h"

namespace zarvane {

namespace {

Sequence AboutShown(Game& g) {
  co_await UntilClosed(g, [&g](std::function<void()> closed) { return g.ui.dialogs.ShowAbout(std::move(closed)); });
  g.aboutClosed = true;
  MainWindowBecameActive(g);
}

}  // namespace

void MenuAbout(Game& g) {
  if (g.SequenceWaiting()) return;
  Launch(g, AboutShown(g));
}

}  // namespace zarvane
