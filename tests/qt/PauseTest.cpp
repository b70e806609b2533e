#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include "qt/FrontEnd.h"
#include "screen/Pause.h"

namespace zarvane::qt {
namespace {

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

TEST(QtPause, WaitsItsTimeHandlingEventsWithoutBurningACore) {
  FrontEnd program;
  bool posted = false, timed = false;
  QMetaObject::invokeMethod(
      qApp, [&] { posted = true; }, Qt::QueuedConnection);
  QTimer::singleShot(400, [&] { timed = true; });

  const double cpuBefore = ProcessCpuSeconds();
  QElapsedTimer wall;
  wall.start();
  Pause(program.TheGame(), 1.0);
  const double cpu = ProcessCpuSeconds() - cpuBefore;

  EXPECT_TRUE(posted);
  EXPECT_TRUE(timed) << "an event that arrives during the pause is handled";
  EXPECT_GE(wall.elapsed(), 990);
  EXPECT_LT(wall.elapsed(), 1500);
  EXPECT_LT(cpu, 0.1) << "a pause sleeps in the event loop";
}

TEST(QtPause, AShortPauseStillHandlesWhatIsPending) {
  FrontEnd program;
  bool posted = false;
  QMetaObject::invokeMethod(
      qApp, [&] { posted = true; }, Qt::QueuedConnection);
  QElapsedTimer wall;
  wall.start();
  Pause(program.TheGame(), 0.05);
  EXPECT_TRUE(posted);
  EXPECT_GE(wall.elapsed(), 45);
  EXPECT_LT(wall.elapsed(), 400);
}

TEST(QtClock, SecondsSinceMidnightFollowTheTimeOfDay) {
  Clock clock;
  const double first = clock.SecondsSinceMidnight();
  QElapsedTimer wall;
  wall.start();
  clock.WaitForEvents(0.2);
  const double second = clock.SecondsSinceMidnight();
  EXPECT_GE(first, 0);
  EXPECT_LT(first, 86400);
  // Midnight may pass in between; otherwise the clock moved with the wall.
  if (second >= first) {
    EXPECT_NEAR(second - first, wall.elapsed() / 1000.0, 0.05);
  }
}

}  // namespace
}  // namespace zarvane::qt
