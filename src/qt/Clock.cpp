#include "qt/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTime>
#include <QTimer>
#include <cmath>

namespace zarvane::qt {

double Clock::SecondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void Clock::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void Clock::WaitForEvents(double seconds) {
  if (!(seconds > 0)) return;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  // A coarse timer may fire early; the game's pauses are short and counted.
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(static_cast<int>(std::ceil(seconds * 1000.0)));
  loop.exec();
}

}  // namespace zarvane::qt
