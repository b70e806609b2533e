#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "Starting.h"
#include "qt/Announcer.h"
#include "qt/BoardAccessible.h"
#include "qt/BoardItems.h"
#include "qt/BoardWindow.h"
#include "qt/HelpWindow.h"
#include "qt/KeyboardPlay.h"
#include "qt/PictureArea.h"
#include "qt/ScreenReader.h"
#include "screen/SlotRows.h"

namespace zarvane::qt {
namespace {

QAccessibleInterface* Reader(FrontEnd& program, PictureId id) {
  return QAccessible::queryAccessibleInterface(&program.Main().Area(id));
}

// The names of an area's children that stand for its items (the controls
// inside it come after them).
QStringList ItemNames(QAccessibleInterface* area) {
  QStringList names;
  for (int i = 0; i < area->childCount(); ++i) {
    QAccessibleInterface* child = area->child(i);
    if (child->role() != QAccessible::ListItem) break;
    names << child->text(QAccessible::Name);
  }
  return names;
}

TEST(ScreenReader, EachAreaTellsWhatItHoldsAndFollowsTheGame) {
  FrontEnd program;
  StartWithName(program, "ann");
  QAccessibleInterface* boneYard = Reader(program, PictureId::BoneYard);
  ASSERT_NE(boneYard, nullptr);
  EXPECT_EQ(boneYard->role(), QAccessible::List);
  EXPECT_EQ(boneYard->text(QAccessible::Name), "BoneYard Dominos, 28 dominoes left");
  EXPECT_EQ(Reader(program, PictureId::View)->text(QAccessible::Name), "Play Field, no domino laid");

  OpenThroughTheMenu(program, QStringLiteral(ZARVANE_MIDGAME));
  EXPECT_EQ(boneYard->text(QAccessible::Name), "BoneYard Dominos, 14 dominoes left");
  // Only the slots that show a domino: an empty boneyard is an empty list.
  const QStringList slotNames = ItemNames(boneYard);
  ASSERT_EQ(slotNames.size(), 14);
  for (const QString& name : slotNames) {
    const int slot = name.mid(5).toInt();
    EXPECT_TRUE(name.startsWith("slot ") && BoneYardSlotFull(program.TheGame().position, slot)) << name.toStdString();
  }

  QAccessibleInterface* hand = Reader(program, PictureId::Players);
  // The hand's label keeps the name given at the prompt.
  EXPECT_EQ(hand->text(QAccessible::Name), "Ann's Dominos, 5 dominoes");
  // On the player's turn each domino says whether it fits the ends 1 and 2.
  EXPECT_EQ(ItemNames(hand), QStringList({"0-2, fits the right end", "0-0, does not fit", "1-4, fits the left end",
                                          "1-3, fits the left end", "3-4, does not fit"}));
  QAccessibleInterface* field = Reader(program, PictureId::View);
  EXPECT_EQ(ItemNames(field), QStringList({"left end 1, on 5-1", "right end 2, on 6-2"}));
  EXPECT_EQ(Reader(program, PictureId::Computers)->text(QAccessible::Name), "Computer's Dominos, 4 dominoes");

  // Can't Play is no part of the hand's list.
  QAccessibleInterface* cantPlay = QAccessible::queryAccessibleInterface(program.Main().CantPlayButton());
  EXPECT_NE(cantPlay->parent(), hand);
  EXPECT_EQ(hand->indexOfChild(hand->child(2)), 2);
  EXPECT_EQ(hand->child(2)->parent(), hand);
}

// A screen reader's where-am-I counts a list item's siblings ("1 of 4"): the
// hand's list holds its dominoes and nothing else, and the labels drawn over
// an area (its caption, the dominoes laid last) are read right after it, as
// its siblings, each with a parent that knows it.
TEST(ScreenReader, AnAreasListHoldsItsItemsAloneAndItsLabelsFollowIt) {
  FrontEnd program;
  StartWithName(program, "ann");
  OpenThroughTheMenu(program, QStringLiteral(ZARVANE_ONE_TO_WIN));
  QAccessibleInterface* hand = Reader(program, PictureId::Players);
  ASSERT_EQ(hand->text(QAccessible::Name), "Ann's Dominos, 1 domino");
  ASSERT_EQ(hand->childCount(), 1);
  QAccessibleInterface* only = hand->child(0);
  EXPECT_EQ(only->role(), QAccessible::ListItem);
  EXPECT_EQ(hand->indexOfChild(only), 0);
  EXPECT_EQ(hand->child(1), nullptr);

  struct Case {
    PictureId area;
    QStringList labels;  // the objects' names of the labels over it
  };
  const Case cases[] = {
      {PictureId::Players, {"playerCaption", "LBLPlayerPlayed", "LBLComputerPlayed"}},
      {PictureId::View, {"LblPlayerSelect", "LblComputersSelect"}},
      {PictureId::BoneYard, {"boneYardCaption"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.area));
    QAccessibleInterface* area = Reader(program, c.area);
    for (int i = 0; i < area->childCount(); ++i) EXPECT_EQ(area->child(i)->role(), QAccessible::ListItem);
    QAccessibleInterface* client = area->parent();
    ASSERT_NE(client, nullptr);
    const int at = client->indexOfChild(area);
    ASSERT_GE(at, 0);
    EXPECT_EQ(client->child(at), area);
    for (int k = 0; k < c.labels.size(); ++k) {
      QAccessibleInterface* label = client->child(at + 1 + k);
      ASSERT_NE(label, nullptr);
      ASSERT_NE(label->object(), nullptr);
      EXPECT_EQ(label->object()->objectName(), c.labels[k]);
      EXPECT_EQ(label->role(), QAccessible::StaticText);
      EXPECT_EQ(label->text(QAccessible::Name), qobject_cast<QLabel*>(label->object())->text());
      EXPECT_EQ(label->parent(), client);
      EXPECT_EQ(client->indexOfChild(label), at + 1 + k);
    }
  }
  QAccessibleInterface* client = hand->parent();
  const QString caption = client->child(client->indexOfChild(hand) + 1)->text(QAccessible::Name);
  EXPECT_EQ(caption, "Ann's Dominos");
}

TEST(ScreenReader, TheKeyboardFocusIsTheFocusedChild) {
  FrontEnd program;
  StartWithName(program, "ann");
  OpenThroughTheMenu(program, QStringLiteral(ZARVANE_MIDGAME));
  QAccessibleInterface* hand = Reader(program, PictureId::Players);
  Press(Qt::Key_Right);
  QAccessibleInterface* focused = hand->focusChild();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->text(QAccessible::Name), "0-0, does not fit");
  EXPECT_TRUE(focused->state().focused);
  EXPECT_FALSE(hand->child(0)->state().focused);

  // A screen reader's press is the keyboard's Enter: the domino is selected.
  auto* actions = focused->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(program.TheGame().screen.selectedHandRow, 3);
}

// The board that comes up after the name says where the keyboard stands, in
// the words the area and its item give a screen reader, once: a screen reader
// may have taken the focused item without a word as the prompt went. Coming
// back from another window the focus alone tells it.
TEST(ScreenReader, TheBoardSaysWhereTheKeyboardIsOnceAsItComesUp) {
  FrontEnd program;
  StartWithName(program, "ann");
  QCoreApplication::processEvents();
  const Announcer& voice = program.Main().Reader()->Voice();
  const QString place = QStringLiteral("BoneYard Dominos, 28 dominoes left, slot 1.");
  EXPECT_EQ(voice.Said().count(place), 1) << voice.Said().join('|').toStdString();

  QWidget elsewhere;
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  program.Main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Main()));
  QCoreApplication::processEvents();
  EXPECT_EQ(voice.Said().count(place), 1) << voice.Said().join('|').toStdString();
}

// E, H, B and C read the table in one sentence each, wherever the keyboard is
// on the board; the game is not touched.
TEST(ScreenReader, SingleKeysReadTheTableFromAnywhereOnTheBoard) {
  FrontEnd program;
  StartWithName(program, "ann");
  OpenThroughTheMenu(program, QStringLiteral(ZARVANE_MIDGAME));
  const Announcer& voice = program.Main().Reader()->Voice();
  const struct {
    int key;
    const char* said;
  } cases[] = {
      {Qt::Key_E, "Ends 1 and 2."},
      {Qt::Key_H, "5 dominoes: 0-2 fits right, 0-0, 1-4 fits left, 1-3 fits left, 3-4."},
      {Qt::Key_B, "Boneyard 14."},
      {Qt::Key_C, "Computer holds 4; last laid 2-6."},
  };
  const QWidget* places[] = {&program.Main().Area(PictureId::BoneYard), &program.Main().Area(PictureId::Players),
                             &program.Main().Area(PictureId::View), program.Main().CantPlayButton(),
                             &program.Main().Area(PictureId::Computers)};
  const GamePosition before = program.TheGame().position;
  for (const QWidget* place : places) {
    const_cast<QWidget*>(place)->setFocus(Qt::TabFocusReason);
    for (const auto& c : cases) {
      const qsizetype from = voice.Said().size();
      Press(c.key);
      ASSERT_EQ(voice.Said().size(), from + 1) << place->objectName().toStdString() << " " << c.said;
      EXPECT_EQ(voice.Said().back(), c.said) << place->objectName().toStdString();
    }
  }
  EXPECT_TRUE(program.TheGame().position == before) << "reading the table changed the game";
}

// A greyed menu entry is reached by the arrows, so that a screen reader reads
// it as unavailable; Enter on it does nothing. Restart says what it did.
TEST(ScreenReader, GreyedEntriesAreReachedAndRestartSaysWhatItDid) {
  FrontEnd program;
  StartWithName(program, "ann");
  QAction* save = program.Main().Menu(MenuId::SaveGame);
  QMenu* menu = nullptr;
  for (QMenu* m : program.Main().menuBar()->findChildren<QMenu*>()) {
    if (m->actions().contains(save)) menu = m;
  }
  ASSERT_NE(menu, nullptr);
  save->setEnabled(false);
  menu->popup(QPoint(0, 0));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  bool reached = false;
  for (int i = 0; i < menu->actions().size(); ++i) {
    QTest::keyClick(menu, Qt::Key_Down);
    reached = reached || menu->activeAction() == save;
  }
  menu->close();
  EXPECT_TRUE(reached) << "Down passed the greyed entry";

  // Restart in a game under way.
  OpenThroughTheMenu(program, QStringLiteral(ZARVANE_MIDGAME));
  const Announcer& voice = program.Main().Reader()->Voice();
  const qsizetype from = voice.Said().size();
  ASSERT_TRUE(program.Main().Menu(MenuId::RestartTheGame)->isEnabled());
  program.Main().Menu(MenuId::RestartTheGame)->trigger();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_TRUE(voice.Said().mid(from).contains("New game.")) << voice.Said().mid(from).join('|').toStdString();
}

// The draw for who plays first names both dominoes and who starts.
TEST(ScreenReader, TheDrawForWhoPlaysFirstNamesBothDominoesAndWhoStarts) {
  FrontEnd program;
  StartWithName(program, "ann");
  const Announcer& voice = program.Main().Reader()->Voice();
  program.Main().Keyboard()->FocusArea(PictureId::BoneYard);
  const qsizetype from = voice.Said().size();
  Press(Qt::Key_Return);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  const QString said = voice.Said().mid(from).join(QLatin1Char('|'));
  EXPECT_TRUE(QRegularExpression("You drew \\d-\\d, the computer \\d-\\d: (you start|the computer starts|a tie, draw "
                                 "again)\\.")
                  .match(said)
                  .hasMatch())
      << said.toStdString();
  EXPECT_FALSE(said.contains("Thinking")) << said.toStdString();
}

// A reading that a test writes: what the area's view asks, and what it does.
class ScriptedReading : public AreaReading {
 public:
  PictureId Area() const override { return PictureId::Players; }
  std::string Name() const override { return "Hand, 2 dominoes"; }
  std::vector<BoardItem> Items() const override {
    return {{4, Box{0, 0, 100, 50}, true, "6-4, fits the left end"}, {7, Box{100, 0, 100, 50}, true, "2-2"}};
  }
  std::optional<int> FocusedKey() const override { return 7; }
  void Focus(int key) override { focused.push_back(key); }
  void Press(int key) override { pressed.push_back(key); }

  std::vector<int> focused, pressed;
};

// An area's view knows nothing but the reading it is given: no game, no
// window, no name of the area's own.
TEST(ScreenReader, AnAreaReadsOnlyWhatItsReadingTells) {
  InstallBoardAccessibility();
  PictureArea area(nullptr, kBlack, kLightGrey, kGreen);
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&area);
  ASSERT_NE(view, nullptr);
  // Before the game is joined: a pane with nothing in it.
  EXPECT_EQ(view->role(), QAccessible::Pane);
  EXPECT_EQ(view->childCount(), 0);

  ScriptedReading reading;
  area.SetReading(&reading);
  EXPECT_EQ(view->role(), QAccessible::List);
  EXPECT_EQ(view->text(QAccessible::Name), "Hand, 2 dominoes");
  ASSERT_EQ(view->childCount(), 2);
  EXPECT_EQ(view->child(0)->text(QAccessible::Name), "6-4, fits the left end");
  QAccessibleInterface* second = view->child(1);
  EXPECT_EQ(second->text(QAccessible::Name), "2-2");
  EXPECT_EQ(view->indexOfChild(second), 1);
  EXPECT_FALSE(second->state().focused) << "the area itself has no focus";

  second->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
  second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(reading.focused, std::vector<int>{7});
  EXPECT_EQ(reading.pressed, std::vector<int>{7});

  area.SetReading(nullptr);
  EXPECT_EQ(view->childCount(), 0);
  EXPECT_FALSE(second->isValid()) << "an item of a reading that went";
}

// An item's rectangle is its place in the area, in the frame of the area's own
// rectangle; with screen places (X11, offscreen) that is where it is shown.
TEST(ScreenReader, AnItemsRectangleIsWhereTheAreaShowsIt) {
  FrontEnd program;
  StartWithName(program, "ann");
  OpenThroughTheMenu(program, QStringLiteral(ZARVANE_MIDGAME));
  PictureArea& area = program.Main().Area(PictureId::Players);
  QAccessibleInterface* hand = Reader(program, PictureId::Players);
  const QRect first = hand->child(0)->rect();
  EXPECT_TRUE(hand->rect().contains(first)) << "inside the hand's own rectangle";
  const Box place = BoardItems(program.TheGame(), PictureId::Players).front().place;
  EXPECT_EQ(first.topLeft(), area.mapToGlobal(area.ToWidget(place.left, place.top).toPoint()));
}

TEST(ScreenReader, TheNamePromptIsADialogWithItsQuestionAsTheBoxsLabel) {
  FrontEnd program;
  program.Start();
  QAccessibleInterface* prompt = QAccessible::queryAccessibleInterface(program.NamePrompt());
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->role(), QAccessible::Dialog);
  QAccessibleInterface* box = QAccessible::queryAccessibleInterface(program.NamePrompt()->NameBox());
  const auto labels = box->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0].first->text(QAccessible::Name), "What is Your Name?");
}

TEST(ScreenReader, TheComputersCountIsInTheTabOrderAndRightBeforeTheDeal) {
  FrontEnd program;
  StartWithName(program, "ann");
  // Before the deal the computer holds nothing, whatever its rows hold.
  EXPECT_EQ(Reader(program, PictureId::Computers)->text(QAccessible::Name), "Computer's Dominos, 0 dominoes");
  EXPECT_EQ(Reader(program, PictureId::Players)->text(QAccessible::Name), "Ann's Dominos, 0 dominoes");
  EXPECT_TRUE(Reader(program, PictureId::Computers)->state().focusable);
  program.Main().CantPlayButton()->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &program.Main().Area(PictureId::Computers));
}

// The player lays the last domino: after the result window nothing of the
// ended game is read in either hand, though the game's rows still hold it.
TEST(ScreenReader, NothingOfAnEndedGameIsReadInTheNext) {
  FrontEnd program;
  StartWithName(program, "ann");
  OpenThroughTheMenu(program, QStringLiteral(ZARVANE_NEAR_END));
  KeyboardPlay& keyboard = *program.Main().Keyboard();
  ASSERT_EQ(ItemNames(Reader(program, PictureId::Players)), QStringList({"0-2, fits the right end"}));
  keyboard.FocusItem(PictureId::Players, 1);
  Press(Qt::Key_Space);
  keyboard.FocusItem(PictureId::View, kRightEnd);
  QString result, spokenTitle, why;
  WhenModalShown([&](QWidget* modal) {
    result = modal->windowTitle();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(modal);
    spokenTitle = window->text(QAccessible::Name);
    auto* ok = modal->findChild<QPushButton*>();
    if (ok != nullptr) why = QAccessible::queryAccessibleInterface(ok)->text(QAccessible::Description);
    static_cast<QDialog*>(modal)->accept();
  });
  Press(Qt::Key_Return);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(result, "W I N N E R") << "the title bar keeps the design's caption";
  // A screen reader hears a word, and on OK why the game ended, with the totals.
  EXPECT_EQ(spokenTitle, "Winner");
  EXPECT_TRUE(QRegularExpression("^You won: you laid your last domino\\. Totals: you 0, the computer \\d+\\.$")
                  .match(why)
                  .hasMatch())
      << why.toStdString();
  // The hand's label now carries the opened game's name.
  EXPECT_EQ(Reader(program, PictureId::Players)->text(QAccessible::Name), "Mary's Dominos, 0 dominoes");
  EXPECT_TRUE(ItemNames(Reader(program, PictureId::Players)).isEmpty());
  EXPECT_EQ(Reader(program, PictureId::Computers)->text(QAccessible::Name), "Computer's Dominos, 0 dominoes");
  EXPECT_FALSE(keyboard.FocusedItem(PictureId::Players).has_value());
}

// The help is a document to a screen reader: read-only text with a caret
// that the arrows move, line by line.
TEST(ScreenReader, TheHelpWindowIsADocumentReadLineByLine) {
  FrontEnd program;
  program.Start();
  HelpWindow help;
  help.setHtml(QStringLiteral("<p>First line</p><p>Second line with <a href=\"#x\">a link</a></p>"));
  help.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  QAccessibleInterface* document = QAccessible::queryAccessibleInterface(&help);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->role(), QAccessible::EditableText);
  EXPECT_TRUE(document->state().readOnly);
  QAccessibleTextInterface* text = document->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->cursorPosition(), 0);
  help.setFocus();
  QTest::keyClick(&help, Qt::Key_Down);
  int start = 0, end = 0;
  EXPECT_EQ(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed(),
            "Second line with a link");

  // Tab goes to the link, and a screen reader hears which.
  const qsizetype from = help.Voice().Said().size();
  QTest::keyClick(&help, Qt::Key_Tab);
  EXPECT_EQ(help.Voice().Said().mid(from), QStringList{"Link: a link"})
      << "selected: " << help.textCursor().selectedText().toStdString() << "; focus: "
      << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
}

// Each line as the window shows it, whole: a table before it shifts no
// letter, and a paragraph that wraps is read one shown line at a time.
TEST(ScreenReader, TheHelpsLinesAreReadWholeAndAsShown) {
  FrontEnd program;
  program.Start();
  HelpWindow help;
  QString words;
  for (int i = 0; i < 60; ++i) words += QStringLiteral("word%1 ").arg(i);
  help.setHtml(QStringLiteral("<table><tr><td>Cell</td></tr></table><p>Contents</p><p>%1</p>").arg(words));
  help.resize(300, 400);
  help.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&help)->textInterface();
  ASSERT_NE(text, nullptr);
  const int contents = help.document()->find(QStringLiteral("Contents")).selectionStart();
  ASSERT_GT(contents, 0);
  int start = 0, end = 0;
  EXPECT_EQ(text->textAtOffset(contents + 2, QAccessible::LineBoundary, &start, &end), "Contents\n");
  EXPECT_EQ(start, contents);
  EXPECT_EQ(text->text(start, start + 8), "Contents");

  const int paragraph = help.document()->find(QStringLiteral("word0")).selectionStart();
  const QString first = text->textAtOffset(paragraph, QAccessible::LineBoundary, &start, &end);
  EXPECT_TRUE(first.startsWith("word0 ")) << first.toStdString();
  EXPECT_FALSE(first.contains("word59")) << "the whole paragraph, not its first shown line";
  const QString second = text->textAfterOffset(paragraph, QAccessible::LineBoundary, &start, &end);
  EXPECT_EQ(start, paragraph + first.size());
  EXPECT_TRUE(second.startsWith("word")) << second.toStdString();
}

}  // namespace
}  // namespace zarvane::qt
