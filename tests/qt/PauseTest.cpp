/*
 * Checks that Pause suspends a coroutine Sequence and lets the Qt event loop resume it after its
 * time, with the process asleep meanwhile, and that Clock follows the time of day and calls back
 * after a delay. Each test launches its sequence or callback, then spins a local QEventLoop
 * through RunUntilEnded until a flag is set or a time limit passes.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "qt/FrontEnd.h"
#include "screen/Pause.h"

namespace zarvane::qt {
namespace {

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // tv_usec counts microseconds, so dividing by 1e6 gives seconds; user and system time are added.
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Sequence Waits(Game& g, double seconds, bool& ended) {
  co_await Pause(g, seconds);
  ended = true;
}

// The test's own event loop, as the program's, until the sequence has ended.
void RunUntilEnded(const bool& ended, int limitMs) {
  QEventLoop loop;
  QTimer look;
  // Polling every 5 ms quits the loop once the flag is set, and the single shot ends it at limitMs
  // in any case; a flag already set skips the loop.
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (ended) loop.quit();
  });
  look.start(5);
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  if (!ended) loop.exec();
}

TEST(QtPause, SuspendsTheSequenceAndResumesItFromTheEventLoopWithoutBurningACore) {
  FrontEnd program;
  bool posted = false, timed = false, ended = false;
  // A queued call runs only from an event loop, so posted still being false after Launch shows
  // that Launch returned without spinning one.
  QMetaObject::invokeMethod(
      qApp, [&] { posted = true; }, Qt::QueuedConnection);
  QTimer::singleShot(400, [&] { timed = true; });

  const double cpuBefore = ProcessCpuSeconds();
  QElapsedTimer wall;
  wall.start();
  Launch(program.TheGame(), Waits(program.TheGame(), 1.0, ended));
  EXPECT_FALSE(ended) << "the handler returns at the pause, with no event loop of its own";
  EXPECT_FALSE(posted);
  EXPECT_TRUE(program.TheGame().SequenceWaiting());
  RunUntilEnded(ended, 3000);
  const double cpu = ProcessCpuSeconds() - cpuBefore;

  EXPECT_TRUE(ended);
  EXPECT_TRUE(posted);
  EXPECT_TRUE(timed) << "an event that arrives during the pause is handled";
  EXPECT_FALSE(program.TheGame().SequenceWaiting());
  // A 1-second pause must last at least 990 ms of wall time and less than 1.5 s.
  EXPECT_GE(wall.elapsed(), 990);
  EXPECT_LT(wall.elapsed(), 1500);
  EXPECT_LT(cpu, 0.1) << "a pause sleeps in the event loop";
}

TEST(QtPause, AShortPauseLastsItsTime) {
  FrontEnd program;
  bool ended = false;
  QElapsedTimer wall;
  wall.start();
  Launch(program.TheGame(), Waits(program.TheGame(), 0.05, ended));
  RunUntilEnded(ended, 2000);
  EXPECT_TRUE(ended);
  EXPECT_GE(wall.elapsed(), 45);
  EXPECT_LT(wall.elapsed(), 400);
}

TEST(QtClock, SecondsSinceMidnightFollowTheTimeOfDay) {
  Clock clock;
  const double first = clock.SecondsSinceMidnight();
  QElapsedTimer wall;
  wall.start();
  bool called = false;
  EXPECT_TRUE(clock.CallBackAfter(0.2, [&] { called = true; }));
  RunUntilEnded(called, 2000);
  const double second = clock.SecondsSinceMidnight();
  EXPECT_TRUE(called);
  EXPECT_GE(wall.elapsed(), 195);
  EXPECT_GE(first, 0);
  EXPECT_LT(first, 86400);
  // Midnight may pass in between; otherwise the clock moved with the wall.
  if (second >= first) {
    EXPECT_NEAR(second - first, wall.elapsed() / 1000.0, 0.05);
  }
}

}  // namespace
}  // namespace zarvane::qt
