/*
 * Checks the spoken side of the game. Narrate compares two BoardView snapshots and returns the
 * sentences for what changed. The ...Sentence functions each answer one key about the table, and
 * Refusal says why an act was turned down, given the rules' answer. The last test runs a FrontEnd
 * on a saved midgame, drives it with keys and clicks, and reads what its Announcer said. BoardView
 * is plain data here: MidGame builds it and each case edits a copy, so a case states exactly which
 * fields changed.
 */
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
  // hand is keyed by place in the hand; each entry holds the two pips, then whether it fits the
  // left end and whether it fits the right, as 0-2 reading "fits right" below shows.
  BoardView v;
  v.hand[1] = {0, 2, false, true};
  v.hand[3] = {3, 4, false, false};
  v.computerHolds = 4;
  v.boneYardHolds = 14;
  // The second number of left and right is that end's open value: these two give "Ends 1 and 2".
  v.left = {3, 1};
  v.right = {2, 2};
  v.setDomino = "6-6";
  v.turn = Turn::Players;
  v.message = "Mary, Click the Left Mouse on one of your Dominos...";
  return v;
}

// Each case edits a copy of MidGame and lists the sentences Narrate must return, in order; an
// empty list means the change is not spoken.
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
      {"the computer's turn in one sentence, the mouse's prompt left out",
       [](BoardView& v) {
         // The computer goes from 4 to 3 with the boneyard unchanged, so it laid one without
         // drawing; the left end's open value moves from 1 to 5.
         v.computerHolds = 3;
         v.left = {4, 5};
         v.computerPlayed = "1-5";
         v.message = "Mary, Click the Left Mouse on one of your Domios";
       },
       {"Computer laid 1-5 left", "Ends 5 and 2", "Computer holds 3, boneyard 14", "Your turn"}},
      {"the computer drew, then laid",
       [](BoardView& v) {
         // The boneyard drops from 14 to 12, so the computer drew 2; it holds 5 and not 6 because
         // it also laid one: 4 + 2 - 1.
         v.computerHolds = 5;
         v.boneYardHolds = 12;
         v.right = {3, 6};
         v.computerPlayed = "2-6";
       },
       {"Computer drew 2, laid 2-6 right", "Ends 1 and 6", "Computer holds 5, boneyard 12", "Your turn"}},
      {"the computer drew and could not play, its message left out",
       [](BoardView& v) {
         // Two drawn and none laid, 4 + 2 = 6, with computerPassed telling that it could not play.
         v.computerHolds = 6;
         v.boneYardHolds = 12;
         v.computerPassed = true;
         v.message = "Mary, It's Your Turn, The Computer Can't Play..";
       },
       {"Computer drew 2, cannot play", "Ends 1 and 2", "Computer holds 6, boneyard 12", "Your turn"}},
      {"a draw by the player, named, with where it lands and the boneyard",
       [](BoardView& v) {
         // Places 1, 2 and 3 are now filled, so the new domino at place 2 is "place 2 of 3".
         v.hand[2] = {5, 6};
         v.boneYardHolds = 13;
       },
       {"You drew 5-6, does not fit, place 2 of 3", "Boneyard 13"}},
      {"a draw at the end of the hand, with its selection left out",
       [](BoardView& v) {
         // Place 4 comes after places 1 and 3, so the new domino is at the end of the hand; the
         // selection on it gets no sentence of its own.
         v.hand[4] = {1, 6, true, false};
         v.boneYardHolds = 13;
         v.selected = 4;
       },
       {"You drew 1-6, fits the left end, at the end of your hand", "Boneyard 13"}},
      {"the draw for who plays first, both dominoes and who starts",
       [](BoardView& v) { v.firstDraw = "You drew 5-6, the computer 2-3: you start"; },
       {"You drew 5-6, the computer 2-3: you start"}},
      {"the mouse's prompt alone",
       [](BoardView& v) { v.message = "Mary, Click the Left Mouse on one of your Domios"; },
       {}},
      {"a selection, with whether it fits",
       [](BoardView& v) { v.selected = 1; },
       {"You selected 0-2, fits the right end"}},
      {"the message line",
       [](BoardView& v) { v.message = "Mary, Wrong Selection...."; },
       {"Mary, Wrong Selection...."}},
      {"an emptied message line", [](BoardView& v) { v.message.clear(); }, {}},
      {"a new deal says nothing of the board",
       [](BoardView& v) {
         // A fresh BoardView with a full boneyard of 28 is a new deal, which is not narrated as
         // moves.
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

  // After the deal: the player holds 6-6 at place 1 and 1-2 at place 2, the computer 7, the
  // boneyard 14, and nothing is laid.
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
  // The player's set domino is one sentence, without the ends, counts and turn that follow the
  // computer's set domino below.
  EXPECT_EQ(Narrate(dealt, set), std::vector<std::string>{"You laid the set domino 6-6"});
  set = dealt;
  // The computer laying 5-5 takes it from 7 to 6 and hands over the turn, which adds the three
  // sentences of a computer's turn.
  set.computerHolds = 6;
  set.left = {1, 5};
  set.right = {1, 5};
  set.setDomino = "5-5";
  set.turn = Turn::Players;
  EXPECT_EQ(Narrate(dealt, set), (std::vector<std::string>{"Computer laid the set domino 5-5", "Ends 5 and 5",
                                                           "Computer holds 6, boneyard 14", "Your turn"}));

  // The computer's draws in the deal are counted on their own.
  BoardView dealing;
  // Before the computer's hand is dealt the boneyard holds 21; 7 leave it, and the computer then
  // holds 7.
  dealing.boneYardHolds = 21;
  BoardView drawn = dealing;
  drawn.boneYardHolds = 14;
  drawn.computerHolds = 7;
  EXPECT_EQ(Narrate(dealing, drawn), std::vector<std::string>{"The computer drew 7 dominoes, it holds 7 dominoes"});
}

TEST(Narration, EachKeyOfTheTableSaysOneShortSentence) {
  BoardView none = MidGame();
  none.hand.clear();
  BoardView both = MidGame();
  // Place 5 fits both ends, so the hand reads three dominoes and ChooseEndSentence offers both
  // ends.
  both.hand[5] = {1, 2, true, true};
  BoardView dealing = MidGame();
  // In the opening no fit is named, though 0-2 is marked as fitting the right end: "2 dominoes:
  // 0-2, 3-4".
  dealing.turn = Turn::Opening;
  dealing.left = dealing.right = {};
  dealing.computerPlayed.clear();
  const struct {
    const char* what;
    std::string said, expected;
  } cases[] = {
      {"the ends", EndsSentence(MidGame()), "Ends 1 and 2"},
      {"no ends yet", EndsSentence(dealing), "No domino laid"},
      {"the hand with what fits", HandSentence(both), "3 dominoes: 0-2 fits right, 3-4, 1-2 fits both"},
      {"the hand before the line, nothing fits", HandSentence(dealing), "2 dominoes: 0-2, 3-4"},
      {"an empty hand", HandSentence(none), "Your hand is empty"},
      {"the boneyard", BoneYardSentence(MidGame()), "Boneyard 14"},
      {"the computer, before it laid", ComputerSentence(dealing), "Computer holds 4"},
      {"Enter on a domino that fits both ends", ChooseEndSentence(both, 5),
       "1-2 fits both ends: [ lays it left, ] right"},
      {"Enter on a domino that fits neither", ChooseEndSentence(both, 3), "3-4 does not fit either end"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.said, c.expected) << c.what;
  BoardView laid = MidGame();
  // Once the computer has laid, its last domino follows a semicolon.
  laid.computerPlayed = "3-6";
  EXPECT_EQ(ComputerSentence(laid), "Computer holds 4; last laid 3-6");
}

TEST(Narration, SaysWhyAnActChangedNothing) {
  // noFit keeps only 3-4, which fits neither end 1 nor 2; dry is the same with an empty boneyard.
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
  using enum DrawOrPass;
  // The rules' answer (CanDraw, CanPass) comes with the act; the words are the narration's.
  const struct {
    const char* what;
    BoardView view;
    Act act;
    int row;
    DrawOrPass rule;
    std::string said;
  } cases[] = {
      {"a draw while a domino fits", MidGame(), Act::BoneYardSlot, 0, DominoFits, "You cannot draw: 0-2 fits"},
      {"Can't Play while a domino fits", MidGame(), Act::CantPlay, 0, DominoFits, "You cannot pass: 0-2 fits"},
      {"Can't Play while the boneyard holds dominoes", noFit, Act::CantPlay, 0, BoneYardHolds,
       "You cannot pass while the boneyard holds 14 dominoes: draw one"},
      {"Can't Play with nothing to draw is no refusal", dry, Act::CantPlay, 0, Allowed, ""},
      {"an end with nothing selected", MidGame(), Act::LeftEnd, 0, Allowed, "Select a domino of your hand first"},
      {"a wrong end", selected, Act::RightEnd, 0, Allowed, "3-4 does not fit the right end, 2"},
      {"the same domino selected again", selected, Act::HandDomino, 3, Allowed, "You selected 3-4, does not fit"},
      {"during the computer's move", waiting, Act::BoneYardSlot, 0, DominoFits, "Wait, the computer is playing"},
      {"a draw in the deal that found nothing", opening, Act::BoneYardSlot, 0, NotPlayersTurn, ""},
      {"Can't Play in the deal", opening, Act::CantPlay, 0, NotPlayersTurn, "Can't Play is for your turn in a game"},
  };
  // row is the hand place for Act::HandDomino and 0 otherwise. The Waiting case passes DominoFits
  // yet expects the wait sentence, so the turn is checked before the rule. An empty string means
  // nothing is said.
  for (const auto& c : cases) EXPECT_EQ(Refusal(c.view, c.act, c.row, c.rule), c.said) << c.what;
}

// The spoken texts since the given count.
QStringList SaidSince(const Announcer& voice, qsizetype from) { return voice.Said().mid(from); }

bool Heard(const Announcer& voice, qsizetype from, const QString& part) {
  // The texts are joined with '|' and searched as one string, so part is found inside any single
  // utterance.
  return SaidSince(voice, from).join(QLatin1Char('|')).contains(part);
}

TEST(Narration, TheWindowSpeaksThePlayersActsRefusalsAndTheComputersAnswer) {
  FrontEnd program;
  StartWithName(program, "ann");
  OpenThroughTheMenu(program, QStringLiteral(ZARVANE_MIDGAME));
  const Announcer& voice = program.Main().Reader()->Voice();
  // Several rounds of processEvents also run work that the handled events post in turn, before
  // anything is checked.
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

  // 1-4 selected with Space and laid on the left end; the computer answers.
  from = voice.Said().size();
  // Place 4 of the midgame's hand holds 1-4; Space selects it, then Return on the left end lays
  // it.
  program.Main().Keyboard()->FocusItem(PictureId::Players, 4);
  Press(Qt::Key_Space);
  settle();
  EXPECT_TRUE(Heard(voice, from, "You selected 1-4, fits the left end"));
  program.Main().Keyboard()->FocusItem(PictureId::View, kLeftEnd);
  Press(Qt::Key_Return);
  settle();
  // heard gathers everything said since the selection: the player's move and the computer's answer
  // together.
  const QString heard = SaidSince(voice, from).join(QLatin1Char('|'));
  EXPECT_TRUE(heard.contains("You laid 1-4 on the left end, now 4")) << heard.toStdString();
  // The computer's turn is one utterance, facts first, and the mouse's prompt is not in it.
  const QRegularExpression computersTurn(
      "^Computer (drew \\d+, )?(laid \\d-\\d (left|right)|cannot play)\\. Ends \\d and \\d\\. "
      "Computer holds \\d+, boneyard \\d+\\. Your turn\\.$");
  // The pattern expects Narrate's sentences joined by ". " into one text, such as "Computer drew
  // 2, laid 2-6 right. Ends 1 and 6. Computer holds 5, boneyard 12. Your turn."; filter keeps
  // whole matches, and exactly one means the turn was not split.
  EXPECT_EQ(SaidSince(voice, from).filter(computersTurn).size(), 1) << heard.toStdString();
  EXPECT_FALSE(heard.contains("Click the Left Mouse")) << heard.toStdString();
  EXPECT_FALSE(heard.contains("Thinking")) << heard.toStdString();

  // The scores on request.
  from = voice.Said().size();
  Press(Qt::Key_S);
  // S speaks the scores as exactly one text.
  ASSERT_EQ(SaidSince(voice, from).size(), 1);
  EXPECT_TRUE(SaidSince(voice, from)[0].startsWith("Mary's Score=")) << SaidSince(voice, from)[0].toStdString();
}

}  // namespace
}  // namespace zarvane::qt
