#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zarvane::bench {

// Watches a top-level window for its first paint. Its children paint in the
// same pass and the pass ends with the flush to the screen, so the moment is
// taken once control is back in the event loop. The time goes to stdout on
// the system-wide monotonic clock, which the launcher also reads before it
// starts the process. Unless asked to stay, the program then ends at once:
// what it would do after the paint (the game loads its other windows then) is
// no part of the start-up measured, nor of its peak memory.
class FirstPaint : public QObject {
 public:
  FirstPaint(QWidget* window, bool stay) : stay_(stay) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("painted_ns %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        if (!stay_) std::_Exit(0);
      });
    }
    return false;
  }

 private:
  bool stay_;
  bool seen_ = false;
};

// "--stay" keeps the program up after the first paint, for the idle measure.
inline bool StayAfterPaint(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (QByteArray(argv[i]) == "--stay") return true;
  }
  return false;
}

}  // namespace zarvane::bench
