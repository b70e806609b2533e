#include "play/About.h"

#include "play/StartUp.h"
#include "screen/Pause.h"

namespace zarvane {

namespace {

Sequence AboutShown(Game& g) {
  // Named before the wait: a lambda kept in the sequence's frame would have no linkage.
  const Arrange show = [&g](std::function<void()> closed) { return g.ui.dialogs.ShowAbout(std::move(closed)); };
  co_await UntilClosed(g, show);
  g.session.aboutClosed = true;
  MainWindowBecameActive(g);
}

}  // namespace

void MenuAbout(Game& g) {
  if (g.SequenceWaiting()) return;
  Launch(g, AboutShown(g));
}

}  // namespace zarvane
