#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "Starting.h"
#include "qt/Announcer.h"
#include "qt/KeyboardPlay.h"
#include "qt/Narration.h"
#include "qt/ScreenReader.h"

namespace zarvane::qt {
namespace {

using Turn = BoardView::Turn;

// The player to move against the ends 1 and 2, holding 0-2 and 3-4; the
// computer holds 4 dominoes, the boneyard 14.
BoardView MidGame() {
  BoardView v;
  v.hand[1] = {0, 2, false, true};
  v.hand[3] = {3, 4, false, false};
  v.computerHolds = 4;
  v.boneYardHolds = 14;
  v.left = {3, 1};
  v.right = {2, 2};
  v.setDomino = "6-6";
  v.turn = Turn::Players;
  v.message = "Mary, Click the Left Mouse on one of your Dominos...";
  return v;
}

TEST(Narration, TellsWhatChangedOnTheBoardInWords) {
  const BoardView before = MidGame();
  const struct {
    const char* what;
    std::function<void(BoardView&)> change;
    std::vector<std::string> said;
  } cases[] = {
      {"nothing", [](BoardView&) {}, {}},
      {"the player's move",
       [](BoardView& v) {
         v.hand.erase(1);
         v.right = {3, 0};
         v.turn = Turn::Waiting;
       },
       {"You laid 0-2 on the right end, now 0"}},
      {"the computer's move and the message after it",
       [](BoardView& v) {
         v.computerHolds = 3;
         v.left = {4, 5};
         v.computerPlayed = "1-5";
         v.message = "Mary, Click the Left Mouse on one of your Domios";
       },
       {"The computer laid 1-5 on the left end, now 5", "Mary, Click the Left Mouse on one of your Domios"}},
      {"a draw by the player, named",
       [](BoardView& v) {
         v.hand[2] = {5, 6};
         v.boneYardHolds = 13;
       },
       {"You drew 5-6"}},
      {"draws by the computer, counted",
       [](BoardView& v) {
         v.computerHolds = 6;
         v.boneYardHolds = 12;
       },
       {"The computer drew 2 dominoes, it holds 6 dominoes"}},
      {"a selection, with whether it fits",
       [](BoardView& v) { v.selected = 1; },
       {"You selected 0-2, fits the right end"}},
      {"the message line",
       [](BoardView& v) { v.message = "Mary, Wrong Selection...."; },
       {"Mary, Wrong Selection...."}},
      {"an emptied message line", [](BoardView& v) { v.message.clear(); }, {}},
      {"a new deal says nothing of the board",
       [](BoardView& v) {
         v = BoardView{};
         v.boneYardHolds = 28;
       },
       {}},
  };
  for (const auto& c : cases) {
    BoardView after = before;
    c.change(after);
    EXPECT_EQ(Narrate(before, after), c.said) << c.what;
  }

  BoardView dealt;
  dealt.boneYardHolds = 14;
  dealt.hand[1] = {6, 6};
  dealt.hand[2] = {1, 2};
  dealt.computerHolds = 7;
  BoardView set = dealt;
  set.hand.erase(1);
  set.left = {1, 6};
  set.right = {1, 6};
  set.setDomino = "6-6";
  EXPECT_EQ(Narrate(dealt, set), std::vector<std::string>{"You laid the set domino 6-6"});
  set = dealt;
  set.computerHolds = 6;
  set.left = {1, 5};
  set.right = {1, 5};
  set.setDomino = "5-5";
  EXPECT_EQ(Narrate(dealt, set), std::vector<std::string>{"The computer laid the set domino 5-5"});
}

TEST(Narration, SaysWhyAnActChangedNothing) {
  BoardView noFit = MidGame();
  noFit.hand.erase(1);
  BoardView dry = noFit;
  dry.boneYardHolds = 0;
  BoardView selected = MidGame();
  selected.selected = 3;
  BoardView waiting = MidGame();
  waiting.turn = Turn::Waiting;
  BoardView opening = MidGame();
  opening.turn = Turn::Opening;
  const struct {
    const char* what;
    BoardView view;
    Act act;
    int row;
    std::string said;
  } cases[] = {
      {"a draw while a domino fits", MidGame(), Act::BoneYardSlot, 0, "You cannot draw: 0-2 fits"},
      {"Can't Play while a domino fits", MidGame(), Act::CantPlay, 0, "You cannot pass: 0-2 fits"},
      {"Can't Play while the boneyard holds dominoes", noFit, Act::CantPlay, 0,
       "You cannot pass while the boneyard holds 14 dominoes: draw one"},
      {"Can't Play with nothing to draw is no refusal", dry, Act::CantPlay, 0, ""},
      {"an end with nothing selected", MidGame(), Act::LeftEnd, 0, "Select a domino of your hand first"},
      {"a wrong end", selected, Act::RightEnd, 0, "3-4 does not fit the right end, 2"},
      {"the same domino selected again", selected, Act::HandDomino, 3, "You selected 3-4, does not fit"},
      {"during the computer's move", waiting, Act::BoneYardSlot, 0, "Wait, the computer is playing"},
      {"a draw in the deal that found nothing", opening, Act::BoneYardSlot, 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.view, c.act, c.row), c.said) << c.what;
}

// The spoken texts since the given count.
QStringList SaidSince(const Announcer& voice, qsizetype from) { return voice.Said().mid(from); }

bool Heard(const Announcer& voice, qsizetype from, const QString& part) {
  return SaidSince(voice, from).join(QLatin1Char('|')).contains(part);
}

TEST(Narration, TheWindowSpeaksThePlayersActsRefusalsAndTheComputersAnswer) {
  FrontEnd program;
  StartWithName(program, "ann");
  OpenThroughTheMenu(program, QStringLiteral(ZARVANE_MIDGAME));
  const Announcer& voice = program.Main().Reader()->Voice();
  const auto settle = [] {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  };
  settle();

  // A draw while 0-2 fits: the board stays as it was, the reason is spoken.
  qsizetype from = voice.Said().size();
  program.Main().Keyboard()->FocusArea(PictureId::BoneYard);
  Press(Qt::Key_Return);
  settle();
  EXPECT_TRUE(Heard(voice, from, "You cannot draw: 0-2 fits"))
      << SaidSince(voice, from).join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(program.Main().MessageLine()->text().toStdString().find("cannot"), std::string::npos)
      << "the sighted game shows no refusal";

  // Can't Play while a domino fits.
  from = voice.Said().size();
  program.Main().CantPlayButton()->click();
  settle();
  EXPECT_TRUE(Heard(voice, from, "You cannot pass: 0-2 fits"))
      << SaidSince(voice, from).join(QLatin1Char('|')).toStdString();

  // 1-4 selected and laid on the left end; the computer answers.
  from = voice.Said().size();
  program.Main().Keyboard()->FocusItem(PictureId::Players, 4);
  Press(Qt::Key_Return);
  settle();
  EXPECT_TRUE(Heard(voice, from, "You selected 1-4, fits the left end"));
  program.Main().Keyboard()->FocusItem(PictureId::View, kLeftEnd);
  Press(Qt::Key_Return);
  settle();
  const QString heard = SaidSince(voice, from).join(QLatin1Char('|'));
  EXPECT_TRUE(heard.contains("You laid 1-4 on the left end, now 4")) << heard.toStdString();
  EXPECT_TRUE(
      heard.contains(QRegularExpression("The computer laid \\d-\\d on the (left|right) end|"
                                        "The Computer Can't Play|The computer drew")))
      << heard.toStdString();

  // The scores on request.
  from = voice.Said().size();
  Press(Qt::Key_S);
  ASSERT_EQ(SaidSince(voice, from).size(), 1);
  EXPECT_TRUE(SaidSince(voice, from)[0].startsWith("Mary's Score=")) << SaidSince(voice, from)[0].toStdString();
}

}  // namespace
}  // namespace zarvane::qt
