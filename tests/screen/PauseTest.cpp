#include <gtest/gtest.h>

#include <stdexcept>

#include "FakePorts.h"
#include "GameSnapshot.h"
#include "play/BoneYardClick.h"
#include "screen/Pause.h"

namespace zarvane {
namespace {

using testing::FakeWorld;

Sequence Waits(Game& g, double seconds) { co_await Pause(g, seconds); }

Sequence WaitsTwice(Game& g, double first, double second) {
  co_await Pause(g, first);
  co_await Pause(g, second);
}

TEST(Pause, ProcessesEventsAtLeastOnceEvenForAShortPause) {
  FakeWorld w;
  int ran = 0;
  w.clock.After(0, [&] { ++ran; });
  Launch(w.game, Waits(w.game, 0.05));
  EXPECT_EQ(ran, 1);
  EXPECT_GE(w.clock.processEventsCalls, 1);
  EXPECT_NEAR(w.clock.totalWaited, 0.05, 1e-9);
}

TEST(Pause, HandlesEventsThatArriveWhileItWaitsAndMarksTheSequenceAsWaiting) {
  FakeWorld w;
  bool waitingSeen = false;
  w.clock.After(0.7, [&] { waitingSeen = w.game.SequenceWaiting(); });
  Launch(w.game, Waits(w.game, 1.5));
  EXPECT_TRUE(waitingSeen);
  EXPECT_FALSE(w.game.SequenceWaiting());
  EXPECT_NEAR(w.clock.totalWaited, 1.5, 1e-9);
}

TEST(Pause, AcrossMidnightStillLastsItsTime) {
  FakeWorld w;
  w.clock.now = 86399.5;
  Launch(w.game, Waits(w.game, 1.5));
  EXPECT_NEAR(w.clock.totalWaited, 1.5, 1e-9);
  EXPECT_NEAR(w.clock.now, 1.0, 1e-9);
}

TEST(Pause, EndsWhateverTheTimeOfDayWhenTheRemainderIsBelowTheClocksResolution) {
  // At these times 0.05 s cannot be added exactly, which once left a tiny
  // remainder that never moved the clock.
  for (double start : {21000.0, 36000.0, 70000.3, 86399.99}) {
    testing::FakeWorld w;
    w.clock.now = start;
    Launch(w.game, WaitsTwice(w.game, 0.05, 1.5));
    EXPECT_NEAR(w.clock.totalWaited, 1.55, 1e-5) << start;
  }
}

// As on the screen: the sequence suspends at its pause, the handler returns,
// and the clock's call back resumes it.
TEST(SuspendedSequence, ReturnsToTheCallerAtEachPauseAndGoesOnWhenTheClockCallsBack) {
  FakeWorld w;
  w.clock.suspendPauses = true;
  int step = 0;
  auto sequence = [&](Game& g) -> Sequence {
    step = 1;
    co_await Pause(g, 1);
    step = 2;
    co_await Waits(g, 0.5);
    step = 3;
  };
  Launch(w.game, sequence(w.game));
  EXPECT_EQ(step, 1) << "the handler has returned at the first pause";
  EXPECT_TRUE(w.game.SequenceWaiting());
  EXPECT_EQ(w.clock.totalWaited, 0);

  w.clock.RunUntilIdle();
  EXPECT_EQ(step, 3);
  EXPECT_FALSE(w.game.SequenceWaiting());
  EXPECT_TRUE(w.game.sequence.Ended());
  EXPECT_NEAR(w.clock.totalWaited, 1.5, 1e-9);
}

TEST(SuspendedSequence, AClickWhileItWaitsIsTurnedAwayAndTheSequenceThenEnds) {
  FakeWorld w;
  w.clock.suspendPauses = true;
  auto sequence = [](Game& g) -> Sequence { co_await Pause(g, 1); };
  Launch(w.game, sequence(w.game));
  // On a full slot of the boneyard, waiting for the draw for who plays first.
  w.game.screen.boneYardMouseX = 200;
  w.game.screen.boneYardMouseY = w.game.screen.boneYardRowTop + 100;
  const testing::GameSnapshot before = testing::SnapshotOf(w.game);
  BoneYardClick(w.game);
  EXPECT_TRUE(testing::SnapshotOf(w.game) == before);
  w.clock.RunUntilIdle();
  EXPECT_FALSE(w.game.SequenceWaiting());
}

TEST(SuspendedSequence, AFaultAfterAPauseComesOutOfTheCallBackThatResumedIt) {
  FakeWorld w;
  w.clock.suspendPauses = true;
  auto sequence = [](Game& g) -> Sequence {
    co_await Waits(g, 1);
    throw std::runtime_error("broken");
  };
  Launch(w.game, sequence(w.game));
  EXPECT_THROW(w.clock.RunUntilIdle(), std::runtime_error);
  EXPECT_FALSE(w.game.SequenceWaiting());
  EXPECT_TRUE(w.game.sequence.Ended()) << "the sequence that faulted is gone";
}

TEST(SuspendedSequence, AFaultBeforeAnyPauseComesOutOfLaunch) {
  FakeWorld w;
  w.clock.suspendPauses = true;
  auto sequence = [](Game&) -> Sequence {
    throw std::runtime_error("broken");
    co_return;
  };
  EXPECT_THROW(Launch(w.game, sequence(w.game)), std::runtime_error);
  EXPECT_TRUE(w.game.sequence.Ended());
}

TEST(SuspendedSequence, OneEndedWhereItWaitsNeverGoesOn) {
  FakeWorld w;
  w.clock.suspendPauses = true;
  bool wentOn = false;
  auto sequence = [&](Game& g) -> Sequence {
    co_await Waits(g, 1);
    wentOn = true;
  };
  Launch(w.game, sequence(w.game));
  EndSuspendedSequence(w.game);
  EXPECT_FALSE(w.game.SequenceWaiting());
  w.clock.RunUntilIdle();
  EXPECT_FALSE(wentOn);
}

}  // namespace
}  // namespace zarvane
