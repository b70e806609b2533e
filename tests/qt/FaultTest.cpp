#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "Starting.h"
#include "qt/FrontEnd.h"
#include "qt/GameApplication.h"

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
      box->button(QMessageBox::Ok)->click();
    });
  }

  FrontEnd program;
  QString told;

 private:
  GameApplication* app_ = nullptr;
};

// A fault deep inside a click, such as a table read past its end, reaches the
// event boundary: the player is told, and the program goes on with a fresh deal.
TEST_F(Fault, AFaultInAClickIsReportedAndTheGameDealtAfresh) {
  // A broken record: the left chain's count runs past its table.
  Game& g = program.TheGame();
  g.phase = kPlayersTurn;
  g.playerHandRows = 1;
  g.selectedHandRow = 1;
  g.leftChainRows = 29;
  g.rightChainRows = 1;
  ToldOnceStopped();
  QTest::mouseClick(&program.Main().Area(PictureId::View), Qt::LeftButton, {}, QPoint(60, 60));
  QCoreApplication::processEvents();

  EXPECT_TRUE(told.contains("table index")) << told.toStdString();
  EXPECT_EQ(g.phase, kWaitingForFirstDraw);
  EXPECT_EQ(g.leftChainRows, 1);
  EXPECT_TRUE(program.Main().isVisible());
}

// A command Qt runs without an event (a button's click(), an action's
// trigger()) never passes the application's notify: the game's own boundary,
// where the main window hands it to the game, catches the fault before it
// unwinds through Qt.
TEST_F(Fault, AFaultInACommandOutsideAnyEventIsCaughtWhereTheGameIsEntered) {
  Game& g = program.TheGame();
  g.phase = kPlayersTurn;
  g.playerHandRows = 1;
  g.playerHand(1, 1) = 0;
  g.playerHand(1, 2) = 0;
  g.leftChainRows = 29;  // past its table: Can't Play reads the chain's end
  g.rightChainRows = 1;
  ToldOnceStopped();
  bool escaped = false;
  try {
    program.Main().CantPlayButton()->click();
  } catch (...) {
    escaped = true;
  }
  QCoreApplication::processEvents();

  EXPECT_FALSE(escaped) << "the fault unwound through Qt into the caller";
  EXPECT_TRUE(told.contains("table index")) << told.toStdString();
  EXPECT_EQ(g.phase, kWaitingForFirstDraw);
  EXPECT_EQ(g.leftChainRows, 1);
}

}  // namespace
}  // namespace zarvane::qt
