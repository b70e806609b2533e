#include "screen/Pause.h"

namespace zarvane {

void Pause(Game& g, double seconds) {
  struct Waiting {
    explicit Waiting(Game& game) : g(game) { ++g.pauseDepth; }
    ~Waiting() { --g.pauseDepth; }
    Game& g;
  } waiting(g);

  constexpr double kDay = 24 * 3600.0;
  Clock& clock = g.ui.clock;
  const double start = clock.SecondsSinceMidnight();
  for (;;) {
    clock.ProcessEvents();
    double elapsed = clock.SecondsSinceMidnight() - start;
    // The clock starts again at midnight.
    if (elapsed < 0) elapsed += kDay;
    // A remainder below the clock's resolution counts as done, so the wait
    // always ends even where adding it would not move the clock.
    if (elapsed >= seconds - 1e-6) return;
    clock.WaitForEvents(seconds - elapsed);
  }
}

}  // namespace zarvane
