/*
 * Builds every text the game shows or speaks, one function per text. Each function hands a section
 * name and the English template to Looked and fills the template's numbered %-places through
 * Filled. The list given to Filled follows the placeholders' numbers, and numbers go through
 * Number first. A count that can be one chooses between two whole templates, never adding letters
 * to a word. Many texts in the Files and Problems sections are fragments worded to sit in the
 * %-place of another text, so callers build one sentence from several functions.
 */
#include "texts/Catalogue.h"

#include "texts/Lookup.h"

// The templates are the game's own texts, byte for byte; see Catalogue.h
// before correcting any of them.

namespace zarvane::text {

// ---- The message line -------------------------------------------------------

std::string WhoPlaysFirstPrompt(std::string_view name) {
  // The name is the only value filled. Looked is handed the template itself along with its
  // section, so a change to the wording, down to the two closing dots, changes what Looked is
  // given as well as what is shown.
  return Filled(Looked("Messages", "%1, Click on any Domino in the BoneYard to see who Plays First.."), {name});
}
std::string PlayersDrawScore(std::string_view name, int pips) {
  // The list follows the placeholders: the name goes into %1 and the pip count, turned into text
  // by Number, into %2.
  return Filled(Looked("Messages", "%1's Score is %2"), {name, Number(pips)});
}
std::string ComputersDrawScore(int pips) {
  // The computer's side has no name to fill, so its pip count takes %1 rather than %2.
  return Filled(Looked("Messages", "Computer's Score is %1"), {Number(pips)});
}
// Its wording differs from ComputerIsThinkingOnItsTurn only in having four dots where that one has
// two, so the two reach Looked as different templates.
std::string ComputerIsThinkingAboutItsDraw(std::string_view name) {
  return Filled(Looked("Messages", "%1, The Computer is Thinking...."), {name});
}
std::string ComputerHasTheHighestDomino() {
  // No placeholder: Filled gets an empty list, as every text here without a %-place does.
  return Filled(Looked("Messages", "The Computer has the Highest Domino, and will Start the Game.."), {});
}
std::string PlayerHasTheHighestDomino(std::string_view name) {
  // The player's counterpart puts the name in %1 at the start, where the computer's text names no
  // one.
  return Filled(Looked("Messages", "%1 has the Highest Domino, and will Start the Game.."), {name});
}
std::string TiedReselectAnotherDomino(std::string_view name) {
  return Filled(Looked("Messages", "%1, You Tied with the Computer, Reselect another Domino"), {name});
}
std::string ClickOnSevenInTheBoneYard(std::string_view name) {
  // This text and ClickOnSevenFromTheBoneYard differ only in "in" against "from"; as separate
  // templates, each can be worded apart in a translation.
  return Filled(Looked("Messages", "%1, Click on 7 Dominos in the BoneYard.."), {name});
}
std::string ClickOnSevenFromTheBoneYard(std::string_view name) {
  return Filled(Looked("Messages", "%1, Click on 7 Dominos from the BoneYard.."), {name});
}
std::string ClickOnMoreDominos(std::string_view name, int left) {
  // Only left equal to 1 takes the singular template; any other value, 0 and negatives included,
  // takes the plural. So left 1 gives "1 more Domino" and left 3 gives "3 more Dominos", with the
  // name in %1 both times.
  if (left == 1)
    return Filled(Looked("Messages", "%1, Click on %2 more Domino in the BoneYard.."), {name, Number(left)});
  return Filled(Looked("Messages", "%1, Click on %2 more Dominos in the BoneYard.."), {name, Number(left)});
}
std::string ComputersTurnToPlay() { return Filled(Looked("Messages", "The Computer's Turn to Play...."), {}); }
std::string ComputerWillSelectSeven() {
  return Filled(Looked("Messages", "The Computer will Select 7 Dominos from the BoneYard"), {});
}
std::string ComputerWillDrawSevenAfterTheGame(std::string_view name) {
  return Filled(Looked("Messages", "%1, The Computer will Draw 7 Dominos from the BoneYard.."), {name});
}
// The same choice as ClickOnMoreDominos, without a name: left 1 takes "Domino", and left 0 or 2
// takes "Dominos".
std::string ComputerWillDrawMoreDominos(int left) {
  if (left == 1)
    return Filled(Looked("Messages", "The Computer will Draw %1 more Domino from the BoneYard"), {Number(left)});
  return Filled(Looked("Messages", "The Computer will Draw %1 more Dominos from the BoneYard"), {Number(left)});
}
// The name fills %1; the computer's counterpart that follows has no placeholder.
std::string ClickOnTheSetDomino(std::string_view name) {
  return Filled(Looked("Messages", "%1, Click on any Domino you wish to be played as the Set Domino.."), {name});
}
std::string ComputerWillSelectTheSetDomino() {
  return Filled(Looked("Messages", "The Computer will now select a Domino to be used as the Set Domino.."), {});
}
std::string ClickOnYourDominoAfterComputersTurn(std::string_view name) {
  // "Domios": kept as the game has always shown it.
  return Filled(Looked("Messages", "%1, Click the Left Mouse on one of your Domios"), {name});
}
// This is one of three hand prompts that differ in spelling, spacing or dots. Each is its own
// template, so the function a caller picks decides which wording appears.
std::string ClickOnYourDominoAfterSetDomino(std::string_view name) {
  return Filled(Looked("Messages", "%1, Click the Left Mouse on one of your Dominos.."), {name});
}
std::string ClickOnYourDominoAfterOpening(std::string_view name) {
  // Two spaces and three dots: kept as the game has always shown it.
  return Filled(Looked("Messages", "%1,  Click the Left Mouse on one of your Dominos..."), {name});
}
std::string ComputerIsThinkingOnItsTurn(std::string_view name) {
  return Filled(Looked("Messages", "%1, The Computer is Thinking.."), {name});
}
// As in every prompt that carries the name, the name opens the text and the template supplies the
// comma after it.
std::string ComputerCantPlayYourTurn(std::string_view name) {
  return Filled(Looked("Messages", "%1, It's Your Turn, The Computer Can't Play.."), {name});
}
std::string ClickOnTheCorrespondingDomino(std::string_view name) {
  return Filled(Looked("Messages", "%1, Click on the corresponding Domino in the Play Field.."), {name});
}
std::string WrongSelectionTryAgain(std::string_view name) {
  // WrongSelectionTryAgain and WrongSelection share their opening words; the six and the four dots
  // are each part of their own template.
  return Filled(Looked("Messages", "%1, Wrong Selection, try again......"), {name});
}
std::string WrongSelection(std::string_view name) {
  return Filled(Looked("Messages", "%1, Wrong Selection...."), {name});
}

// ---- Status panels and captions of the main window --------------------------

std::string PlayerScorePanel(std::string_view name, int score) {
  // %1 takes the name and %2 the score; the panel texts have no space on either side of "=".
  return Filled(Looked("Panels", "%1's Score=%2"), {name, Number(score)});
}
// The computer's panel fills %1 only; ComputerScorePanelAfterPlayersMove is the same wording
// without the space after the apostrophe, and it is a template of its own.
std::string ComputerScorePanel(int score) { return Filled(Looked("Panels", "Computer's Score=%1"), {Number(score)}); }
std::string ComputerScorePanelAfterPlayersMove(int score) {
  // No space after "Computer's": kept as the game has always shown it.
  return Filled(Looked("Panels", "Computer'sScore=%1"), {Number(score)});
}
// Games won and lost are counts, filled through Number into %1.
std::string GamesWonPanel(int games) { return Filled(Looked("Panels", "Games Won=%1"), {Number(games)}); }
std::string GamesLostPanel(int games) { return Filled(Looked("Panels", "Games Lost=%1"), {Number(games)}); }
// The Design texts give the panel wording up to "=" with nothing filled; the player's reads
// "Player's" where PlayerScorePanel puts the name.
std::string PlayerScorePanelDesign() { return Filled(Looked("Panels", "Player's Score="), {}); }
std::string ComputerScorePanelDesign() { return Filled(Looked("Panels", "Computer's Score="), {}); }
std::string GamesWonPanelDesign() { return Filled(Looked("Panels", "Games Won="), {}); }
std::string GamesLostPanelDesign() { return Filled(Looked("Panels", "Games Lost="), {}); }
// The template adds "'s Dominos" after the name in %1.
std::string PlayersDominosCaption(std::string_view name) { return Filled(Looked("Panels", "%1's Dominos"), {name}); }

// ---- Message boxes of play --------------------------------------------------

std::string ComputerExceededTheHandLimit(std::string_view name) {
  // "mazimum": kept as the game has always shown it.
  return Filled(Looked("Boxes",
                       "%1\r\rThe Computer has exceeded the mazimum of 18\r"
                       "Dominos and does not have one equal to either\r"
                       "of the two target Dominos on the Screen.  It is now\r"
                       "your turn to Play...\r"),
                {name});
}
// The title has no placeholder. The box text before it puts the name on a line of its own and then
// an empty line, since \r ends each line.
std::string ComputerExceededTheHandLimitTitle() {
  return Filled(Looked("Boxes", "The Computer Exceeded 18 Dominos.."), {});
}
// The player's box has the same layout: the name, an empty line, then three lines of body, each
// ended by \r.
std::string PlayerExceededTheHandLimit(std::string_view name) {
  return Filled(Looked("Boxes",
                       "%1\r\rYou have exceeded the maximum of 18\r"
                       "Dominos.  It is now the Computer's\r"
                       "turn to Play...\r"),
                {name});
}
std::string PlayerExceededTheHandLimitTitle() { return Filled(Looked("Boxes", "You are only allowed 18 Dominos"), {}); }

// ---- The playing conditions' boxes ------------------------------------------

std::string NovicePlayerCondition(std::string_view name) {
  // The novice and expert texts put the name near the end, so a %-place need not open a text.
  return Filled(Looked("Conditions", "A Novice Player.  The Computer will not present much of a challenge to %1."),
                {name});
}
std::string ExpertPlayerCondition(std::string_view name) {
  return Filled(Looked("Conditions", "An Expert Player.  The Computer will provide fierce competition to %1."), {name});
}
// The two literals are joined into one by the compiler before Looked sees them, so this is one
// template with the name first.
std::string EachDrawsCondition(std::string_view name) {
  return Filled(Looked("Conditions",
                       "%1 and the Computer will each draw one Domino from the BoneYard and whoever has the Domino "
                       "with the largest value will start the next Game."),
                {name});
}
// WinnerStartsCondition and GameHistoryCondition have no name to fill.
std::string WinnerStartsCondition() {
  return Filled(Looked("Conditions", "The Winner of the Game will place the Set Domino on the Next Game."), {});
}
std::string GameHistoryCondition() {
  return Filled(Looked("Conditions",
                       "Check this Box if You want to record Today's Wins and Losses.  The Game History of the "
                       "individual Player can be viewed by a Menu selection."),
                {});
}

// ---- The result windows -----------------------------------------------------

std::string WinnerTitle() {
  // Spelt out letter by letter, as the game has always shown it.
  return Filled(Looked("Results", "W I N N E R"), {});
}
// The result titles are short and mostly without placeholders; only PlayerWinsByScoreTitle,
// SorryName and TiedWithAScoreOf carry the name.
std::string YouLostTitle() { return Filled(Looked("Results", "You Lost"), {}); }
std::string PlayerWinsByScoreTitle(std::string_view name) { return Filled(Looked("Results", "%1 ...WINS..."), {name}); }
std::string YouWin() { return Filled(Looked("Results", "You Win"), {}); }
// WithAScoreOfPlayers and WithAScoreOfComputers differ only in the capital "A"; both fill %1 with
// the score.
std::string WithAScoreOfPlayers(int score) { return Filled(Looked("Results", "With A Score of %1"), {Number(score)}); }
std::string WithAScoreOfComputers(int score) {
  return Filled(Looked("Results", "With a Score of %1"), {Number(score)});
}
std::string SorryName(std::string_view name) { return Filled(Looked("Results", "Sorry, %1"), {name}); }
std::string ComputerWins() { return Filled(Looked("Results", "The Computer Wins"), {}); }
// The name goes in %1 and the shared score in %2.
std::string TiedWithAScoreOf(std::string_view name, int score) {
  return Filled(Looked("Results", "%1, You and the Computer Tied with a Score of %2"), {name, Number(score)});
}
std::string SorryTiesDontCount() { return Filled(Looked("Results", "Sorry, Ties Don't Count"), {}); }
// Every spoken result takes the player's total for %1 and the computer's for %2, whatever the
// outcome: SpokenYouLostBlocked(14, 9) puts 14 after "you" and 9 after "the computer".
std::string SpokenYouWonLastDomino(int player, int computer) {
  return Filled(Looked("Results", "You won: you laid your last domino. Totals: you %1, the computer %2."),
                {Number(player), Number(computer)});
}
std::string SpokenYouLostLastDomino(int player, int computer) {
  return Filled(Looked("Results", "You lost: the computer laid its last domino. Totals: you %1, the computer %2."),
                {Number(player), Number(computer)});
}
std::string SpokenYouWonBlocked(int player, int computer) {
  return Filled(Looked("Results", "You won: both blocked, the lower total wins. Totals: you %1, the computer %2."),
                {Number(player), Number(computer)});
}
std::string SpokenYouLostBlocked(int player, int computer) {
  return Filled(Looked("Results", "You lost: both blocked, the lower total wins. Totals: you %1, the computer %2."),
                {Number(player), Number(computer)});
}
// The tie is spoken with both totals as well, even though its wording says they are equal.
std::string SpokenTieBlocked(int player, int computer) {
  return Filled(
      Looked("Results", "A tie: both blocked with equal totals; ties don't count. Totals: you %1, the computer %2."),
      {Number(player), Number(computer)});
}

// ---- Saved games and the history --------------------------------------------

std::string SaveDialogTitle() { return Filled(Looked("Files", "Save the Present Game"), {}); }
std::string OpenDialogTitle() { return Filled(Looked("Files", "Open the Previous Game"), {}); }
std::string SavedGameFileFilter() { return Filled(Looked("Files", "All Files (*.txt*) | *.txt"), {}); }
// problem is a Problems text, which starts in lower case and has no full stop. So
// GameCouldNotBeSaved(path, WritingFailed(error)) reads as one sentence: the path after "in", the
// problem after the colon, and the template's own full stop last.
std::string GameCouldNotBeSaved(std::string_view path, std::string_view problem) {
  return Filled(Looked("Files", "The game could not be saved in %1: %2."), {path, problem});
}
// The \r puts the statement and the question on two lines.
std::string SaveThroughLinkToNothing(std::string_view path) {
  return Filled(Looked("Files", "%1 is a link to a file that does not exist yet.\rSave the game there all the same?"),
                {path});
}
// It starts in lower case with no closing full stop, the same shape as the Problems texts, and its
// own %1 takes such a problem in turn.
std::string GameCannotBeSavedAsItStands(std::string_view problem) {
  return Filled(Looked("Files", "this game cannot be saved as it stands: %1"), {problem});
}
// Two sentences split by \r; no value is filled.
std::string BoneYardDrawnAwayDealtAfresh() {
  return Filled(Looked("Files",
                       "Ties in the draw for who plays first had taken every domino of this game from the "
                       "boneyard.\rThe dominoes are dealt afresh."),
                {});
}
// The path goes in %1 and the reason in %2, as in GameCouldNotBeSaved.
std::string FileCannotBeOpenedAsSavedGame(std::string_view path, std::string_view problem) {
  return Filled(Looked("Files", "The file %1 cannot be opened as a saved game: %2."), {path, problem});
}
std::string HistoryTitle(std::string_view name) { return Filled(Looked("Files", "%1's Game History.."), {name}); }
std::string HistoryCannotBeRead(std::string_view path, std::string_view problem) {
  return Filled(Looked("Files", "The history file %1 cannot be read: %2."), {path, problem});
}
std::string HistoryListingHeading(std::string_view name) {
  // The heading runs over three lines: the name with two spaces after its comma, an empty line,
  // then the column heads, each ended by \r.
  return Filled(Looked("Files", "%1,  Your game history is:\r\rDate of Play       Games Won        Games Lost\r"),
                {name});
}
// days is a long long. Exactly 1 takes the singular template and any other value, 0 included, the
// plural, so 5 says that 5 earlier days are not shown.
std::string HistoryEarlierDaysNotShown(long long days) {
  if (days == 1) return Filled(Looked("Files", "  (%1 earlier day is not shown)\r"), {Number(days)});
  return Filled(Looked("Files", "  (%1 earlier days are not shown)\r"), {Number(days)});
}
std::string HistoryLinesUnreadable(long long lines) {
  // The leading \r leaves an empty line before the count; only 1 is singular.
  if (lines == 1) return Filled(Looked("Files", "\r%1 line of the file could not be read.\r"), {Number(lines)});
  return Filled(Looked("Files", "\r%1 lines of the file could not be read.\r"), {Number(lines)});
}
// This fragment nests another problem in %2. TodaysGamesNotRecorded(path,
// HistoryReachedTheLimit(2, EveryNameToSetAsideIsTaken())) reads "...recorded in path: it has
// reached the limit of 2 MiB a history may hold, and every name to set it aside under is taken."
std::string HistoryReachedTheLimit(long long mebibytes, std::string_view problem) {
  return Filled(Looked("Files", "it has reached the limit of %1 MiB a history may hold, and %2"),
                {Number(mebibytes), problem});
}
std::string TodaysGamesNotRecorded(std::string_view path, std::string_view problem) {
  return Filled(Looked("Files", "Today's games could not be recorded in %1: %2."), {path, problem});
}
// Both set-aside texts fill the path, the limit in MiB and the name the history was kept under.
// They differ only in the closing clause: a new history already holds today's games, or the next
// day recorded starts one.
std::string HistorySetAsideWithToday(std::string_view path, long long mebibytes, std::string_view aside) {
  return Filled(Looked("Files",
                       "The game history %1 had reached the limit of %2 MiB a history may hold. It is kept, as it "
                       "was, in %3, and a new history holds today's games."),
                {path, Number(mebibytes), aside});
}
std::string HistorySetAsideWithoutToday(std::string_view path, long long mebibytes, std::string_view aside) {
  return Filled(Looked("Files",
                       "The game history %1 had reached the limit of %2 MiB a history may hold. It is kept, as it "
                       "was, in %3, and the next day recorded starts a new one."),
                {path, Number(mebibytes), aside});
}

// ---- What the screen reader says --------------------------------------------

std::string SpokenDominoCount(int count) {
  // Used inside other spoken texts; only 1 takes "domino", so 0 is said in the plural.
  if (count == 1) return Filled(Looked("Spoken", "%1 domino"), {Number(count)});
  return Filled(Looked("Spoken", "%1 dominoes"), {Number(count)});
}
// yours and computers come as ready-made texts, such as DominoText's "5-3", and fill %1 and %2 in
// all three outcomes; only the closing clause differs.
std::string SpokenFirstDrawYouStart(std::string_view yours, std::string_view computers) {
  return Filled(Looked("Spoken", "You drew %1, the computer %2: you start"), {yours, computers});
}
std::string SpokenFirstDrawComputerStarts(std::string_view yours, std::string_view computers) {
  return Filled(Looked("Spoken", "You drew %1, the computer %2: the computer starts"), {yours, computers});
}
std::string SpokenFirstDrawTie(std::string_view yours, std::string_view computers) {
  return Filled(Looked("Spoken", "You drew %1, the computer %2: a tie, draw again"), {yours, computers});
}
std::string SpokenYouLaidTheSetDomino(std::string_view domino) {
  return Filled(Looked("Spoken", "You laid the set domino %1"), {domino});
}
// %1 is the domino as text and %2 the end's value after the domino is laid, filled as a number.
std::string SpokenYouLaidOnTheLeftEnd(std::string_view domino, int open) {
  return Filled(Looked("Spoken", "You laid %1 on the left end, now %2"), {domino, Number(open)});
}
std::string SpokenYouLaidOnTheRightEnd(std::string_view domino, int open) {
  return Filled(Looked("Spoken", "You laid %1 on the right end, now %2"), {domino, Number(open)});
}
// item comes whole from the caller and fills %1 in all three drawing texts.
std::string SpokenYouDrew(std::string_view item) { return Filled(Looked("Spoken", "You drew %1"), {item}); }
std::string SpokenYouDrewAtTheEndOfYourHand(std::string_view item) {
  return Filled(Looked("Spoken", "You drew %1, at the end of your hand"), {item});
}
// Place and count are both numbers: place 3 of 8 fills %2 with 3 and %3 with 8.
std::string SpokenYouDrewAtPlace(std::string_view item, int place, int count) {
  return Filled(Looked("Spoken", "You drew %1, place %2 of %3"), {item, Number(place), Number(count)});
}
// The switch picks the end that was laid, and within each case drew above 0 and cannotPlay pick
// one of up to four whole sentences. drew 2, laid Left and cannotPlay false take "Computer drew
// %1, laid %2 left", with n in %1 and the domino in %2. n is made before the switch, even for the
// branches that do not use it.
std::string SpokenComputersTurn(int drew, ComputerLaid laid, std::string_view domino, bool cannotPlay) {
  const std::string n = Number(drew);
  // Each combination is one whole sentence, so that a translation can order its words freely.
  // Laying and passing in one turn never comes; its English runs the words together as it always
  // has.
  switch (laid) {
    case ComputerLaid::Nothing:
      if (drew > 0 && cannotPlay) return Filled(Looked("Spoken", "Computer drew %1, cannot play"), {n});
      if (drew > 0) return Filled(Looked("Spoken", "Computer drew %1"), {n});
      // A turn that neither drew, laid nor passed is never said.
      return Filled(Looked("Spoken", "Computer cannot play"), {});
    case ComputerLaid::SetDomino:
      if (drew > 0 && cannotPlay) {
        return Filled(Looked("Spoken", "Computer drew %1, laid the set domino %2cannot play"), {n, domino});
      }
      if (drew > 0) return Filled(Looked("Spoken", "Computer drew %1, laid the set domino %2"), {n, domino});
      if (cannotPlay) return Filled(Looked("Spoken", "Computer laid the set domino %1cannot play"), {domino});
      return Filled(Looked("Spoken", "Computer laid the set domino %1"), {domino});
    case ComputerLaid::Left:
      if (drew > 0 && cannotPlay) {
        return Filled(Looked("Spoken", "Computer drew %1, laid %2 leftcannot play"), {n, domino});
      }
      if (drew > 0) return Filled(Looked("Spoken", "Computer drew %1, laid %2 left"), {n, domino});
      if (cannotPlay) return Filled(Looked("Spoken", "Computer laid %1 leftcannot play"), {domino});
      return Filled(Looked("Spoken", "Computer laid %1 left"), {domino});
    case ComputerLaid::Right:
      if (drew > 0 && cannotPlay) {
        return Filled(Looked("Spoken", "Computer drew %1, laid %2 rightcannot play"), {n, domino});
      }
      if (drew > 0) return Filled(Looked("Spoken", "Computer drew %1, laid %2 right"), {n, domino});
      if (cannotPlay) return Filled(Looked("Spoken", "Computer laid %1 rightcannot play"), {domino});
      return Filled(Looked("Spoken", "Computer laid %1 right"), {domino});
  }
  // Reached only by a laid value outside the four named ones, since every case returns on each
  // path; such a value gets an empty text.
  return {};
}
std::string SpokenComputerHoldsBoneYard(int computerHolds, int boneYardHolds) {
  return Filled(Looked("Spoken", "Computer holds %1, boneyard %2"), {Number(computerHolds), Number(boneYardHolds)});
}
std::string SpokenYourTurn() { return Filled(Looked("Spoken", "Your turn"), {}); }
// Both numbers go through SpokenDominoCount: SpokenComputerDrew(1, 5) fills %1 with the singular
// count text for 1 and %2 with the plural one for 5.
std::string SpokenComputerDrew(int drew, int holds) {
  return Filled(Looked("Spoken", "The computer drew %1, it holds %2"),
                {SpokenDominoCount(drew), SpokenDominoCount(holds)});
}
std::string SpokenYouSelected(std::string_view item) { return Filled(Looked("Spoken", "You selected %1"), {item}); }
std::string SpokenNoDominoLaid() { return Filled(Looked("Spoken", "No domino laid"), {}); }
// The left end's value goes into %1 and the right end's into %2.
std::string SpokenEnds(int left, int right) {
  return Filled(Looked("Spoken", "Ends %1 and %2"), {Number(left), Number(right)});
}
std::string SpokenYourHandIsEmpty() { return Filled(Looked("Spoken", "Your hand is empty"), {}); }
// %1 is a whole count text from SpokenDominoCount and %2 the list as the caller built it.
std::string SpokenHand(int count, std::string_view list) {
  return Filled(Looked("Spoken", "%1: %2"), {SpokenDominoCount(count), list});
}
// The separator is looked up too, so it can be changed along with the rest of the texts.
std::string SpokenListSeparator() { return Filled(Looked("Spoken", ", "), {}); }
// The short "fits" texts have no comma after the domino and the SpokenHandItem family has one, so
// the two families are separate templates.
std::string SpokenHandDominoFitsBoth(std::string_view domino) {
  return Filled(Looked("Spoken", "%1 fits both"), {domino});
}
std::string SpokenHandDominoFitsLeft(std::string_view domino) {
  return Filled(Looked("Spoken", "%1 fits left"), {domino});
}
std::string SpokenHandDominoFitsRight(std::string_view domino) {
  return Filled(Looked("Spoken", "%1 fits right"), {domino});
}
std::string SpokenBoneYard(int holds) { return Filled(Looked("Spoken", "Boneyard %1"), {Number(holds)}); }
std::string SpokenComputerHolds(int holds) { return Filled(Looked("Spoken", "Computer holds %1"), {Number(holds)}); }
std::string SpokenComputerHoldsLastLaid(int holds, std::string_view domino) {
  return Filled(Looked("Spoken", "Computer holds %1; last laid %2"), {Number(holds), domino});
}
// The [ and ] in the template are the keys named for laying left and right; they are plain text,
// not placeholders.
std::string SpokenChooseAnEnd(std::string_view domino) {
  return Filled(Looked("Spoken", "%1 fits both ends: [ lays it left, ] right"), {domino});
}
std::string SpokenFitsNeitherEnd(std::string_view domino) {
  return Filled(Looked("Spoken", "%1 does not fit either end"), {domino});
}
std::string SpokenHandItemFitsBothEnds(std::string_view domino) {
  return Filled(Looked("Spoken", "%1, fits both ends"), {domino});
}
std::string SpokenHandItemFitsTheLeftEnd(std::string_view domino) {
  return Filled(Looked("Spoken", "%1, fits the left end"), {domino});
}
std::string SpokenHandItemFitsTheRightEnd(std::string_view domino) {
  return Filled(Looked("Spoken", "%1, fits the right end"), {domino});
}
std::string SpokenHandItemDoesNotFit(std::string_view domino) {
  return Filled(Looked("Spoken", "%1, does not fit"), {domino});
}
std::string SpokenWaitTheComputerIsPlaying() { return Filled(Looked("Spoken", "Wait, the computer is playing"), {}); }
// fitting comes whole from the caller; both refusals put it before "fits".
std::string SpokenYouCannotDraw(std::string_view fitting) {
  return Filled(Looked("Spoken", "You cannot draw: %1 fits"), {fitting});
}
std::string SpokenCantPlayIsForYourTurn() {
  return Filled(Looked("Spoken", "Can't Play is for your turn in a game"), {});
}
std::string SpokenYouCannotPass(std::string_view fitting) {
  return Filled(Looked("Spoken", "You cannot pass: %1 fits"), {fitting});
}
std::string SpokenYouCannotPassWhileTheBoneYardHolds(int holds) {
  // holds 1 puts SpokenDominoCount's singular text inside this one, and holds 3 the plural.
  return Filled(Looked("Spoken", "You cannot pass while the boneyard holds %1: draw one"), {SpokenDominoCount(holds)});
}
std::string SpokenSelectADominoFirst() { return Filled(Looked("Spoken", "Select a domino of your hand first"), {}); }
// The domino and the open value it failed to match fill %1 and %2.
std::string SpokenDoesNotFitTheLeftEnd(std::string_view domino, int open) {
  return Filled(Looked("Spoken", "%1 does not fit the left end, %2"), {domino, Number(open)});
}
std::string SpokenDoesNotFitTheRightEnd(std::string_view domino, int open) {
  return Filled(Looked("Spoken", "%1 does not fit the right end, %2"), {domino, Number(open)});
}
// The open value comes first and the domino second, matching %1 and %2 in that order.
std::string SpokenLeftEndItem(int open, std::string_view domino) {
  return Filled(Looked("Spoken", "left end %1, on %2"), {Number(open), domino});
}
std::string SpokenRightEndItem(int open, std::string_view domino) {
  return Filled(Looked("Spoken", "right end %1, on %2"), {Number(open), domino});
}
std::string SpokenBoneYardSlot(int slot) { return Filled(Looked("Spoken", "slot %1"), {Number(slot)}); }
std::string SpokenBoneYardSummary(std::string_view caption, int holds) {
  // The boneyard summary adds "left" after the count; the hand summary does not.
  return Filled(Looked("Spoken", "%1, %2 left"), {caption, SpokenDominoCount(holds)});
}
std::string SpokenHandSummary(std::string_view caption, int holds) {
  return Filled(Looked("Spoken", "%1, %2"), {caption, SpokenDominoCount(holds)});
}
std::string SpokenPlayFieldEmpty(std::string_view caption) {
  return Filled(Looked("Spoken", "%1, no domino laid"), {caption});
}
// Three texts joined by commas: the caption, then the left and the right end items, such as
// SpokenLeftEndItem and SpokenRightEndItem make.
std::string SpokenPlayFieldEnds(std::string_view caption, std::string_view left, std::string_view right) {
  return Filled(Looked("Spoken", "%1, %2, %3"), {caption, left, right});
}
std::string SpokenPlayFieldCaption() { return Filled(Looked("Spoken", "Play Field"), {}); }
std::string SpokenNewGame() { return Filled(Looked("Spoken", "New game"), {}); }
std::string SpokenQuittingRecorded() { return Filled(Looked("Spoken", "Quitting: today's games recorded"), {}); }
std::string SpokenQuitting() { return Filled(Looked("Spoken", "Quitting"), {}); }
// Each count is its own count text: hand 7, computer 5 and boneyard 14 give three plural counts in
// %1 to %3.
std::string SpokenSavedGameOpened(int hand, int computerHolds, int boneYardHolds) {
  return Filled(Looked("Spoken", "Saved game opened: you hold %1, the computer %2, the boneyard %3"),
                {SpokenDominoCount(hand), SpokenDominoCount(computerHolds), SpokenDominoCount(boneYardHolds)});
}
std::string SpokenNotYourTurnToLay() { return Filled(Looked("Spoken", "Not your turn to lay"), {}); }
std::string SpokenNothingFitsDraw() { return Filled(Looked("Spoken", "Nothing fits: draw from the boneyard"), {}); }
std::string SpokenNothingFitsCantPlay() { return Filled(Looked("Spoken", "Nothing fits: Can't Play"), {}); }
std::string SpokenNoScoresYet() { return Filled(Looked("Spoken", "No scores yet."), {}); }
std::string SpokenMessageLineEmpty() { return Filled(Looked("Spoken", "The message line is empty."), {}); }
std::string SpokenLink(std::string_view link) { return Filled(Looked("Spoken", "Link: %1"), {link}); }

// ---- The windows: captions, labels, menus, buttons -------------------------

std::string GameName() { return Filled(Looked("Windows", "Zarvane"), {}); }
std::string AboutTitle() { return Filled(Looked("Windows", "The Author of Zarvane"), {}); }
std::string AboutTagline() { return Filled(Looked("Windows", "Draw dominoes against the computer"), {}); }
std::string AboutLine1() { return Filled(Looked("Windows", "with the double-six set of 28 dominoes."), {}); }
std::string AboutLine2() { return Filled(Looked("Windows", "Match an open end, draw when nothing fits,"), {}); }
std::string AboutLine3() { return Filled(Looked("Windows", "and be first to lay down your last domino."), {}); }
std::string AboutLine4() { return Filled(Looked("Windows", "Written for everyone who likes a quiet game."), {}); }
std::string AboutDate() { return Filled(Looked("Windows", "May 11, 1996"), {}); }
std::string OkButton() { return Filled(Looked("Windows", "OK"), {}); }
// An & before a letter marks it as the access key, as in the menu and button texts that follow;
// OkButton has none.
std::string OkButtonWithKey() { return Filled(Looked("Windows", "&OK"), {}); }
std::string CloseButton() { return Filled(Looked("Windows", "&Close"), {}); }
std::string PlayersSelectionCaption() { return Filled(Looked("Windows", "Player's Selection"), {}); }
std::string ComputersSelectionCaption() { return Filled(Looked("Windows", "Computer's Selection"), {}); }
std::string PlayersDominosDesignCaption() { return Filled(Looked("Windows", "Player's Dominos"), {}); }
std::string ComputersDominosCaption() { return Filled(Looked("Windows", "Computer's Dominos"), {}); }
std::string BoneYardDominosCaption() { return Filled(Looked("Windows", "BoneYard Dominos"), {}); }
std::string CantPlayButton() { return Filled(Looked("Windows", "Can't Play"), {}); }
std::string GameConditionsMenu() { return Filled(Looked("Windows", "&Game Conditions"), {}); }
std::string HelpMenu() { return Filled(Looked("Windows", "&Help"), {}); }
std::string OpenGameMenu() { return Filled(Looked("Windows", "&Open a Previous Game"), {}); }
std::string SaveGameMenu() { return Filled(Looked("Windows", "&Save the Present Game"), {}); }
std::string RestartMenu() { return Filled(Looked("Windows", "&Restart The Game"), {}); }
std::string GameHistoryMenu() { return Filled(Looked("Windows", "Game &History"), {}); }
std::string PlayingConditionsMenu() { return Filled(Looked("Windows", "&Playing Conditions"), {}); }
std::string QuitMenu() { return Filled(Looked("Windows", "&Quit"), {}); }
std::string ContentsMenu() { return Filled(Looked("Windows", "&Contents"), {}); }
std::string AboutMenu() { return Filled(Looked("Windows", "&About Dominos"), {}); }
std::string GameConditionsTitle() { return Filled(Looked("Windows", "Game Conditions"), {}); }
std::string StartingTheNextGameFrame() { return Filled(Looked("Windows", "Starting the Next Game"), {}); }
std::string LevelOfPlayFrame() { return Filled(Looked("Windows", "Level of Play"), {}); }
std::string WhatIsYourName() { return Filled(Looked("Windows", "What is Your Name?"), {}); }
std::string HelpTitle() { return Filled(Looked("Windows", "Zarvane Help"), {}); }
// The template carries HTML markup: the path is set in bold inside one paragraph.
std::string HelpFileNotFound(std::string_view path) {
  // The path comes escaped for HTML.
  return Filled(Looked("Windows", "<p>The help file <b>%1</b> was not found next to the program.</p>"), {path});
}
// The \r splits what went wrong from the notice of the fresh deal; what fills %1.
std::string FaultDealtAfresh(std::string_view what) {
  return Filled(Looked("Windows", "Zarvane met a fault it cannot play on from: %1.\rThe game is dealt afresh."),
                {what});
}

// Worded to sit in %1 of FaultDealtAfresh: it starts in lower case and has no full stop.
std::string UnknownFault() { return Filled(Looked("Windows", "an unknown fault"), {}); }

// ---- Why a file is no saved game --------------------------------------------

std::string SavedItemName(SavedItem item) {
  // One name per saved item, each its own template in Files. The names start in lower case so that
  // they can sit inside SavedItemWhere's parentheses.
  switch (item) {
    case SavedItem::Moment: return Filled(Looked("Files", "the moment of play"), {});
    case SavedItem::PlayerName: return Filled(Looked("Files", "the player's name"), {});
    case SavedItem::PlayerHandPlaces: return Filled(Looked("Files", "the places of the player's hand"), {});
    case SavedItem::ComputerHandPlaces: return Filled(Looked("Files", "the places of the computer's hand"), {});
    case SavedItem::LeftLineCount: return Filled(Looked("Files", "the dominoes on the left of the line of play"), {});
    case SavedItem::RightLineCount: return Filled(Looked("Files", "the dominoes on the right of the line of play"), {});
    case SavedItem::PlayerLaidLast: return Filled(Looked("Files", "the domino the player laid last"), {});
    case SavedItem::ComputerLaidLast: return Filled(Looked("Files", "the domino the computer laid last"), {});
    case SavedItem::LeftEndAcross: return Filled(Looked("Files", "where the left end lies across the play field"), {});
    case SavedItem::LeftEndDown: return Filled(Looked("Files", "where the left end lies down the play field"), {});
    case SavedItem::RightEndAcross:
      return Filled(Looked("Files", "where the right end lies across the play field"), {});
    case SavedItem::RightEndDown: return Filled(Looked("Files", "where the right end lies down the play field"), {});
    case SavedItem::PlayersDraw: return Filled(Looked("Files", "the player's draw for who starts"), {});
    case SavedItem::ComputersDraw: return Filled(Looked("Files", "the computer's draw for who starts"), {});
    case SavedItem::WinnerStarts: return Filled(Looked("Files", "whether the winner starts the next game"), {});
    case SavedItem::PlayerScore: return Filled(Looked("Files", "the player's score"), {});
    case SavedItem::ComputerScore: return Filled(Looked("Files", "the computer's score"), {});
    case SavedItem::ComputersPlaceInHand: return Filled(Looked("Files", "the computer's place in its hand"), {});
    case SavedItem::PlayerPassed: return Filled(Looked("Files", "whether the player passed"), {});
    case SavedItem::ComputerPassed: return Filled(Looked("Files", "whether the computer passed"), {});
    case SavedItem::LastDrawnWhere: return Filled(Looked("Files", "where a domino was last drawn"), {});
    case SavedItem::PlayerHasSeven:
      return Filled(Looked("Files", "whether the player holds all seven of the deal"), {});
    case SavedItem::ComputerHasSeven:
      return Filled(Looked("Files", "whether the computer holds all seven of the deal"), {});
    case SavedItem::RecordHistory: return Filled(Looked("Files", "whether today's games are recorded"), {});
    case SavedItem::ExpertLevel: return Filled(Looked("Files", "whether the computer plays as an expert"), {});
    case SavedItem::PlayerHand: return Filled(Looked("Files", "the player's hand"), {});
    case SavedItem::ComputerHand: return Filled(Looked("Files", "the computer's hand"), {});
    case SavedItem::BoneYard: return Filled(Looked("Files", "the boneyard"), {});
    case SavedItem::LeftLine: return Filled(Looked("Files", "the left of the line of play"), {});
    case SavedItem::RightLine: return Filled(Looked("Files", "the right of the line of play"), {});
  }
  // Reached only by a SavedItem value outside the named ones, which gets an empty name.
  return {};
}
// These name whole lines, for the %2 of SavedLineTooShort.
std::string SavedCountsLine() { return Filled(Looked("Files", "the counts"), {}); }
std::string SavedEndsDrawsScoresLine() {
  return Filled(Looked("Files", "the ends of the line of play, the draws for who starts and the scores"), {});
}
std::string SavedTurnLine() { return Filled(Looked("Files", "the turn's flags"), {}); }
std::string SavedOptionsLine() { return Filled(Looked("Files", "the options"), {}); }
// Row and cell texts nest: SavedCell(SavedRow("the player's hand", 3), 2) gives "the player's
// hand, row 3, column 2".
std::string SavedRow(std::string_view table, int row) {
  return Filled(Looked("Files", "%1, row %2"), {table, Number(row)});
}
std::string SavedCell(std::string_view row, int column) {
  return Filled(Looked("Files", "%1, column %2"), {row, Number(column)});
}
std::string SavedItemWhere(int line, int item, std::string_view name) {
  return Filled(Looked("Files", "line %1, item %2 (%3)"), {Number(line), Number(item), name});
}
std::string SavedLineTooShort(int line, std::string_view what, int items) {
  return Filled(Looked("Files", "line %1 (%2) holds fewer than the %3 items it should"),
                {Number(line), what, Number(items)});
}
// where comes from SavedItemWhere or SavedCell, and held is the text found there, placed as it was
// read.
std::string SavedShouldBeWholeNumber(std::string_view where, std::string_view held) {
  return Filled(Looked("Files", "%1 should be a whole number but holds %2"), {where, held});
}
std::string SavedShouldBeNumber(std::string_view where, std::string_view held) {
  return Filled(Looked("Files", "%1 should be a number but holds %2"), {where, held});
}
std::string SavedShouldBeTrueOrFalse(std::string_view where, std::string_view held) {
  return Filled(Looked("Files", "%1 should be True or False but holds %2"), {where, held});
}
std::string SavedForeignCharacters(std::string_view where) {
  return Filled(Looked("Files", "%1 holds characters no text of the game has"), {where});
}
// low and high are long long and go through Number into %3 and %4, after the place and the text
// that was found there.
std::string SavedOutsideRange(std::string_view where, std::string_view held, long long low, long long high) {
  return Filled(Looked("Files", "%1 holds %2, outside %3 to %4"), {where, held, Number(low), Number(high)});
}
// first and second are the two numbers read for one place, filled into %2 and %3.
std::string SavedNeitherDominoNorEmptied(std::string_view where, int first, int second) {
  return Filled(Looked("Files", "%1: %2 and %3 are neither a domino nor an emptied place"),
                {where, Number(first), Number(second)});
}
// row is a SavedRow text, and number is the value found where the row's own number belongs.
std::string SavedLineRowWrongNumber(std::string_view row, int number) {
  return Filled(Looked("Files", "%1 holds %2 where its own number belongs"), {row, Number(number)});
}
std::string SavedLineRowDoesNotMatch(std::string_view row) {
  return Filled(Looked("Files", "%1 does not match the open end of the row before it"), {row});
}
// The consistency texts that follow mostly take no place; they describe the saved game as a whole.
std::string SavedTurnWithoutSetDomino() {
  return Filled(Looked("Files", "the game was saved in a turn of play, but no set domino has been laid"), {});
}
std::string SavedOneLineEndOnly() {
  return Filled(Looked("Files", "one side of the line of play holds dominoes and the other none"), {});
}
std::string SavedEndsDifferentSetDomino() {
  return Filled(Looked("Files", "the two sides of the line of play do not start with the same set domino"), {});
}
std::string SavedDominoTwice(std::string_view where, std::string_view domino) {
  return Filled(Looked("Files", "%1 holds %2, which is already elsewhere in the game"), {where, domino});
}
std::string SavedDominoNowhere(std::string_view domino) {
  return Filled(Looked("Files", "the domino %1 is nowhere in the game"), {domino});
}
std::string SavedHandRowEmptyInTheDeal(std::string_view row) {
  return Filled(Looked("Files", "%1 is empty in the middle of the deal"), {row});
}
// score names which score, value is its saved number and handTotal is the sum of the hand's pips,
// filled as %2 and %3.
std::string SavedScoreDisagrees(std::string_view score, int value, int handTotal) {
  return Filled(Looked("Files", "%1 is %2, but the hand's pips add up to %3"),
                {score, Number(value), Number(handTotal)});
}
std::string SavedDrawsEqual() {
  return Filled(
      Looked("Files", "both sides drew dominoes of the same value for who starts, so neither side can start the deal"),
      {});
}
// places fills %1; the 7 expected is part of the template.
std::string SavedComputerHandDuringTheDeal(int places) {
  return Filled(Looked("Files", "the computer's hand has %1 places during the deal, where it always has 7"),
                {Number(places)});
}
std::string SavedPlayerHoldsMoreThanSeven() {
  return Filled(Looked("Files", "the player holds more than 7 dominoes during the deal"), {});
}
std::string SavedPlayerHasSevenDisagrees(int dominoes) {
  return Filled(
      Looked("Files",
             "whether the player holds all seven of the deal does not agree with the %1 dominoes in the player's hand"),
      {Number(dominoes)});
}
std::string SavedPlayerDrewFirst() {
  return Filled(Looked("Files", "the player has drawn before the computer, which starts"), {});
}
std::string SavedComputerDrewFirst() {
  return Filled(Looked("Files", "the computer has drawn before the player, who starts"), {});
}
std::string SavedSetDominoBeforeSevens() {
  return Filled(Looked("Files", "the set domino is awaited before both sides hold seven"), {});
}
std::string SavedSetDominoFromThePlayerButComputerStarts() {
  return Filled(Looked("Files", "the set domino is awaited from the player, but the computer starts"), {});
}
std::string SavedPlayersHandEmpty() {
  return Filled(Looked("Files", "the player's hand is empty, so the game is over"), {});
}
std::string SavedComputersHandEmpty() {
  return Filled(Looked("Files", "the computer's hand is empty, so the game is over"), {});
}
// holds and most are both numbers: holds 15 and most 13 fill %1 and %2.
std::string SavedBoneYardTooFull(int holds, int most) {
  return Filled(Looked("Files", "the boneyard holds %1 dominoes during play, but the deal leaves at most %2 there"),
                {Number(holds), Number(most)});
}
// Singular only for holds 1; each template is a whole sentence.
std::string SavedComputerPassedBesideBoneYard(int holds) {
  if (holds == 1) {
    return Filled(Looked("Files",
                         "the game says the computer passed, but the boneyard holds %1 domino and the computer "
                         "passes only when it is empty"),
                  {Number(holds)});
  }
  return Filled(Looked("Files",
                       "the game says the computer passed, but the boneyard holds %1 dominoes and the computer passes "
                       "only when it is empty"),
                {Number(holds)});
}
std::string SavedSevenBeforeTheDraw() {
  return Filled(Looked("Files", "a side holds its seven dominoes before the draw for who plays first"), {});
}
// places fills %1, while the 0 or 1 expected is written into the template.
std::string SavedPlayerHandBeforeTheDraw(int places) {
  return Filled(
      Looked("Files", "the player's hand has %1 places before the draw for who plays first, where it has 0 or 1"),
      {Number(places)});
}
std::string SavedComputerHandBeforeTheDraw(int places) {
  return Filled(
      Looked("Files", "the computer's hand has %1 places before the draw for who plays first, where it always has 7"),
      {Number(places)});
}
std::string SavedInTheMiddleOfASequence() {
  return Filled(
      Looked("Files", "the game was saved at a moment in the middle of a sequence, where no game is ever saved"), {});
}
std::string SavedBothPassed() {
  return Filled(Looked("Files", "the game says both sides have passed, so the game is blocked and over"), {});
}
std::string SavedLineBeforeTheSetDomino() {
  return Filled(Looked("Files", "the line of play holds dominoes before the set domino has been laid"), {});
}
// These texts describe the file as a whole: empty, too short, a moment of play that does not
// exist, a place that holds no domino, or a line count that disagrees.
std::string SavedFileEmpty() { return Filled(Looked("Files", "the file is empty"), {}); }
// lines is a long long; only 1 takes the singular.
std::string SavedTooFewLines(long long lines) {
  if (lines == 1) return Filled(Looked("Files", "it holds %1 line, fewer than any saved game"), {Number(lines)});
  return Filled(Looked("Files", "it holds %1 lines, fewer than any saved game"), {Number(lines)});
}
std::string SavedNoMomentOfPlay(std::string_view where, int value) {
  return Filled(Looked("Files", "%1 holds %2, which is no moment of play"), {where, Number(value)});
}
std::string SavedNoDomino(std::string_view where) { return Filled(Looked("Files", "%1 is no domino"), {where}); }
// Both the lines held and the lines the counts call for are long long, filled through Number.
std::string SavedLineCountDisagrees(long long lines, long long expected) {
  return Filled(Looked("Files", "it holds %1 lines, but the counts in line 1 call for %2"),
                {Number(lines), Number(expected)});
}

// ---- What went wrong with a file or a folder --------------------------------

std::string ItIsNoFile(FileKind kind) {
  // Each named kind has its own text. Other breaks out of the switch to the general text, as does
  // any value outside the named kinds.
  switch (kind) {
    case FileKind::Folder: return Filled(Looked("Problems", "it is a folder, not a file"), {});
    case FileKind::Pipe: return Filled(Looked("Problems", "it is a pipe, not a file"), {});
    case FileKind::Socket: return Filled(Looked("Problems", "it is a socket, not a file"), {});
    case FileKind::Device: return Filled(Looked("Problems", "it is a device, not a file"), {});
    case FileKind::Other: break;
  }
  return Filled(Looked("Problems", "it is not a regular file"), {});
}
std::string LockFileIsNoFile(std::string_view path, FileKind kind) {
  // The same choice for a lock file, with its path in %1 of every template.
  switch (kind) {
    case FileKind::Folder: return Filled(Looked("Problems", "its lock file %1 is a folder, not a file"), {path});
    case FileKind::Pipe: return Filled(Looked("Problems", "its lock file %1 is a pipe, not a file"), {path});
    case FileKind::Socket: return Filled(Looked("Problems", "its lock file %1 is a socket, not a file"), {path});
    case FileKind::Device: return Filled(Looked("Problems", "its lock file %1 is a device, not a file"), {path});
    case FileKind::Other: break;
  }
  return Filled(Looked("Problems", "its lock file %1 is not a regular file"), {path});
}
// The folder texts take the folder's path in %1 and, where there is one, a user, group or error
// text in %2.
std::string FolderOwnedByUser(std::string_view folder, std::string_view user) {
  return Filled(Looked("Problems", "the folder %1 is owned by user %2"), {folder, user});
}
std::string FolderWritableByOthers(std::string_view folder) {
  return Filled(Looked("Problems", "the folder %1 is writable by other users"), {folder});
}
std::string FolderWritableThroughItsAccessList(std::string_view folder) {
  return Filled(Looked("Problems", "the folder %1 is writable by other users through its access control list"),
                {folder});
}
std::string FolderWritableByGroup(std::string_view folder, std::string_view group) {
  return Filled(Looked("Problems", "the folder %1 is writable by the group %2"), {folder, group});
}
std::string LinkOfAnotherUser(std::string_view link, std::string_view user) {
  return Filled(Looked("Problems", "the link %1 is owned by user %2, and links of other users are not followed"),
                {link, user});
}
// Error texts are set inside parentheses after the problem is named.
std::string CurrentFolderNotFound(std::string_view error) {
  return Filled(Looked("Problems", "the current folder cannot be found (%1)"), {error});
}
std::string RootFolderCannotBeExamined(std::string_view error) {
  return Filled(Looked("Problems", "the folder / cannot be examined (%1)"), {error});
}
std::string FolderCannotBeExamined(std::string_view folder, std::string_view error) {
  return Filled(Looked("Problems", "the folder %1 cannot be examined (%2)"), {folder, error});
}
std::string FolderDoesNotExist(std::string_view folder) {
  return Filled(Looked("Problems", "the folder %1 does not exist"), {folder});
}
std::string FolderCannotBeMade(std::string_view folder, std::string_view error) {
  return Filled(Looked("Problems", "the folder %1 cannot be made (%2)"), {folder, error});
}
std::string FolderCannotBeKeptPrivate(std::string_view folder, std::string_view error) {
  return Filled(Looked("Problems", "the folder %1 cannot be kept private (%2)"), {folder, error});
}
std::string FolderLinksGoRound(std::string_view folder) {
  return Filled(Looked("Problems", "the links on the way to the folder %1 go round in a circle"), {folder});
}
std::string LinkCannotBeRead(std::string_view link, std::string_view error) {
  return Filled(Looked("Problems", "the link %1 cannot be read (%2)"), {link, error});
}
std::string NotAFolder(std::string_view path) { return Filled(Looked("Problems", "%1 is not a folder"), {path}); }
// The "it" and "its" texts name the file only by a pronoun, so they fit after the colon of a
// message that already gave the path.
std::string ItCannotBeOpened(std::string_view error) {
  return Filled(Looked("Problems", "it cannot be opened (%1)"), {error});
}
std::string ItIsFarTooLarge() { return Filled(Looked("Problems", "it is far too large"), {}); }
std::string ItCannotBeRead(std::string_view error) {
  return Filled(Looked("Problems", "it cannot be read (%1)"), {error});
}
std::string ItWasReplacedWhileOpening() {
  return Filled(Looked("Problems", "it was replaced while it was being opened"), {});
}
std::string ItsLinkCannotBeRead(std::string_view error) {
  return Filled(Looked("Problems", "its link cannot be read (%1)"), {error});
}
std::string ItsLinksGoRound() { return Filled(Looked("Problems", "its links go round in a circle"), {}); }
std::string FileMayNotBeWritten(std::string_view error) {
  return Filled(Looked("Problems", "the file may not be written (%1)"), {error});
}
std::string FileCannotBeExamined(std::string_view error) {
  return Filled(Looked("Problems", "the file cannot be examined (%1)"), {error});
}
std::string FileReplacedWhileSaving() {
  return Filled(Looked("Problems", "the file was replaced while it was being saved"), {});
}
std::string NoFileCanBeMadeInItsFolder(std::string_view error) {
  return Filled(Looked("Problems", "no file can be made in its folder (%1)"), {error});
}
std::string WritingFailed(std::string_view error) { return Filled(Looked("Problems", "writing failed (%1)"), {error}); }
std::string PermissionsNotKept(std::string_view error) {
  return Filled(Looked("Problems", "the file's permissions could not be kept (%1)"), {error});
}
std::string NotFlushedToTheDisk(std::string_view error) {
  return Filled(Looked("Problems", "the file could not be flushed to the disk (%1)"), {error});
}
std::string NewFileNotNamed(std::string_view error) {
  return Filled(Looked("Problems", "the new file could not be named (%1)"), {error});
}
std::string NewFileNotInPlace(std::string_view error) {
  return Filled(Looked("Problems", "the new file could not take the old one's place (%1)"), {error});
}
// The lock file texts take the lock file's path first and the error or owner second.
std::string LockFileCannotBeExamined(std::string_view path, std::string_view error) {
  return Filled(Looked("Problems", "its lock file %1 cannot be examined (%2)"), {path, error});
}
std::string LockFileCannotBeMade(std::string_view path, std::string_view error) {
  return Filled(Looked("Problems", "its lock file %1 cannot be made (%2)"), {path, error});
}
std::string LockFileOwnedByUser(std::string_view path, std::string_view user) {
  return Filled(Looked("Problems", "its lock file %1 is owned by user %2"), {path, user});
}
std::string LockFileCannotBeOpened(std::string_view path, std::string_view error) {
  return Filled(Looked("Problems", "its lock file %1 cannot be opened (%2)"), {path, error});
}
std::string LockFileReplacedWhileOpening(std::string_view path) {
  return Filled(Looked("Problems", "its lock file %1 was replaced while it was being opened"), {path});
}
std::string LockFileCannotBeKeptPrivate(std::string_view path, std::string_view error) {
  return Filled(Looked("Problems", "its lock file %1 cannot be kept private (%2)"), {path, error});
}
std::string LockFileKeepsChanging(std::string_view path) {
  return Filled(Looked("Problems", "its lock file %1 keeps changing"), {path});
}
std::string LockFileCannotBeLocked(std::string_view path, std::string_view error) {
  return Filled(Looked("Problems", "its lock file %1 cannot be locked (%2)"), {path, error});
}
// Holder texts for %1 of HeldLockedWithoutSign and HeldLockedFor; the process fills the
// parentheses when one is given.
std::string AnotherCopyOfTheGame() { return Filled(Looked("Problems", "another copy of the game"), {}); }
std::string AnotherCopyOfTheGameWithProcess(std::string_view process) {
  return Filled(Looked("Problems", "another copy of the game (process %1)"), {process});
}
// A span text for %2 of the held-locked texts; 1 is singular and any other count plural.
std::string SecondsSpan(long long seconds) {
  if (seconds == 1) return Filled(Looked("Problems", "%1 second"), {Number(seconds)});
  return Filled(Looked("Problems", "%1 seconds"), {Number(seconds)});
}
// HeldLockedFor(AnotherCopyOfTheGameWithProcess("812"), SecondsSpan(1)) reads "another copy of the
// game (process 812) has held it locked for 1 second".
std::string HeldLockedWithoutSign(std::string_view holder, std::string_view span) {
  return Filled(Looked("Problems", "%1 holds it locked and has given no sign of work for %2"), {holder, span});
}
std::string HeldLockedFor(std::string_view holder, std::string_view span) {
  return Filled(Looked("Problems", "%1 has held it locked for %2"), {holder, span});
}
std::string ProgramFolderCannotBeWritten(std::string_view folder) {
  return Filled(Looked("Problems", "the folder %1 cannot be written"), {folder});
}
// The "is taken" and "was taken" texts are separate templates, differing only in tense.
std::string EveryNameToSetAsideIsTaken() {
  return Filled(Looked("Problems", "every name to set it aside under is taken"), {});
}
std::string EveryNameToSetAsideWasTaken() {
  return Filled(Looked("Problems", "every name to set it aside under was taken"), {});
}
// aside is the name the file was to be set aside under, and error the reason, in parentheses.
std::string NotSetAsideAs(std::string_view aside, std::string_view error) {
  return Filled(Looked("Problems", "it could not be set aside as %1 (%2)"), {aside, error});
}
// problem nests another problem text after the colon.
std::string NoNewHistoryWritten(std::string_view problem) {
  return Filled(Looked("Problems", "no new history could be written: %1"), {problem});
}
std::string NotSetAside(std::string_view error) {
  return Filled(Looked("Problems", "it could not be set aside (%1)"), {error});
}

}  // namespace zarvane::text
