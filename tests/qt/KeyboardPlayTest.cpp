#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "Starting.h"
#include "play/NameEntry.h"
#include "play/StartUp.h"
#include "qt/Announcer.h"
#include "qt/FocusMark.h"
#include "qt/KeyboardPlay.h"
#include "qt/ScreenReader.h"
#include "qt/Twips.h"
#include "rules/Rounding.h"
#include "screen/BusyPointers.h"
#include "screen/Menus.h"
#include "screen/MouseMoves.h"
#include "screen/Pause.h"
#include "screen/SlotRows.h"
#include "screen/WindowLayout.h"

namespace zarvane::qt {
namespace {

// A saved game with the player to move: hand rows 1, 3, 4, 5 and 7 hold
// 0-2, 0-0, 1-4, 1-3 and 3-4; the open ends are 1 on the left and 2 on the
// right; 14 dominoes are left in the boneyard.
const QString kMidGame = QStringLiteral(ZARVANE_MIDGAME);

KeyboardPlay& Keyboard(FrontEnd& program) { return *program.Main().Keyboard(); }

QWidget* AreaWidget(FrontEnd& program, PictureId id) { return &program.Main().Area(id); }

int FocusedKey(FrontEnd& program, PictureId id) {
  const std::optional<BoardItem> item = Keyboard(program).FocusedItem(id);
  return item ? item->key : 0;
}

TEST(KeyboardPlay, TabGoesRoundTheBoneYardTheHandThePlayFieldCantPlayAndTheComputersHand) {
  FrontEnd program;
  StartWithName(program, "ann");
  BoardWindow& main = program.Main();
  EXPECT_EQ(QApplication::focusWidget(), AreaWidget(program, PictureId::BoneYard)) << "after the name prompt";

  const std::vector<QWidget*> round = {AreaWidget(program, PictureId::Players), AreaWidget(program, PictureId::View),
                                       main.CantPlayButton(), AreaWidget(program, PictureId::Computers),
                                       AreaWidget(program, PictureId::BoneYard)};
  for (QWidget* next : round) {
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
  Press(Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), AreaWidget(program, PictureId::Computers)) << "Shift+Tab goes back";
}

TEST(KeyboardPlay, ArrowsHomeAndEndGoOnlyWhereTheAreaHoldsSomething) {
  FrontEnd program;
  StartWithName(program, "ann");
  OpenThroughTheMenu(program, kMidGame);
  ASSERT_EQ(Keyboard(program).FocusedArea(), PictureId::Players) << "an opened game with the player to move";
  Game& g = program.TheGame();
  std::vector<int> fullSlots;
  for (int slot = 1; slot <= 28; ++slot) {
    if (BoneYardSlotFull(g.position, slot)) fullSlots.push_back(slot);
  }
  ASSERT_EQ(fullSlots.size(), 14u);

  const struct {
    const char* what;
    std::vector<int> keys;
    PictureId area;
    int focused;
  } cases[] = {
      {"the hand's first domino", {}, PictureId::Players, 1},
      {"over the emptied row 2", {Qt::Key_Right}, PictureId::Players, 3},
      {"and on", {Qt::Key_Right}, PictureId::Players, 4},
      {"back", {Qt::Key_Left}, PictureId::Players, 3},
      {"the last, over row 6", {Qt::Key_End}, PictureId::Players, 7},
      {"no further", {Qt::Key_Right}, PictureId::Players, 7},
      {"the first", {Qt::Key_Home}, PictureId::Players, 1},
      {"no further back", {Qt::Key_Left}, PictureId::Players, 1},
      {"the left end on entering", {Qt::Key_Tab}, PictureId::View, kLeftEnd},
      {"the right end", {Qt::Key_Right}, PictureId::View, kRightEnd},
      {"the left end again", {Qt::Key_Home}, PictureId::View, kLeftEnd},
      {"the first full slot, past Can't Play and the computer's hand",
       {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab},
       PictureId::BoneYard,
       fullSlots.front()},
      {"the next full slot", {Qt::Key_Right}, PictureId::BoneYard, fullSlots[1]},
      {"the last full slot", {Qt::Key_End}, PictureId::BoneYard, fullSlots.back()},
      {"back in the hand, its first domino", {Qt::Key_Tab}, PictureId::Players, 1},
  };
  for (const auto& c : cases) {
    for (int key : c.keys) Press(key);
    EXPECT_EQ(Keyboard(program).FocusedArea(), c.area) << c.what;
    EXPECT_EQ(FocusedKey(program, c.area), c.focused) << c.what;
  }
}

// The popup open as a window goes: the moment a window manager hands the
// keyboard back to the window the dialog belonged to.
class PopupAtHide : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) popupOpen = QApplication::activePopupWidget() != nullptr;
    return false;
  }

  bool popupOpen = true;
};

// A file name typed by keyboard brings up its completion list, and under a
// screen reader Enter can open the game with the list still up. A window that
// the window manager activates while a popup is open never becomes Qt's active
// window, even after the popup closes: the main window would take keys
// without a focus, and Tab and the arrows would move nothing a screen reader
// hears. The dialog closes its list before it goes.
TEST(KeyboardPlay, AGameOpenedWithTheCompletionListUpGoesOnFromTheHand) {
  FrontEnd program;
  StartWithName(program, "ann");
  PopupAtHide going;
  bool listed = false;
  WhenModalShown([&](QWidget* modal) {
    modal->installEventFilter(&going);
    auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->completer(), nullptr);
    name->setText(QFileInfo(kMidGame).absoluteFilePath());
    QWidget* list = name->completer()->popup();
    list->show();
    listed = QApplication::activePopupWidget() == list;
    static_cast<QDialog*>(modal)->accept();
  });
  program.Main().Menu(MenuId::OpenGame)->trigger();
  ASSERT_TRUE(listed) << "the completion list never showed";
  EXPECT_EQ(program.TheGame().savedGamesOpened, 1);
  EXPECT_FALSE(going.popupOpen) << "a popup was still open as the dialog went";
  ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Main()));
  EXPECT_EQ(QApplication::focusWidget(), AreaWidget(program, PictureId::Players));
  Press(Qt::Key_Right);
  EXPECT_EQ(FocusedKey(program, PictureId::Players), 3) << "the arrows move on the hand";
}

// Back in the main window from another, the keyboard is on the item it had,
// and the item is told again after the area, as when Tab enters an area.
TEST(KeyboardPlay, BackInTheWindowTheItemIsToldAgain) {
  FrontEnd program;
  StartWithName(program, "ann");
  OpenThroughTheMenu(program, kMidGame);
  Press(Qt::Key_Right);
  ASSERT_EQ(FocusedKey(program, PictureId::Players), 3);
  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));

  std::vector<PictureId> told;
  QObject::connect(&Keyboard(program), &KeyboardPlay::FocusMoved, [&](PictureId area) { told.push_back(area); });
  program.Main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Main()));
  QCoreApplication::processEvents();
  EXPECT_EQ(told, std::vector<PictureId>{PictureId::Players});
  EXPECT_EQ(FocusedKey(program, PictureId::Players), 3);
}

// The spoken texts since the given count, joined.
std::string SaidSince(FrontEnd& program, qsizetype from) {
  return program.Main().Reader()->Voice().Said().mid(from).join(QLatin1Char('|')).toStdString();
}

void Settle() {
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// A move from the hand in one key: the two clicks of the mouse's move, with
// its rules and its refusals. The hand holds 0-2 (row 1, fits the right
// end), 0-0 (row 3, fits neither), 1-4 (row 4, fits the left end) against
// the ends 1 and 2.
TEST(KeyboardPlay, BracketsAndEnterLayTheHandsDominoAndTheKeyboardStaysInTheHand) {
  const struct {
    const char* what;
    int row, key;
    bool laid;
    int focusedAfter;
    const char* said;  // part of what is spoken
    const char* notSaid;
  } cases[] = {
      {"] on the right end it fits", 1, Qt::Key_BracketRight, true, 3, "You laid 0-2 on the right end, now 0",
       "You selected"},
      {"[ refused, in the two clicks' words", 1, Qt::Key_BracketLeft, false, 1, "0-2 does not fit the left end, 1",
       "You selected"},
      {"Enter on the one end it fits", 4, Qt::Key_Return, true, 5, "You laid 1-4 on the left end, now 4",
       "You selected"},
      {"Enter where it fits neither end", 3, Qt::Key_Return, false, 3, "0-0 does not fit either end", "You selected"},
      {"Space only selects", 4, Qt::Key_Space, false, 4, "You selected 1-4, fits the left end", "You laid"},
  };
  for (const auto& c : cases) {
    FrontEnd program;
    StartWithName(program, "ann");
    OpenThroughTheMenu(program, kMidGame);
    Settle();
    Game& g = program.TheGame();
    const int a = g.position.playerHand(c.row, 1), b = g.position.playerHand(c.row, 2);
    Keyboard(program).FocusItem(PictureId::Players, c.row);
    const qsizetype from = program.Main().Reader()->Voice().Said().size();
    Press(c.key);
    Settle();
    EXPECT_EQ(g.position.playerHand(c.row, 1) == kEmptied, c.laid) << c.what;
    if (c.laid) {
      EXPECT_EQ(g.position.playerPlayedCaption, std::to_string(a) + "-" + std::to_string(b)) << c.what;
    } else {
      EXPECT_EQ(g.position.playerHand(c.row, 2), b) << c.what;
    }
    EXPECT_EQ(QApplication::focusWidget(), AreaWidget(program, PictureId::Players)) << c.what;
    EXPECT_EQ(FocusedKey(program, PictureId::Players), c.focusedAfter) << c.what;
    const std::string said = SaidSince(program, from);
    EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
    EXPECT_EQ(said.find(c.notSaid), std::string::npos) << c.what << ": " << said;
  }
}

// F goes from anywhere on the board to the hand's next domino that fits,
// round to the first; where nothing fits it says what to do instead.
TEST(KeyboardPlay, FGoesToTheNextDominoThatFits) {
  FrontEnd program;
  StartWithName(program, "ann");
  OpenThroughTheMenu(program, kMidGame);
  Keyboard(program).FocusArea(PictureId::View);
  for (int row : {1, 4, 5, 1}) {
    Press(Qt::Key_F);
    EXPECT_EQ(QApplication::focusWidget(), AreaWidget(program, PictureId::Players));
    EXPECT_EQ(FocusedKey(program, PictureId::Players), row);
  }

  // On the one domino that fits, F says it again: the focus does not move.
  FrontEnd one;
  StartWithName(one, "cat");
  OpenThroughTheMenu(one, QStringLiteral(ZARVANE_NEAR_END));
  Keyboard(one).FocusItem(PictureId::Players, 1);
  qsizetype from = one.Main().Reader()->Voice().Said().size();
  Press(Qt::Key_F);
  EXPECT_EQ(SaidSince(one, from), "0-2, fits the right end.");

  FrontEnd stuck;
  StartWithName(stuck, "bob");
  OpenThroughTheMenu(stuck, QStringLiteral(ZARVANE_CANT_PLAY));
  Keyboard(stuck).FocusArea(PictureId::BoneYard);
  from = stuck.Main().Reader()->Voice().Said().size();
  Press(Qt::Key_F);
  EXPECT_EQ(Keyboard(stuck).FocusedArea(), PictureId::BoneYard) << "nothing to go to";
  EXPECT_EQ(SaidSince(stuck, from), "Nothing fits: draw from the boneyard.");
}

// A draw on the player's turn takes the keyboard to the domino drawn, and
// says where it lies. The saved game's hand holds nothing that fits and the
// boneyard one domino.
TEST(KeyboardPlay, ADrawTakesTheKeyboardToTheDominoDrawn) {
  FrontEnd program;
  StartWithName(program, "ann");
  OpenThroughTheMenu(program, QStringLiteral(ZARVANE_CANT_PLAY));
  Settle();
  Game& g = program.TheGame();
  std::vector<int> before;
  for (int row = 1; row <= g.position.playerHandRows; ++row) before.push_back(g.position.playerHand(row, 1));
  Keyboard(program).FocusArea(PictureId::BoneYard);
  const qsizetype from = program.Main().Reader()->Voice().Said().size();
  Press(Qt::Key_Return);
  Settle();
  ASSERT_EQ(Keyboard(program).FocusedArea(), PictureId::Players);
  const int row = FocusedKey(program, PictureId::Players);
  ASSERT_GT(row, 0);
  EXPECT_TRUE(row > static_cast<int>(before.size()) || before[static_cast<std::size_t>(row - 1)] == kEmptied)
      << "the keyboard is on a row that held no domino";
  const std::string drawn =
      std::to_string(g.position.playerHand(row, 1)) + "-" + std::to_string(g.position.playerHand(row, 2));
  const std::string said = SaidSince(program, from);
  EXPECT_NE(said.find("You drew " + drawn + ", does not fit, "), std::string::npos) << said;
  EXPECT_NE(said.find("Boneyard 0."), std::string::npos) << said;
  EXPECT_EQ(said.find("You selected"), std::string::npos) << said;
}

// The keyboard and the mouse play the same game side by side.
TEST(KeyboardPlay, EnterOnAnItemDoesWhatAClickOnItsCentreDoes) {
  FrontEnd keys, mouse;
  StartWithName(keys, "ann");
  OpenThroughTheMenu(keys, kMidGame);
  StartWithName(mouse, "bob");
  OpenThroughTheMenu(mouse, kMidGame);
  Game& k = keys.TheGame();
  Game& m = mouse.TheGame();

  auto clickCentre = [&](PictureId id, const Box& place) {
    PictureArea& area = mouse.Main().Area(id);
    const QPoint at = area.ToWidget(place.left + place.width / 2, place.top + place.height / 2).toPoint();
    QTest::mouseMove(&area, at);
    QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier, at);
  };

  // The windows stand apart, so that the mouse of the one never passes over the other.
  keys.Main().move(0, 0);
  mouse.Main().move(keys.Main().frameGeometry().right() + 50, 0);

  // The 1-4 in hand row 4 is chosen...
  keys.Main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&keys.Main()));
  Press(Qt::Key_Right);
  Press(Qt::Key_Right);
  const BoardItem chosen = *Keyboard(keys).FocusedItem(PictureId::Players);
  ASSERT_EQ(chosen.key, 4);
  Press(Qt::Key_Space);
  // ...through the hand's mouse-move handler, with the pointer at its centre.
  EXPECT_EQ(k.screen.handMouseX, RoundHalfEven(HandSlotLeft(4) + 150));
  EXPECT_EQ(k.screen.handMouseY, RoundHalfEven(k.screen.handRowTop + 300.0));
  clickCentre(PictureId::Players, chosen.place);
  EXPECT_EQ(k.screen.selectedHandRow, 4);
  EXPECT_EQ(k.screen.selectedHandRow, m.screen.selectedHandRow);
  EXPECT_EQ(keys.Main().MessageLine()->text(), "Mary, Click on the corresponding Domino in the Play Field..");
  EXPECT_EQ(keys.Main().MessageLine()->text(), mouse.Main().MessageLine()->text());

  // ...and laid on the left end; the computer answers in both games.
  Press(Qt::Key_Tab);
  const BoardItem leftEnd = *Keyboard(keys).FocusedItem(PictureId::View);
  ASSERT_EQ(leftEnd.key, kLeftEnd);
  Press(Qt::Key_Return);
  mouse.Main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mouse.Main()));
  clickCentre(PictureId::View, leftEnd.place);
  for (Game* g : {&k, &m}) {
    EXPECT_EQ(g->position.playerHand(4, 1), kEmptied);
    EXPECT_EQ(g->position.leftChain(3, 2), 1);
    EXPECT_EQ(g->position.leftChain(3, 3), 4);
    EXPECT_EQ(g->position.playerPlayedCaption, "1-4");
    EXPECT_EQ(g->position.phase, kPlayersTurn) << "the computer has answered";
  }
  EXPECT_EQ(k.position.playerScore, m.position.playerScore);
}

TEST(KeyboardPlay, CantPlayTakesEnterAndSpaceAsAnyButtonDoes) {
  for (int key : {Qt::Key_Return, Qt::Key_Space}) {
    FrontEnd program;
    StartWithName(program, "ann");
    int clicks = 0;
    QObject::connect(program.Main().CantPlayButton(), &QPushButton::clicked, [&] { ++clicks; });
    program.Main().CantPlayButton()->setFocus(Qt::TabFocusReason);
    Press(key);
    EXPECT_EQ(clicks, 1) << key;
  }
}

// The mark's top bar, in the area's widget pixels.
QPoint OnTheMark(const FocusMark& mark) { return {mark.Frame().center().x(), mark.Frame().top()}; }

QColor ShownAt(QWidget* area, QPoint at) {
  const QImage shown = area->grab().toImage();
  const qreal ratio = shown.devicePixelRatio();
  return shown.pixelColor(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio));
}

TEST(FocusMark, IsDrawnOverThePictureAndNeverIntoWhatTheGameReadsBack) {
  FrontEnd program;
  StartWithName(program, "ann");
  OpenThroughTheMenu(program, kMidGame);
  KeyboardPlay& keyboard = Keyboard(program);
  BoardWindow& main = program.Main();
  EXPECT_FALSE(keyboard.MarkShown()) << "no mark until the keyboard is used";
  const QColor highlight = main.palette().color(QPalette::Active, QPalette::Highlight);

  for (PictureId id : KeyboardPlay::kAreas) {
    PictureArea& area = main.Area(id);
    keyboard.FocusArea(id);
    const QImage before = area.Image().copy();
    Press(Qt::Key_End);
    const FocusMark& mark = keyboard.Mark(id);
    ASSERT_TRUE(mark.isVisible()) << area.objectName().toStdString();
    const QPoint at = OnTheMark(mark);
    EXPECT_EQ(ShownAt(&area, at), highlight) << "the player sees the mark";
    EXPECT_TRUE(area.Image() == before) << "the drawing the game reads is untouched";
    const QPointF units = area.FromWidget(at);
    EXPECT_NE(area.ColourAt(units.x(), units.y()), FromQColor(highlight)) << "the game reads what lies under it";

    // The mark goes at the next mouse move and the picture is as it was.
    QTest::mouseMove(&area, QPoint(3, 3));
    QTest::mouseMove(&area, QPoint(4, 4));
    EXPECT_FALSE(mark.isVisible());
    EXPECT_NE(ShownAt(&area, at), highlight);
    EXPECT_TRUE(area.Image() == before);
  }
}

}  // namespace
}  // namespace zarvane::qt
