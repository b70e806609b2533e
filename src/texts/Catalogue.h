#pragma once

#include <string>
#include <string_view>

// Every text the player reads or hears, each a function named after what it
// says, with what changes in it as parameters. Each body holds one whole
// sentence as a template ("%1, Click on ..."), looked up through
// texts/Lookup.h before the parameters are filled in, so a translator sees the
// whole sentence and a translation needs no change here or at a call site.
//
// The English texts are the game's own, byte for byte, and some are spelt as
// the game has always shown them: "Domios", "mazimum", "W I N N E R", the
// missing space of "Computer'sScore=", two spaces after a comma or a full stop,
// the counts of dots. They are intended: do not correct them, the screen texts
// and the tests that pin them would change.
//
// Where the game shows one prompt spelt two or three ways, each spelling has a
// function of its own, named after where it is shown; the header says how
// they differ.
//
// Texts that are part of a file (the saved game's and the history's lines,
// the month names of a day of play) are no messages and are not here.
//
// Adding a text: a function here, in its section, named after what it says;
// its body in Catalogue.cpp as Filled(Looked("<section>", "<template>"),
// {arguments}); numbers through Number().

namespace zarvane::text {

// ---- The message line -------------------------------------------------------

// Opens every game: the start-up, a tie in the draw and a restart.
std::string WhoPlaysFirstPrompt(std::string_view name);
// The player's draw for who plays first, and the computer's.
std::string PlayersDrawScore(std::string_view name, int pips);
std::string ComputersDrawScore(int pips);
// While the computer draws for who plays first: four dots.
std::string ComputerIsThinkingAboutItsDraw(std::string_view name);
std::string ComputerHasTheHighestDomino();
std::string PlayerHasTheHighestDomino(std::string_view name);
std::string TiedReselectAnotherDomino(std::string_view name);
// The deal. The opening says "in the BoneYard", the deal after a game "from".
std::string ClickOnSevenInTheBoneYard(std::string_view name);
std::string ClickOnSevenFromTheBoneYard(std::string_view name);
// The count-down of the player's seven: "Dominos" or "Domino" by the count.
std::string ClickOnMoreDominos(std::string_view name, int left);
std::string ComputersTurnToPlay();
std::string ComputerWillSelectSeven();
std::string ComputerWillDrawSevenAfterTheGame(std::string_view name);
// The count-down of the computer's seven: "Dominos" or "Domino" by the count.
std::string ComputerWillDrawMoreDominos(int left);
std::string ClickOnTheSetDomino(std::string_view name);
std::string ComputerWillSelectTheSetDomino();
// "Click the Left Mouse on one of your ..." is shown three ways:
// after the computer's turn "Domios", no dots;
std::string ClickOnYourDominoAfterComputersTurn(std::string_view name);
// after the computer laid the set domino "Dominos..", two dots;
std::string ClickOnYourDominoAfterSetDomino(std::string_view name);
// after a saved game opened two spaces after the comma, three dots.
std::string ClickOnYourDominoAfterOpening(std::string_view name);
// "The Computer is Thinking" on its turn: two dots.
std::string ComputerIsThinkingOnItsTurn(std::string_view name);
std::string ComputerCantPlayYourTurn(std::string_view name);
std::string ClickOnTheCorrespondingDomino(std::string_view name);
std::string WrongSelectionTryAgain(std::string_view name);
std::string WrongSelection(std::string_view name);

// ---- Status panels and captions of the main window --------------------------

std::string PlayerScorePanel(std::string_view name, int score);
std::string ComputerScorePanel(int score);
// The player's move writes the computer's score without the space.
std::string ComputerScorePanelAfterPlayersMove(int score);
std::string GamesWonPanel(int games);
std::string GamesLostPanel(int games);
// The panels' texts before any name or score, which size them.
std::string PlayerScorePanelDesign();
std::string ComputerScorePanelDesign();
std::string GamesWonPanelDesign();
std::string GamesLostPanelDesign();
std::string PlayersDominosCaption(std::string_view name);

// ---- Message boxes of play --------------------------------------------------

std::string ComputerExceededTheHandLimit(std::string_view name);
std::string ComputerExceededTheHandLimitTitle();
std::string PlayerExceededTheHandLimit(std::string_view name);
std::string PlayerExceededTheHandLimitTitle();

// ---- The playing conditions' boxes ------------------------------------------

std::string NovicePlayerCondition(std::string_view name);
std::string ExpertPlayerCondition(std::string_view name);
std::string EachDrawsCondition(std::string_view name);
std::string WinnerStartsCondition();
std::string GameHistoryCondition();

// ---- The result windows -----------------------------------------------------

std::string WinnerTitle();
std::string YouLostTitle();
std::string PlayerWinsByScoreTitle(std::string_view name);
std::string YouWin();
// "With A Score of" under the player's win, "With a Score of" under the
// computer's.
std::string WithAScoreOfPlayers(int score);
std::string WithAScoreOfComputers(int score);
std::string SorryName(std::string_view name);
std::string ComputerWins();
std::string TiedWithAScoreOf(std::string_view name, int score);
std::string SorryTiesDontCount();
// What the screen reader says of each result window, with the final totals.
std::string SpokenYouWonLastDomino(int player, int computer);
std::string SpokenYouLostLastDomino(int player, int computer);
std::string SpokenYouWonBlocked(int player, int computer);
std::string SpokenYouLostBlocked(int player, int computer);
std::string SpokenTieBlocked(int player, int computer);

// ---- Saved games and the history --------------------------------------------

std::string SaveDialogTitle();
std::string OpenDialogTitle();
std::string SavedGameFileFilter();
std::string GameCouldNotBeSaved(std::string_view path, std::string_view problem);
std::string SaveThroughLinkToNothing(std::string_view path);
std::string GameCannotBeSavedAsItStands(std::string_view problem);
std::string BoneYardDrawnAwayDealtAfresh();
std::string FileCannotBeOpenedAsSavedGame(std::string_view path, std::string_view problem);
std::string HistoryTitle(std::string_view name);
std::string HistoryCannotBeRead(std::string_view path, std::string_view problem);
std::string HistoryListingHeading(std::string_view name);
std::string HistoryEarlierDaysNotShown(long long days);
std::string HistoryLinesUnreadable(long long lines);
std::string HistoryReachedTheLimit(long long mebibytes, std::string_view problem);
std::string TodaysGamesNotRecorded(std::string_view path, std::string_view problem);
std::string HistorySetAsideWithToday(std::string_view path, long long mebibytes, std::string_view aside);
std::string HistorySetAsideWithoutToday(std::string_view path, long long mebibytes, std::string_view aside);

// ---- What the screen reader says --------------------------------------------
// Spoken only, never on the screen; "side" sentences come as a left and a
// right one, each whole.

// "1 domino", "2 dominoes": a count inside a spoken sentence.
std::string SpokenDominoCount(int count);
std::string SpokenFirstDrawYouStart(std::string_view yours, std::string_view computers);
std::string SpokenFirstDrawComputerStarts(std::string_view yours, std::string_view computers);
std::string SpokenFirstDrawTie(std::string_view yours, std::string_view computers);
std::string SpokenYouLaidTheSetDomino(std::string_view domino);
std::string SpokenYouLaidOnTheLeftEnd(std::string_view domino, int open);
std::string SpokenYouLaidOnTheRightEnd(std::string_view domino, int open);
// "item" is the domino as SpokenHandItem... names it.
std::string SpokenYouDrew(std::string_view item);
std::string SpokenYouDrewAtTheEndOfYourHand(std::string_view item);
std::string SpokenYouDrewAtPlace(std::string_view item, int place, int count);
// The computer's turn in one sentence: what it drew (0: nothing), what it
// laid and whether it could not play.
enum class ComputerLaid { Nothing, SetDomino, Left, Right };
std::string SpokenComputersTurn(int drew, ComputerLaid laid, std::string_view domino, bool cannotPlay);
std::string SpokenComputerHoldsBoneYard(int computerHolds, int boneYardHolds);
std::string SpokenYourTurn();
std::string SpokenComputerDrew(int drew, int holds);
std::string SpokenYouSelected(std::string_view item);
std::string SpokenNoDominoLaid();
std::string SpokenEnds(int left, int right);
std::string SpokenYourHandIsEmpty();
// The hand: its count, then its dominoes as a list.
std::string SpokenHand(int count, std::string_view list);
std::string SpokenListSeparator();
std::string SpokenHandDominoFitsBoth(std::string_view domino);
std::string SpokenHandDominoFitsLeft(std::string_view domino);
std::string SpokenHandDominoFitsRight(std::string_view domino);
std::string SpokenBoneYard(int holds);
std::string SpokenComputerHolds(int holds);
std::string SpokenComputerHoldsLastLaid(int holds, std::string_view domino);
std::string SpokenChooseAnEnd(std::string_view domino);
std::string SpokenFitsNeitherEnd(std::string_view domino);
std::string SpokenHandItemFitsBothEnds(std::string_view domino);
std::string SpokenHandItemFitsTheLeftEnd(std::string_view domino);
std::string SpokenHandItemFitsTheRightEnd(std::string_view domino);
std::string SpokenHandItemDoesNotFit(std::string_view domino);
std::string SpokenWaitTheComputerIsPlaying();
std::string SpokenYouCannotDraw(std::string_view fitting);
std::string SpokenCantPlayIsForYourTurn();
std::string SpokenYouCannotPass(std::string_view fitting);
std::string SpokenYouCannotPassWhileTheBoneYardHolds(int holds);
std::string SpokenSelectADominoFirst();
std::string SpokenDoesNotFitTheLeftEnd(std::string_view domino, int open);
std::string SpokenDoesNotFitTheRightEnd(std::string_view domino, int open);
std::string SpokenLeftEndItem(int open, std::string_view domino);
std::string SpokenRightEndItem(int open, std::string_view domino);
std::string SpokenBoneYardSlot(int slot);
std::string SpokenBoneYardSummary(std::string_view caption, int holds);
std::string SpokenHandSummary(std::string_view caption, int holds);
std::string SpokenPlayFieldEmpty(std::string_view caption);
std::string SpokenPlayFieldEnds(std::string_view caption, std::string_view left, std::string_view right);
std::string SpokenPlayFieldCaption();
std::string SpokenNewGame();
std::string SpokenQuittingRecorded();
std::string SpokenQuitting();
std::string SpokenSavedGameOpened(int hand, int computerHolds, int boneYardHolds);
std::string SpokenNotYourTurnToLay();
std::string SpokenNothingFitsDraw();
std::string SpokenNothingFitsCantPlay();
std::string SpokenNoScoresYet();
std::string SpokenMessageLineEmpty();
std::string SpokenLink(std::string_view link);

// ---- The windows: captions, labels, menus, buttons -------------------------

std::string GameName();
std::string AboutTitle();
std::string AboutTagline();
std::string AboutLine1();
std::string AboutLine2();
std::string AboutLine3();
std::string AboutLine4();
std::string AboutDate();
std::string OkButton();
std::string OkButtonWithKey();
std::string CloseButton();
std::string PlayersSelectionCaption();
std::string ComputersSelectionCaption();
std::string PlayersDominosDesignCaption();
std::string ComputersDominosCaption();
std::string BoneYardDominosCaption();
std::string CantPlayButton();
std::string GameConditionsMenu();
std::string HelpMenu();
std::string OpenGameMenu();
std::string SaveGameMenu();
std::string RestartMenu();
std::string GameHistoryMenu();
std::string PlayingConditionsMenu();
std::string QuitMenu();
std::string ContentsMenu();
std::string AboutMenu();
std::string GameConditionsTitle();
std::string StartingTheNextGameFrame();
std::string LevelOfPlayFrame();
std::string WhatIsYourName();
std::string HelpTitle();
std::string HelpFileNotFound(std::string_view path);
std::string FaultDealtAfresh(std::string_view what);
// What FaultDealtAfresh names when the fault says nothing of itself.
std::string UnknownFault();

// ---- Why a file is no saved game --------------------------------------------
// Each follows "The file ... cannot be opened as a saved game: ", so it starts
// in lower case and ends without a full stop. They name what the file holds in
// the player's words, never by the names the file's values had in the program
// the game descends from.

// A value of the saved game, as the player knows it.
enum class SavedItem {
  Moment,
  PlayerName,
  PlayerHandPlaces,
  ComputerHandPlaces,
  LeftLineCount,
  RightLineCount,
  PlayerLaidLast,
  ComputerLaidLast,
  LeftEndAcross,
  LeftEndDown,
  RightEndAcross,
  RightEndDown,
  PlayersDraw,
  ComputersDraw,
  WinnerStarts,
  PlayerScore,
  ComputerScore,
  ComputersPlaceInHand,
  PlayerPassed,
  ComputerPassed,
  LastDrawnWhere,
  PlayerHasSeven,
  ComputerHasSeven,
  RecordHistory,
  ExpertLevel,
  PlayerHand,
  ComputerHand,
  BoneYard,
  LeftLine,
  RightLine
};
std::string SavedItemName(SavedItem item);
// The four lines of single values.
std::string SavedCountsLine();
std::string SavedEndsDrawsScoresLine();
std::string SavedTurnLine();
std::string SavedOptionsLine();
std::string SavedRow(std::string_view table, int row);
std::string SavedCell(std::string_view row, int column);
std::string SavedItemWhere(int line, int item, std::string_view name);
std::string SavedLineTooShort(int line, std::string_view what, int items);
std::string SavedShouldBeWholeNumber(std::string_view where, std::string_view held);
std::string SavedShouldBeNumber(std::string_view where, std::string_view held);
std::string SavedShouldBeTrueOrFalse(std::string_view where, std::string_view held);
std::string SavedForeignCharacters(std::string_view where);
std::string SavedOutsideRange(std::string_view where, std::string_view held, long long low, long long high);
std::string SavedNeitherDominoNorEmptied(std::string_view where, int first, int second);
std::string SavedLineRowWrongNumber(std::string_view row, int number);
std::string SavedLineRowDoesNotMatch(std::string_view row);
std::string SavedTurnWithoutSetDomino();
std::string SavedOneLineEndOnly();
std::string SavedEndsDifferentSetDomino();
std::string SavedDominoTwice(std::string_view where, std::string_view domino);
std::string SavedDominoNowhere(std::string_view domino);
std::string SavedHandRowEmptyInTheDeal(std::string_view row);
std::string SavedScoreDisagrees(std::string_view score, int value, int handTotal);
std::string SavedDrawsEqual();
std::string SavedComputerHandDuringTheDeal(int places);
std::string SavedPlayerHoldsMoreThanSeven();
std::string SavedPlayerHasSevenDisagrees(int dominoes);
std::string SavedPlayerDrewFirst();
std::string SavedComputerDrewFirst();
std::string SavedSetDominoBeforeSevens();
std::string SavedSetDominoFromThePlayerButComputerStarts();
std::string SavedPlayersHandEmpty();
std::string SavedComputersHandEmpty();
std::string SavedBoneYardTooFull(int holds, int most);
std::string SavedComputerPassedBesideBoneYard(int holds);
std::string SavedSevenBeforeTheDraw();
std::string SavedPlayerHandBeforeTheDraw(int places);
std::string SavedComputerHandBeforeTheDraw(int places);
std::string SavedInTheMiddleOfASequence();
std::string SavedBothPassed();
std::string SavedLineBeforeTheSetDomino();
std::string SavedFileEmpty();
std::string SavedTooFewLines(long long lines);
std::string SavedNoMomentOfPlay(std::string_view where, int value);
std::string SavedNoDomino(std::string_view where);
std::string SavedLineCountDisagrees(long long lines, long long expected);

// ---- What went wrong with a file or a folder --------------------------------
// Each follows a message's colon ("... cannot be read: "), so it starts in
// lower case and ends without a full stop. "error" is the system's own text.

enum class FileKind { Folder, Pipe, Socket, Device, Other };
std::string ItIsNoFile(FileKind kind);
std::string LockFileIsNoFile(std::string_view path, FileKind kind);
std::string FolderOwnedByUser(std::string_view folder, std::string_view user);
std::string FolderWritableByOthers(std::string_view folder);
std::string FolderWritableThroughItsAccessList(std::string_view folder);
std::string FolderWritableByGroup(std::string_view folder, std::string_view group);
std::string LinkOfAnotherUser(std::string_view link, std::string_view user);
std::string CurrentFolderNotFound(std::string_view error);
std::string RootFolderCannotBeExamined(std::string_view error);
std::string FolderCannotBeExamined(std::string_view folder, std::string_view error);
std::string FolderDoesNotExist(std::string_view folder);
std::string FolderCannotBeMade(std::string_view folder, std::string_view error);
std::string FolderCannotBeKeptPrivate(std::string_view folder, std::string_view error);
std::string FolderLinksGoRound(std::string_view folder);
std::string LinkCannotBeRead(std::string_view link, std::string_view error);
std::string NotAFolder(std::string_view path);
std::string ItCannotBeOpened(std::string_view error);
std::string ItIsFarTooLarge();
std::string ItCannotBeRead(std::string_view error);
std::string ItWasReplacedWhileOpening();
std::string ItsLinkCannotBeRead(std::string_view error);
std::string ItsLinksGoRound();
std::string FileMayNotBeWritten(std::string_view error);
std::string FileCannotBeExamined(std::string_view error);
std::string FileReplacedWhileSaving();
std::string NoFileCanBeMadeInItsFolder(std::string_view error);
std::string WritingFailed(std::string_view error);
std::string PermissionsNotKept(std::string_view error);
std::string NotFlushedToTheDisk(std::string_view error);
std::string NewFileNotNamed(std::string_view error);
std::string NewFileNotInPlace(std::string_view error);
std::string LockFileCannotBeExamined(std::string_view path, std::string_view error);
std::string LockFileCannotBeMade(std::string_view path, std::string_view error);
std::string LockFileOwnedByUser(std::string_view path, std::string_view user);
std::string LockFileCannotBeOpened(std::string_view path, std::string_view error);
std::string LockFileReplacedWhileOpening(std::string_view path);
std::string LockFileCannotBeKeptPrivate(std::string_view path, std::string_view error);
std::string LockFileKeepsChanging(std::string_view path);
std::string LockFileCannotBeLocked(std::string_view path, std::string_view error);
std::string AnotherCopyOfTheGame();
std::string AnotherCopyOfTheGameWithProcess(std::string_view process);
std::string SecondsSpan(long long seconds);
std::string HeldLockedWithoutSign(std::string_view holder, std::string_view span);
std::string HeldLockedFor(std::string_view holder, std::string_view span);
std::string ProgramFolderCannotBeWritten(std::string_view folder);
// Setting a full history aside.
std::string EveryNameToSetAsideIsTaken();
std::string EveryNameToSetAsideWasTaken();
std::string NotSetAsideAs(std::string_view aside, std::string_view error);
std::string NoNewHistoryWritten(std::string_view problem);
std::string NotSetAside(std::string_view error);

}  // namespace zarvane::text
