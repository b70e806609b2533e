#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <map>
#include <utility>
#include <vector>

#include "Starting.h"
#include "qt/FrontEnd.h"
#include "qt/GameApplication.h"
#include "qt/PlayingConditionsWindow.h"
#include "qt/Twips.h"
#include "screen/BusyPointers.h"
#include "screen/Menus.h"
#include "screen/SlotRows.h"

namespace zarvane::qt {
namespace {

// Types into the prompt's box as a player would; '\b' stands for Backspace.
void TypeName(FrontEnd& program, const std::string& keys) {
  QLineEdit* box = program.NamePrompt()->NameBox();
  for (char key : keys) {
    if (key == '\b') {
      QTest::keyClick(box, Qt::Key_Backspace);
    } else {
      QTest::keyClick(box, key);
    }
  }
}

void PressEnter(FrontEnd& program) {
  QTest::keyClick(program.NamePrompt()->NameBox(), Qt::Key_Return);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Every menu entry of the window by its caption, with whether it can be used.
std::map<QString, bool> MenuEntries(QMainWindow& window) {
  std::map<QString, bool> entries;
  for (QAction* top : window.menuBar()->actions()) {
    entries[top->text()] = top->isEnabled();
    if (top->menu() == nullptr) continue;
    for (QAction* entry : top->menu()->actions()) entries[entry->text()] = entry->isEnabled();
  }
  return entries;
}

// The boneyard as the deal left it.
std::vector<std::pair<int, int>> BoneYard(const Game& game) {
  std::vector<std::pair<int, int>> dominoes;
  for (int slot = 1; slot <= 28; ++slot) {
    dominoes.emplace_back(game.position.boneYard(slot, 1), game.position.boneYard(slot, 2));
  }
  return dominoes;
}

TEST(FrontEnd, PromptPaintsFirstThenLoadsTheMainWindowBehindIt) {
  FrontEnd program;
  program.Start();
  NamePromptWindow* prompt = program.NamePrompt();
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->isVisible());
  EXPECT_EQ(prompt->windowTitle(), "Zarvane");
  EXPECT_EQ(prompt->size(), QSize(470, 112));
  EXPECT_EQ(prompt->NameBox()->maxLength(), 8);
  // Nothing behind the prompt is built before it has painted.
  EXPECT_EQ(program.MainIfBuilt(), nullptr);
  EXPECT_EQ(program.Windows().About(), nullptr);
  EXPECT_EQ(program.Windows().ResultWindowOnce(ResultWindow::Winner), nullptr);

  ASSERT_TRUE(QTest::qWaitForWindowExposed(prompt));
  QTRY_VERIFY(program.MainIfBuilt() != nullptr);
  EXPECT_FALSE(program.Main().isVisible());
  // Loading the main window dealt: the boneyard is full before anyone sees it.
  EXPECT_EQ(program.Main()
                .Area(PictureId::BoneYard)
                .ColourAt(BoneYardSlotLeft(1) + 125, program.TheGame().screen.boneYardRowTop + 125),
            kBlack);
  EXPECT_NE(program.Windows().About(), nullptr);
  EXPECT_NE(program.Windows().ResultWindowOnce(ResultWindow::Winner), nullptr);
  EXPECT_NE(program.Windows().ResultWindowOnce(ResultWindow::Loser), nullptr);
  EXPECT_TRUE(program.Windows().Conditions().IsChecked(ConditionBox::NovicePlayer));

  // Later paints and keys load nothing again: the deal stays the one made.
  const auto dealt = BoneYard(program.TheGame());
  prompt->repaint();
  QCoreApplication::processEvents();
  TypeName(program, "x");
  EXPECT_EQ(BoneYard(program.TheGame()), dealt);
}

TEST(FrontEnd, ANameEnteredBeforeThePromptPaintedStillFindsTheMainWindowLoadedAndDealt) {
  FrontEnd program;
  program.Start();
  ASSERT_EQ(program.MainIfBuilt(), nullptr);
  // Keys reach the box before the event loop has run at all.
  TypeName(program, "eve");
  QTest::keyClick(program.NamePrompt()->NameBox(), Qt::Key_Return);

  ASSERT_NE(program.MainIfBuilt(), nullptr);
  BoardWindow& main = program.Main();
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(program.TheGame().session.playerName, "Eve");
  EXPECT_EQ(main.MessageLine()->text(), "Eve, Click on any Domino in the BoneYard to see who Plays First..");
  EXPECT_EQ(program.TheGame().position.phase, 0);
  EXPECT_EQ(main.Area(PictureId::BoneYard)
                .ColourAt(BoneYardSlotLeft(28) + 125, program.TheGame().screen.boneYardRowTop + 125),
            kBlack);
  EXPECT_NE(program.Windows().About(), nullptr);
  // The prompt's paint, had it been waiting, deals no second time.
  const auto dealt = BoneYard(program.TheGame());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_EQ(BoneYard(program.TheGame()), dealt);
}

TEST(FrontEnd, ANameAndEnterOpenTheBoardReadyForTheDraw) {
  FrontEnd program;
  program.Start();
  TypeName(program, "mARY");
  PressEnter(program);

  BoardWindow& main = program.Main();
  EXPECT_EQ(program.NamePrompt(), nullptr) << "the prompt goes away for good";
  ASSERT_TRUE(main.isVisible());
  EXPECT_EQ(main.windowTitle(), "Zarvane");
  EXPECT_EQ(main.MessageLine()->text(), "Mary, Click on any Domino in the BoneYard to see who Plays First..");
  EXPECT_EQ(main.Label(LabelId::Player)->text(), "Mary's Dominos");

  // The 28 boneyard slots, read back from what the boneyard area shows.
  PictureArea& boneYard = main.Area(PictureId::BoneYard);
  const double rowY = program.TheGame().screen.boneYardRowTop;
  for (int slot = 1; slot <= 28; ++slot) {
    const double left = BoneYardSlotLeft(slot);
    EXPECT_EQ(boneYard.ColourAt(left + 125, rowY + 125), boneYard.ForeColour()) << "slot " << slot;
    // ...each a slot of its own, with background between it and the next.
    EXPECT_EQ(boneYard.ColourAt(left + 250 + 37, rowY + 125), boneYard.BackColour()) << "after slot " << slot;
  }

  const std::map<QString, bool> menus = MenuEntries(main);
  for (const char* greyed :
       {"&About Dominos", "&Playing Conditions", "Game &History", "&Save the Present Game", "&Restart The Game"}) {
    ASSERT_TRUE(menus.count(greyed)) << greyed;
    EXPECT_FALSE(menus.at(greyed)) << greyed;
  }
  for (const char* usable : {"&Open a Previous Game", "&Quit", "&Contents", "&Game Conditions", "&Help"}) {
    ASSERT_TRUE(menus.count(usable)) << usable;
    EXPECT_TRUE(menus.at(usable)) << usable;
  }
}

TEST(FrontEnd, EveryKeyReachesTheNameEntryAndTheBoxStillTakesIt) {
  const struct {
    std::string keys;
    QString boxShows;
    std::string name;
  } cases[] = {
      {"Jo3hn", "Jo3hn", "John"},               // the box shows the digit, the name leaves it out
      {"tomx\bm", "tomm", "Tomm"},              // Backspace reaches both
      {"abcdefghijk", "abcdefgh", "Abcdefgh"},  // the box stops at eight
      {"", "", "Player"},
  };
  for (const auto& c : cases) {
    FrontEnd program;
    program.Start();
    TypeName(program, c.keys);
    EXPECT_EQ(program.NamePrompt()->NameBox()->text(), c.boxShows) << c.keys;
    PressEnter(program);
    EXPECT_EQ(program.TheGame().session.playerName, c.name) << c.keys;
    EXPECT_TRUE(program.Main().isVisible()) << c.keys;
  }
}

TEST(FrontEnd, KeyPressCodesAreTheCharacterCodesTheGameKnows) {
  const struct {
    int key;
    QString text;
    int code;
  } cases[] = {
      {Qt::Key_Return, "\r", 13}, {Qt::Key_Enter, "\r", 13},     {Qt::Key_Backspace, "", 8}, {Qt::Key_A, "a", 97},
      {Qt::Key_A, "A", 65},       {Qt::Key_Backslash, "\\", 92}, {Qt::Key_3, "3", 51},       {Qt::Key_Space, " ", 32},
      {Qt::Key_Shift, "", -1},    {Qt::Key_Left, "", -1},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
    EXPECT_EQ(KeyPressCode(event), c.code) << c.text.toStdString() << " key " << c.key;
  }
}

TEST(FrontEnd, AreasStackFromTheStatusBarUpInsideTheFixedWindow) {
  FrontEnd program;
  program.Start();
  TypeName(program, "ann");
  PressEnter(program);
  BoardWindow& main = program.Main();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));

  EXPECT_EQ(main.size(), QSize(648, 488));
  EXPECT_EQ(main.minimumSize(), main.maximumSize()) << "the window cannot be resized";
  const QWidget* client = main.centralWidget();
  const QRect bar = main.statusBar()->geometry().translated(-client->pos());
  auto placed = [&](PictureId id) { return static_cast<QWidget&>(main.Area(id)).geometry(); };
  const QRect view = placed(PictureId::View), players = placed(PictureId::Players),
              computers = placed(PictureId::Computers), boneYard = placed(PictureId::BoneYard);
  const QRect message = main.MessageLine()->geometry();

  // What the layout was told while the window was hidden is where things are now.
  EXPECT_EQ(bar.height(), 24);
  EXPECT_NEAR(boneYard.bottom() + 1 + ToPixels(25), bar.top(), 1);
  EXPECT_NEAR(players.bottom() + 1 + ToPixels(25), boneYard.top(), 1);
  EXPECT_EQ(computers.top(), players.top());
  EXPECT_EQ(computers.height(), players.height());
  EXPECT_NEAR(message.bottom() + 1 + ToPixels(25), players.top(), 1);
  EXPECT_EQ(view.top(), 0);
  EXPECT_NEAR(view.bottom() + 1 + ToPixels(50), message.top(), 1);
  for (const QRect& area : {view, message, players, boneYard}) EXPECT_EQ(area.left(), ToPixels(70));
  for (const QRect& area : {view, message, computers, boneYard}) {
    EXPECT_NEAR(area.right() + 1, client->width() - ToPixels(100), 1);
  }
  EXPECT_GT(computers.left(), players.right());

  // Nothing pokes out of the hand area it belongs to; Can't Play lies over
  // it from the window's client area.
  const QRect hand = QRect(QPoint(0, 0), players.size());
  for (QWidget* inside :
       std::initializer_list<QWidget*>{main.Label(LabelId::Player), main.PlayedPanelLabel(PlayedPanel::Player),
                                       main.PlayedPanelLabel(PlayedPanel::Computer)}) {
    EXPECT_TRUE(hand.contains(inside->geometry())) << inside->objectName().toStdString();
  }
  EXPECT_TRUE(players.contains(main.CantPlayButton()->geometry()));
  // The play field runs in its own units: its outer size in twips across the inner area.
  PictureArea& field = main.Area(PictureId::View);
  EXPECT_NEAR(field.ScaleWidth(), ToTwips(view.width()), 15);
  EXPECT_NEAR(field.ScaleHeight(), ToTwips(view.height()), 15);
  // The last boneyard slot fits in the boneyard row.
  EXPECT_LT(BoneYardSlotLeft(28) + 250, main.Area(PictureId::BoneYard).ScaleWidth());
}

TEST(FrontEnd, BusyPointersAreHourglassesOnTheWindowTheAreasAndTheStatusBar) {
  FrontEnd program;
  BoardWindow& main = program.Main();
  std::vector<QWidget*> widgets = {&main, main.statusBar()};
  for (PictureId id : {PictureId::View, PictureId::Players, PictureId::Computers, PictureId::BoneYard}) {
    widgets.push_back(&main.Area(id));
  }
  ShowBusyPointers(program.TheGame());
  for (QWidget* w : widgets) EXPECT_EQ(w->cursor().shape(), Qt::WaitCursor) << w->objectName().toStdString();
  ShowNormalPointers(program.TheGame());
  for (QWidget* w : widgets) EXPECT_EQ(w->cursor().shape(), Qt::ArrowCursor) << w->objectName().toStdString();
}

TEST(FrontEnd, StatusBarKeepsItsOwnClockInTheFifthPanel) {
  FrontEnd program;
  program.Main().StatusPanelLabel(5)->setText(QStringLiteral("stale"));
  QTest::qWait(1200);
  const QTime now = QTime::currentTime();
  const QString shown = program.Main().StatusPanelLabel(5)->text();
  // The panel's own timer has put the time back, to within its one-second tick.
  EXPECT_TRUE(shown == QLocale::system().toString(now, QLocale::ShortFormat) ||
              shown == QLocale::system().toString(now.addSecs(-1), QLocale::ShortFormat))
      << shown.toStdString();
}

TEST(FrontEnd, ThePlayingConditionsBoxesMirrorTheGameAndReportClicks) {
  FrontEnd program;
  program.Start();
  TypeName(program, "bob");
  PressEnter(program);
  Game& game = program.TheGame();
  PlayingConditionsWindow& dialog = program.Windows().Conditions();
  EXPECT_TRUE(dialog.IsChecked(ConditionBox::NovicePlayer));
  EXPECT_TRUE(dialog.IsChecked(ConditionBox::EachDraws));
  EXPECT_FALSE(dialog.IsChecked(ConditionBox::ExpertPlayer));

  // The player clicks the expert box, then its caption again, inside the modal dialog.
  EnableGameMenus(game);
  bool clicked = false;
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Caption(ConditionBox::ExpertPlayer),
              "An Expert Player.  The Computer will provide fierce competition to Bob.");
    QTest::mouseClick(dialog.Box(ConditionBox::ExpertPlayer), Qt::LeftButton);
    EXPECT_TRUE(game.options.expertLevel);
    EXPECT_FALSE(dialog.IsChecked(ConditionBox::NovicePlayer));
    QWidget* caption = dialog.findChild<QWidget*>(QStringLiteral("ExpertPlayerBoxCaption"));
    QTest::mouseClick(caption, Qt::LeftButton);
    EXPECT_FALSE(game.options.expertLevel);
    EXPECT_TRUE(dialog.IsChecked(ConditionBox::NovicePlayer));
    EXPECT_FALSE(dialog.IsChecked(ConditionBox::ExpertPlayer));
    clicked = true;
    dialog.findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
  });
  program.Main().Menu(MenuId::GameConditions)->trigger();
  // The dialog is up without an event loop of its own; the menu's command waits for its OK.
  UntilTheSequenceEnds(game);
  EXPECT_TRUE(clicked);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(FrontEnd, TheThreeAreaLabelsAreWrittenInBlue) {
  FrontEnd program;
  BoardWindow& main = program.Main();
  const QColor blue(0, 0, 255);
  const struct {
    LabelId label;
    bool opaque;
  } cases[] = {{LabelId::Player, false}, {LabelId::Computer, false}, {LabelId::BoneYard, true}};
  for (const auto& c : cases) {
    QLabel* label = main.Label(c.label);
    const QImage shown = label->grab().toImage();
    int bluePixels = 0, blackPixels = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const QColor pixel = shown.pixelColor(x, y);
        bluePixels += pixel == blue ? 1 : 0;
        blackPixels += pixel == Qt::black ? 1 : 0;
      }
    }
    const std::string name = label->objectName().toStdString();
    EXPECT_GT(bluePixels, 20) << name;
    EXPECT_EQ(blackPixels, 0) << name << ": no text in black";
    EXPECT_EQ(label->autoFillBackground(), c.opaque) << name;
  }
  // Only the boneyard's label has a background of its own: the default one of
  // the desktop the design was drawn on, its light grey button face, whatever
  // the player's theme.
  const QImage boneYard = main.Label(LabelId::BoneYard)->grab().toImage();
  EXPECT_EQ(boneYard.pixelColor(0, 0), ToQColor(kLightGrey));
}

TEST(FrontEnd, OpenChosenWhileTheComputerDrawsOpensItsDialogOnceTheSequenceHasEnded) {
  FrontEnd program;
  StartWithName(program, "ann");
  Game& game = program.TheGame();
  bool choseInPause = false;
  bool dialogInSequence = true;
  int dialogs = 0;
  QTimer::singleShot(300, [&] {
    choseInPause = game.SequenceWaiting();
    program.Main().Menu(MenuId::OpenGame)->trigger();
  });
  WhenModalShown([&](QWidget* modal) {
    ++dialogs;
    dialogInSequence = game.SequenceWaiting();
    qobject_cast<QDialog*>(modal)->reject();
  });
  // The draw for who plays first, from the keyboard: its pauses are a sequence.
  Press(Qt::Key_Return);
  EXPECT_TRUE(choseInPause);
  EXPECT_EQ(dialogs, 1) << "the dialog opened when the draw was over";
  EXPECT_FALSE(dialogInSequence);
}

// Save asks before writing through a link to no file: the handler returns with
// the question up, the game waits as in a pause, and the answer at the box's
// close goes on with the save.
TEST(FrontEnd, ASavesQuestionIsUpWithoutAnEventLoopOfItsOwnAndTheGameWaitsForIt) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString link = folder.filePath(QStringLiteral("evening.txt"));
  const QString target = folder.filePath(QStringLiteral("elsewhere.txt"));
  ASSERT_TRUE(QFile::link(target, link));
  FrontEnd program;
  StartWithName(program, "ann");
  // A game under way: Save is greyed before the deal.
  OpenThroughTheMenu(program, QStringLiteral(ZARVANE_MIDGAME));
  Game& game = program.TheGame();
  ASSERT_TRUE(program.Main().Menu(MenuId::SaveGame)->isEnabled());
  WhenModalShown([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(link);
    static_cast<QDialog*>(dialog)->accept();
  });
  program.Main().Menu(MenuId::SaveGame)->trigger();

  auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  ASSERT_NE(question, nullptr) << "the question is not up once Save has returned";
  EXPECT_EQ(question->objectName(), "QuestionBox");
  EXPECT_TRUE(game.SequenceWaiting());
  bool played = false;
  EXPECT_FALSE(GameApplication::PassGate(game, Input::Play, [&played] { played = true; }));
  EXPECT_FALSE(played);
  EXPECT_FALSE(QFileInfo::exists(target));

  question->button(QMessageBox::Yes)->click();
  EXPECT_FALSE(game.SequenceWaiting());
  EXPECT_TRUE(QFileInfo(target).isFile()) << "the save did not go on after Yes";
}

}  // namespace
}  // namespace zarvane::qt
