#include <gtest/gtest.h>

#include "FakePorts.h"
#include "screen/Pause.h"

namespace zarvane {
namespace {

using testing::FakeWorld;

TEST(Pause, ProcessesEventsAtLeastOnceEvenForAShortPause) {
  FakeWorld w;
  int ran = 0;
  w.clock.After(0, [&] { ++ran; });
  Pause(w.game, 0.05);
  EXPECT_EQ(ran, 1);
  EXPECT_GE(w.clock.processEventsCalls, 1);
  EXPECT_NEAR(w.clock.totalWaited, 0.05, 1e-9);
}

TEST(Pause, HandlesEventsThatArriveWhileItWaitsAndMarksTheSequenceAsWaiting) {
  FakeWorld w;
  bool waitingSeen = false;
  w.clock.After(0.7, [&] { waitingSeen = w.game.SequenceWaiting(); });
  Pause(w.game, 1.5);
  EXPECT_TRUE(waitingSeen);
  EXPECT_FALSE(w.game.SequenceWaiting());
  EXPECT_NEAR(w.clock.totalWaited, 1.5, 1e-9);
}

TEST(Pause, AcrossMidnightStillLastsItsTime) {
  FakeWorld w;
  w.clock.now = 86399.5;
  Pause(w.game, 1.5);
  EXPECT_NEAR(w.clock.totalWaited, 1.5, 1e-9);
  EXPECT_NEAR(w.clock.now, 1.0, 1e-9);
}

TEST(Pause, EndsWhateverTheTimeOfDayWhenTheRemainderIsBelowTheClocksResolution) {
  // At these times 0.05 s cannot be added exactly, which once left a tiny
  // remainder that never moved the clock.
  for (double start : {21000.0, 36000.0, 70000.3, 86399.99}) {
    testing::FakeWorld w;
    w.clock.now = start;
    Pause(w.game, 0.05);
    Pause(w.game, 1.5);
    EXPECT_NEAR(w.clock.totalWaited, 1.55, 1e-5) << start;
  }
}

}  // namespace
}  // namespace zarvane
