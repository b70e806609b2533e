#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "Starting.h"
#include "qt/FrontEnd.h"
#include "qt/GameApplication.h"
#include "screen/Pause.h"

namespace zarvane::qt {
namespace {

// The program past its name prompt, its faults handed to its own recovery.
class Fault : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = dynamic_cast<GameApplication*>(QCoreApplication::instance());
    ASSERT_NE(app_, nullptr);
    StartWithName(program, "mary");
    app_->OnFault([this](const std::string& what) { program.RecoverFromFault(what); });
  }
  void TearDown() override {
    if (app_ != nullptr) app_->OnFault({});
  }

  // The stop box's text goes to `told`, and its OK is pressed.
  void ToldOnceStopped() {
    WhenModalShown([this](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      told = box->text();
      // The box waits as a pause does: the game's input is turned away until its OK.
      waitedWhileTold = program.TheGame().SequenceWaiting();
      box->button(QMessageBox::Ok)->click();
    });
  }

  FrontEnd program;
  QString told;
  bool waitedWhileTold = false;

 private:
  GameApplication* app_ = nullptr;
};

// A fault deep inside a click, such as a table read past its end, reaches the
// event boundary: the player is told, and the program goes on with a fresh deal.
TEST_F(Fault, AFaultInAClickIsReportedAndTheGameDealtAfresh) {
  // A broken record: the left chain's count runs past its table.
  Game& g = program.TheGame();
  g.position.phase = kPlayersTurn;
  g.position.playerHandRows = 1;
  g.screen.selectedHandRow = 1;
  g.position.leftChainRows = 29;
  g.position.rightChainRows = 1;
  ToldOnceStopped();
  QTest::mouseClick(&program.Main().Area(PictureId::View), Qt::LeftButton, {}, QPoint(60, 60));
  // The stop box waits for its OK without an event loop of its own.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000));

  EXPECT_TRUE(told.contains("table index")) << told.toStdString();
  EXPECT_TRUE(waitedWhileTold);
  EXPECT_EQ(g.position.phase, kWaitingForFirstDraw);
  EXPECT_EQ(g.position.leftChainRows, 1);
  EXPECT_TRUE(program.Main().isVisible());
}

// A command Qt runs without an event (a button's click(), an action's
// trigger()) never passes the application's notify: the game's own boundary,
// where the main window hands it to the game, catches the fault before it
// unwinds through Qt.
TEST_F(Fault, AFaultInACommandOutsideAnyEventIsCaughtWhereTheGameIsEntered) {
  Game& g = program.TheGame();
  g.position.phase = kPlayersTurn;
  g.position.playerHandRows = 1;
  g.position.playerHand(1, 1) = 0;
  g.position.playerHand(1, 2) = 0;
  g.position.leftChainRows = 29;  // past its table: Can't Play reads the chain's end
  g.position.rightChainRows = 1;
  ToldOnceStopped();
  bool escaped = false;
  try {
    program.Main().CantPlayButton()->click();
  } catch (...) {
    escaped = true;
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000));

  EXPECT_FALSE(escaped) << "the fault unwound through Qt into the caller";
  EXPECT_TRUE(told.contains("table index")) << told.toStdString();
  EXPECT_EQ(g.position.phase, kWaitingForFirstDraw);
  EXPECT_EQ(g.position.leftChainRows, 1);
}

// A fault in a sequence after its pause comes out of the timer that resumed
// it: the gate catches it there, the sequence is gone, and the game is dealt afresh.
TEST_F(Fault, AFaultAfterAPauseIsCaughtWhereTheTimerResumesTheSequence) {
  Game& g = program.TheGame();
  g.position.phase = kPlayersTurn;
  auto sequence = [](Game& game) -> Sequence {
    co_await Pause(game, 0.05);
    throw std::out_of_range("table index past the end");
  };
  ToldOnceStopped();
  Launch(g, sequence(g));
  EXPECT_TRUE(g.SequenceWaiting());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000));

  EXPECT_TRUE(told.contains("table index")) << told.toStdString();
  EXPECT_FALSE(g.SequenceWaiting());
  EXPECT_TRUE(g.sequence.Ended());
  EXPECT_EQ(g.position.phase, kWaitingForFirstDraw);
}

// A fault in an input that may come while a sequence waits ends that sequence
// before the game is dealt afresh: nothing of it goes on with the new deal.
// Play itself is turned away at the gate meanwhile.
TEST_F(Fault, AFaultWhileASequenceWaitsEndsItBeforeTheFreshDeal) {
  Game& g = program.TheGame();
  bool wentOn = false;
  auto sequence = [&wentOn](Game& game) -> Sequence {
    co_await Pause(game, 0.3);
    wentOn = true;
  };
  Launch(g, sequence(g));
  bool played = false;
  EXPECT_FALSE(GameApplication::PassGate(g, Input::Play, [&] { played = true; }));
  EXPECT_FALSE(played);

  ToldOnceStopped();
  EXPECT_FALSE(GameApplication::PassGate(g, Input::AnyTime, [] { throw std::runtime_error("a broken command"); }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }, 5000));
  EXPECT_FALSE(g.SequenceWaiting());
  QTest::qWait(500);
  EXPECT_FALSE(wentOn) << "the waiting sequence went on after the fresh deal";
  EXPECT_EQ(g.position.phase, kWaitingForFirstDraw);
}

}  // namespace
}  // namespace zarvane::qt
