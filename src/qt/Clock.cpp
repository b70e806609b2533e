#include "qt/Clock.h"

#include <QTime>
#include <QTimer>
#include <cmath>

namespace zarvane::qt {

double Clock::SecondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

bool Clock::CallBackAfter(double seconds, std::function<void()> callback) {
  const int ms = seconds > 0 ? static_cast<int>(std::ceil(seconds * 1000.0)) : 0;
  // A coarse timer may fire early; the game's pauses are short and counted.
  QTimer::singleShot(ms, Qt::PreciseTimer, &timers_, [this, callback = std::move(callback)] {
    if (gate_) {
      gate_(callback);
    } else {
      callback();
    }
  });
  return true;
}

}  // namespace zarvane::qt
