#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>

#include "Starting.h"
#include "qt/BoardItems.h"
#include "qt/KeyboardPlay.h"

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
  const QStringList slotNames = ItemNames(boneYard);
  ASSERT_EQ(slotNames.size(), 28) << "every slot, full or taken";
  EXPECT_EQ(slotNames.filter(QStringLiteral(", full")).size(), 14);
  EXPECT_TRUE(slotNames[0] == "slot 1, full" || slotNames[0] == "slot 1, taken") << slotNames[0].toStdString();

  QAccessibleInterface* hand = Reader(program, PictureId::Players);
  // The hand's label keeps the name given at the prompt.
  EXPECT_EQ(hand->text(QAccessible::Name), "Ann's Dominos, 5 dominoes");
  EXPECT_EQ(ItemNames(hand), QStringList({"0-2", "0-0", "1-4", "1-3", "3-4"}));
  QAccessibleInterface* field = Reader(program, PictureId::View);
  EXPECT_EQ(ItemNames(field), QStringList({"left end 1, on 5-1", "right end 2, on 6-2"}));
  EXPECT_EQ(Reader(program, PictureId::Computers)->text(QAccessible::Name), "Computer's Dominos, 4 dominoes");

  // The controls inside an area stay readable after its items.
  const int buttons = hand->childCount() - 5;
  ASSERT_GT(buttons, 0);
  bool cantPlay = false;
  for (int i = 5; i < hand->childCount(); ++i) {
    cantPlay = cantPlay || hand->child(i)->text(QAccessible::Name) == "Can't Play";
    EXPECT_EQ(hand->indexOfChild(hand->child(i)), i);
  }
  EXPECT_TRUE(cantPlay);
  EXPECT_EQ(hand->indexOfChild(hand->child(2)), 2);
  EXPECT_EQ(hand->child(2)->parent(), hand);
}

TEST(ScreenReader, TheKeyboardFocusIsTheFocusedChild) {
  FrontEnd program;
  StartWithName(program, "ann");
  OpenThroughTheMenu(program, QStringLiteral(ZARVANE_MIDGAME));
  QAccessibleInterface* hand = Reader(program, PictureId::Players);
  Press(Qt::Key_Right);
  QAccessibleInterface* focused = hand->focusChild();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->text(QAccessible::Name), "0-0");
  EXPECT_TRUE(focused->state().focused);
  EXPECT_FALSE(hand->child(0)->state().focused);

  // A screen reader's press is the keyboard's Enter: the domino is selected.
  auto* actions = focused->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(program.TheGame().PlayerClicked, 3);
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

}  // namespace
}  // namespace zarvane::qt
