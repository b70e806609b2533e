#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <utility>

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

// A question the test answers when it likes, as the player does on the screen.
struct QuestionUp {
  AnswerBack answer;
  // Arranges it as the front end does: up without waiting, answered later.
  ArrangeAnswer Ask() {
    return [this](AnswerBack answered) {
      answer = std::move(answered);
      return true;
    };
  }
};

Sequence Asks(Game& g, ArrangeAnswer ask, std::optional<bool>& given) { given = co_await Answer(g, ask); }

TEST(AnsweredQuestion, TheSequenceWaitsForTheAnswerAndGoesOnWithIt) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    FakeWorld w;
    QuestionUp question;
    std::optional<bool> given;
    Launch(w.game, Asks(w.game, question.Ask(), given));
    ASSERT_TRUE(question.answer);
    EXPECT_TRUE(w.game.SequenceWaiting());
    EXPECT_FALSE(given.has_value()) << "went on before the answer";

    question.answer(yes);
    EXPECT_EQ(given, yes);
    EXPECT_FALSE(w.game.SequenceWaiting());
    EXPECT_TRUE(w.game.sequence.Ended());
  }
}

// A fake answers there and then: the sequence does not suspend at all.
TEST(AnsweredQuestion, AnAnswerGivenAtOnceGoesStraightOn) {
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    FakeWorld w;
    const ArrangeAnswer atOnce = [yes](const AnswerBack& answered) {
      answered(yes);
      return false;
    };
    std::optional<bool> given;
    Launch(w.game, Asks(w.game, atOnce, given));
    EXPECT_EQ(given, yes);
    EXPECT_FALSE(w.game.SequenceWaiting());
    EXPECT_TRUE(w.game.sequence.Ended());
  }
}

// A fault ended the sequence while its question was up: the answer that
// comes later resumes nothing.
TEST(AnsweredQuestion, AnAnswerAfterTheSequenceWasEndedResumesNothing) {
  FakeWorld w;
  QuestionUp question;
  std::optional<bool> given;
  Launch(w.game, Asks(w.game, question.Ask(), given));
  ASSERT_TRUE(question.answer);
  EndSuspendedSequence(w.game);
  question.answer(true);
  EXPECT_FALSE(given.has_value());
  EXPECT_FALSE(w.game.SequenceWaiting());
}

// A message box up on the screen: the sequence waits for its OK.
TEST(SuspendedSequence, AMessageBoxThatStaysUpKeepsItWaitingUntilItsOk) {
  FakeWorld w;
  w.dialogs.boxesStayUp = true;
  bool wentOn = false;
  auto sequence = [&wentOn](Game& g) -> Sequence {
    co_await UntilMessageClosed(g, "Ann\rWon 3", "Game History", kMessageOk);
    wentOn = true;
  };
  Launch(w.game, sequence(w.game));
  ASSERT_EQ(w.dialogs.messageBoxes.size(), 1u);
  EXPECT_EQ(w.dialogs.messageBoxes[0].text, "Ann\rWon 3");
  EXPECT_EQ(w.dialogs.messageBoxes[0].title, "Game History");
  EXPECT_TRUE(w.game.SequenceWaiting());
  EXPECT_FALSE(wentOn);
  w.dialogs.ClickOk();
  EXPECT_TRUE(wentOn);
  EXPECT_FALSE(w.game.SequenceWaiting());
}

}  // namespace
}  // namespace zarvane
