/*
 * Checks the options dialog, result-window texts, help lookup and the about box through a
 * FakeWorld started with a name. Each condition click goes through ConditionBoxClicked on the
 * game, and the test reads back both the game options and the boxes that the fake dialog shows.
 * Help tests use HelpFilePath and HelpLanguageFolder both directly and through MenuHelpContents.
 * The language lookup gets a probe callback, so the test can record every folder it asks about.
 * The result-text test needs no world, because ResultTextsFor is a pure function of the name, the
 * window and the totals.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Driving.h"
#include "play/About.h"
#include "play/GameConditions.h"
#include "play/Help.h"
#include "play/Results.h"
#include "screen/PlayedPanels.h"

namespace zarvane {
namespace {

using testing::FakeWorld;

// The four boxes expected after a click: novice and expert form one pair, each-draws and
// winner-starts the other.
struct Boxes {
  bool novice, expert, eachDraws, winnerStarts;
};

// The options keep a single flag per pair (expertLevel, winnerStartsNext), so unchecking novice or
// each-draws leaves that flag false, and the same box shows checked again. Unchecking expert or
// winner-starts clears the flag, which checks the partner box.
TEST(GameConditions, KeepsExactlyOneBoxOfEachPairCheckedWithTheOptionAgreeing) {
  const struct {
    ConditionBox clicked;
    bool startExpert, startWinner;
    Boxes after;
  } cases[] = {
      {ConditionBox::ExpertPlayer, false, false, {false, true, true, false}},  // unchecked expert: expert
      {ConditionBox::ExpertPlayer, true, false, {true, false, true, false}},   // checked expert: novice
      {ConditionBox::NovicePlayer, true, false, {true, false, true, false}},   // unchecked novice: novice
      {ConditionBox::NovicePlayer, false, false, {true, false, true, false}},  // checked novice stays
      {ConditionBox::WinnerStarts, false, false, {true, false, false, true}},  // unchecked winner: winner
      {ConditionBox::WinnerStarts, false, true, {true, false, true, false}},   // checked winner: each draws
      {ConditionBox::EachDraws, false, true, {true, false, true, false}},      // unchecked each-draws
      {ConditionBox::EachDraws, false, false, {true, false, true, false}},     // checked each-draws stays
  };
  // A fresh world per case, so one case's clicks can't carry over into the next.
  for (const auto& c : cases) {
    FakeWorld w;
    testing::StartWithName(w);
    Game& g = w.game;
    // The starting state is reached by checking expert and/or winner-starts, since both flags
    // start false.
    if (c.startExpert) ConditionBoxClicked(g, ConditionBox::ExpertPlayer, true);
    if (c.startWinner) ConditionBoxClicked(g, ConditionBox::WinnerStarts, true);

    // The click's new state is the negation of what the dialog shows now, just as a real click
    // toggles the box.
    const ConditionBoxes before = w.dialogs.ShownBoxes();
    const bool box = c.clicked == ConditionBox::ExpertPlayer   ? before.expertPlayer
                     : c.clicked == ConditionBox::NovicePlayer ? before.novicePlayer
                     : c.clicked == ConditionBox::WinnerStarts ? before.winnerStarts
                                                               : before.eachDraws;
    ConditionBoxClicked(g, c.clicked, !box);  // a click flips the box

    // Identifies the failing case by the enum value of the clicked box.
    const std::string what = "case clicking box " + std::to_string(static_cast<int>(c.clicked));
    EXPECT_EQ(g.options.expertLevel, c.after.expert) << what;
    EXPECT_EQ(g.options.winnerStartsNext, c.after.winnerStarts) << what;
    // The dialog on the screen shows the boxes the conditions give.
    const ConditionBoxes shown = w.dialogs.ShownBoxes();
    // The shown boxes must equal those derived from the options, so the dialog and the game can't
    // disagree.
    EXPECT_EQ(shown, ConditionBoxesOf(g.options)) << what;
    EXPECT_EQ(shown.novicePlayer, c.after.novice) << what;
    EXPECT_EQ(shown.expertPlayer, c.after.expert) << what;
    EXPECT_EQ(shown.eachDraws, c.after.eachDraws) << what;
    EXPECT_EQ(shown.winnerStarts, c.after.winnerStarts) << what;
  }
}

// The history box maps straight onto keepHistory in both directions, with no pairing.
TEST(GameConditions, HistoryBoxAndRecordingAlwaysAgree) {
  FakeWorld w;
  testing::StartWithName(w);
  ConditionBoxClicked(w.game, ConditionBox::GameHistory, true);
  EXPECT_TRUE(w.game.options.keepHistory);
  ConditionBoxClicked(w.game, ConditionBox::GameHistory, false);
  EXPECT_FALSE(w.game.options.keepHistory);
}

// Starts mid-turn with a pass and a played domino recorded, so the reset after the dialog is
// observable.
TEST(GameConditions, ShowsCaptionsWithTheCurrentNameAndResetsTheWindowAfterwards) {
  FakeWorld w;
  testing::StartWithName(w, "ann");
  Game& g = w.game;
  g.position.phase = kPlayersTurn;
  g.position.playerPassed = true;
  SetPlayerPlayed(g, "1-2");
  g.session.playerName = "Zed";  // as after opening a game saved under another name
  std::string shownCaption;
  // Captions are read while the dialog is open, because that is when the player sees them.
  w.dialogs.whileConditionsShown = [&] { shownCaption = w.dialogs.captions[ConditionBox::NovicePlayer]; };
  MenuGameConditions(g);
  EXPECT_EQ(w.dialogs.conditionsShown, 1);
  // The caption uses the session name ("Zed"), not the one given at start.
  EXPECT_EQ(shownCaption, "A Novice Player.  The Computer will not present much of a challenge to Zed.");
  EXPECT_EQ(w.dialogs.captions[ConditionBox::EachDraws],
            "Zed and the Computer will each draw one Domino from the BoneYard and whoever has the Domino with the "
            "largest value will start the next Game.");
  // After the dialog, the pass flag and the player's played domino are cleared and the prompt goes
  // back to the draw for who starts.
  EXPECT_FALSE(g.position.playerPassed);
  EXPECT_EQ(w.main.playerPlayed, "");
  EXPECT_EQ(w.main.message, "Zed, Click on any Domino in the BoneYard to see who Plays First..");
}

// Totals are player 0 and computer 11. The score lines must match exactly, including "A" in the
// win line and "a" in the loss line.
TEST(ResultTexts, CaptionsAndScoresAsEachWindowShowsThem) {
  const std::string s = "Mary";
  FinalTotals totals{0, 11};
  EXPECT_EQ(ResultTextsFor(s, ResultWindow::Winner, totals).caption, "W I N N E R");
  EXPECT_EQ(ResultTextsFor(s, ResultWindow::Loser, totals).caption, "You Lost");
  const ResultTexts wins = ResultTextsFor(s, ResultWindow::PlayerScoreWins, totals);
  EXPECT_EQ(wins.caption, "Mary ...WINS...");
  EXPECT_EQ(wins.line1, "You Win");
  EXPECT_EQ(wins.line2, "With A Score of 0");
  const ResultTexts loses = ResultTextsFor(s, ResultWindow::ComputerScoreWins, totals);
  EXPECT_EQ(loses.caption, "Sorry, Mary");
  EXPECT_EQ(loses.line1, "The Computer Wins");
  EXPECT_EQ(loses.line2, "With a Score of 11");
  // For the tie window the player's score is raised to 9, and the caption quotes it.
  totals.player = 9;
  const ResultTexts tie = ResultTextsFor(s, ResultWindow::PlayerScoreTies, totals);
  EXPECT_EQ(tie.caption, "Mary, You and the Computer Tied with a Score of 9");
  EXPECT_EQ(tie.line1, "Sorry, Ties Don't Count");
}

// A slash is added between folder and file only when the folder lacks one: "/" gives
// "/DOMINOS.HLP". A trailing space is kept as part of the folder.
TEST(Help, FindsTheDocumentInTheProgramsFolder) {
  EXPECT_EQ(HelpFilePath("/usr/share/zarvane"), "/usr/share/zarvane/DOMINOS.HLP");
  EXPECT_EQ(HelpFilePath("/"), "/DOMINOS.HLP");
  EXPECT_EQ(HelpFilePath("/opt/z/"), "/opt/z/DOMINOS.HLP");
  EXPECT_EQ(HelpFilePath("/opt/z/ "), "/opt/z/ DOMINOS.HLP");

  FakeWorld w;
  w.system.programFolder = "/games/zarvane";
  testing::StartWithName(w);
  MenuHelpContents(w.game);
  ASSERT_EQ(w.dialogs.helpShown.size(), 1u);
  EXPECT_EQ(w.dialogs.helpShown[0], "/games/zarvane/DOMINOS.HLP");
  // Unloading the main window closes the help it opened, once.
  MainWindowUnloads(w.game);
  EXPECT_EQ(w.dialogs.helpClosed, 1);
}

// The copies the game ships: es, pt_BR, fr, ar.
bool ShippedCopy(const std::string& folder) {
  // Stands in as the existence check passed to HelpLanguageFolder, so no files are needed.
  return folder == "es" || folder == "pt_BR" || folder == "fr" || folder == "ar";
}

// Tags match case-insensitively ("FR-fr" gives "fr"), drop region or encoding unless a copy exists
// for it ("pt_BR.UTF-8" gives "pt_BR"), and fall through to the next language when none matches.
// An empty result means the English document.
TEST(Help, ChoosesTheCopyOfTheFirstDesktopLanguageThatHasOne) {
  struct Case {
    std::vector<std::string> languages;
    std::string folder;
  };
  const Case cases[] = {
      {{"es-MX"}, "es"},
      {{"pt-BR"}, "pt_BR"},
      // Only Brazil's Portuguese is shipped: Portugal's gets English, as the game's texts do.
      {{"pt-PT"}, ""},
      {{"pt"}, ""},
      {{"fr-CA"}, "fr"},
      {{"ar-EG"}, "ar"},
      {{"de"}, ""},
      {{"C"}, ""},
      {{}, ""},
      // Qt's own spellings and what LANGUAGE may hold.
      {{"pt_BR.UTF-8"}, "pt_BR"},
      {{"es-419"}, "es"},
      {{"FR-fr"}, "fr"},
      {{"sr-Latn-RS", "ar"}, "ar"},
      // The first language with a copy wins; English first keeps the English document.
      {{"de-DE", "fr-FR", "es"}, "fr"},
      {{"en-GB", "es"}, ""},
      {{"pt-PT", "pt-BR"}, "pt_BR"},
      // No tag, no folder: nothing outside the help's own folders is ever asked for.
      {{"../..", "es/../ar", "", "e", "-"}, ""},
  };
  for (const Case& c : cases) {
    std::string said;
    // The language list, joined with spaces, labels each case's failures.
    for (const std::string& l : c.languages) said += l + " ";
    SCOPED_TRACE(said);
    std::vector<std::string> asked;
    const std::string folder = HelpLanguageFolder(c.languages, [&asked](const std::string& f) {
      asked.push_back(f);
      return ShippedCopy(f);
    });
    EXPECT_EQ(folder, c.folder);
    // No folder asked about may contain '.' or '/', so tags such as "../.." or "es/../ar" never
    // become paths.
    for (const std::string& f : asked) EXPECT_EQ(f.find_first_of("./"), std::string::npos) << f;
  }
}

// The copy's folder goes between the program folder and the file name.
TEST(Help, OpensTheCopyThatIsThereAndTheEnglishOneOtherwise) {
  EXPECT_EQ(HelpFilePath("/usr/share/zarvane", "pt_BR"), "/usr/share/zarvane/pt_BR/DOMINOS.HLP");
  EXPECT_EQ(HelpFilePath("/opt/z/", "ar"), "/opt/z/ar/DOMINOS.HLP");

  // The process id in the name keeps parallel runs from sharing a folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zarvane-help-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "es");
  // Only "es" gets a real file. "ar" has no folder at all, and both "fr" and "ar" fall back to the
  // English file in the program folder.
  std::ofstream(folder / "es" / "DOMINOS.HLP") << "<html></html>";
  // A folder of the language's name without its copy is no copy.
  std::filesystem::create_directories(folder / "fr");
  struct Case {
    std::vector<std::string> languages;
    std::string shown;
  };
  const Case cases[] = {
      {{"es-MX"}, "es/DOMINOS.HLP"},
      {{"fr-CA"}, "DOMINOS.HLP"},
      {{"fr", "es"}, "es/DOMINOS.HLP"},
      {{"ar-EG"}, "DOMINOS.HLP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languages.front());
    FakeWorld w;
    w.system.programFolder = folder.string();
    w.system.languages = c.languages;
    testing::StartWithName(w);
    MenuHelpContents(w.game);
    ASSERT_EQ(w.dialogs.helpShown.size(), 1u);
    // The shown path is the program folder joined with either the language copy or the bare file
    // name.
    EXPECT_EQ(w.dialogs.helpShown[0], (folder / c.shown).string());
  }
  std::filesystem::remove_all(folder);
}

// The hand caption capitalises the name given at start and ignores the session name set after it;
// one About display marks it closed.
TEST(AboutBox, ClosingItOnceKeepsTheHandCaptionFromThenOn) {
  FakeWorld w;
  testing::StartWithName(w, "bob");
  w.game.session.playerName = "Other";
  MenuAbout(w.game);
  EXPECT_EQ(w.dialogs.aboutShown, 1);
  EXPECT_TRUE(w.game.session.aboutClosed);
  EXPECT_EQ(w.main.labels[LabelId::Player].caption, "Bob's Dominos");
}

}  // namespace
}  // namespace zarvane
