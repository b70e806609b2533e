// The catalogue's lookup and filling, and a few of the game's English texts
// pinned as the screen shows them: a text changed by mistake fails here even
// where the other tests compare with the catalogue's own functions.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <string_view>

#include "texts/Catalogue.h"
#include "texts/Lookup.h"

namespace zarvane::text {
namespace {

TEST(Filled, ReplacesEachPlaceholderWithItsArgument) {
  struct Case {
    const char* what;
    std::string_view looked;
    std::initializer_list<std::string_view> arguments;
    std::string expected;
  };
  const Case cases[] = {
      {"in order", "%1 and %2", {"a", "b"}, "a and b"},
      {"out of order, as a translation may put them", "%2 before %1", {"a", "b"}, "b before a"},
      {"one used twice", "%1%1", {"ab"}, "abab"},
      {"an argument holding a placeholder is not read again", "%1, %2", {"%2", "x"}, "%2, x"},
      {"a doubled per cent is one", "100%% %1", {"sure"}, "100% sure"},
      {"a per cent at the end stays", "50%", {}, "50%"},
      {"a placeholder with no argument gives nothing", "[%3]", {"a"}, "[]"},
      {"no placeholder", "W I N N E R", {}, "W I N N E R"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Filled(c.looked, c.arguments), c.expected);
  }
}

// A lookup that answers one template, by its section, and leaves the rest.
std::string_view Pirate(const char* context, const char* source) {
  if (std::strcmp(context, "Messages") == 0 && std::strcmp(source, "%1, Wrong Selection....") == 0) {
    return "Arr, %1, wrong domino";
  }
  return source;
}

TEST(Lookup, EveryTemplatePassesThroughTheLookupBeforeItIsFilled) {
  SetLookup(&Pirate);
  const std::string translated = WrongSelection("Mary%1");
  const std::string untouched = WrongSelectionTryAgain("Mary");
  SetLookup(nullptr);
  // The name is put in after the lookup, and never read as a placeholder.
  EXPECT_EQ(translated, "Arr, Mary%1, wrong domino");
  EXPECT_EQ(untouched, "Mary, Wrong Selection, try again......");
  EXPECT_EQ(WrongSelection("Mary"), "Mary, Wrong Selection....");
}

// A lookup that answers every spoken template with itself in brackets: a text
// glued from several templates, or with English added after the lookup, shows
// words outside one pair of brackets.
std::string InBrackets(std::string_view text) {
  std::string bracketed(1, '[');
  bracketed.append(text);
  bracketed.push_back(']');
  return bracketed;
}
std::string_view Bracketed(const char* context, const char* source) {
  static std::set<std::string> kept;
  if (std::strcmp(context, "Spoken") != 0) return source;
  return *kept.insert(InBrackets(source)).first;
}

TEST(Lookup, TheComputersTurnIsOneWholeSentenceInEveryCombination) {
  const struct {
    int drew;
    ComputerLaid laid;
    bool cannotPlay;
    const char* english;
  } cases[] = {
      {0, ComputerLaid::Nothing, true, "Computer cannot play"},
      {3, ComputerLaid::Nothing, true, "Computer drew 3, cannot play"},
      {3, ComputerLaid::Nothing, false, "Computer drew 3"},
      {0, ComputerLaid::SetDomino, false, "Computer laid the set domino 6-6"},
      {3, ComputerLaid::SetDomino, false, "Computer drew 3, laid the set domino 6-6"},
      {0, ComputerLaid::Left, false, "Computer laid 6-6 left"},
      {3, ComputerLaid::Left, false, "Computer drew 3, laid 6-6 left"},
      {0, ComputerLaid::Right, false, "Computer laid 6-6 right"},
      {3, ComputerLaid::Right, false, "Computer drew 3, laid 6-6 right"},
      // Laying and passing at once never comes; the English keeps the words it always ran
      // together.
      {0, ComputerLaid::SetDomino, true, "Computer laid the set domino 6-6cannot play"},
      {3, ComputerLaid::SetDomino, true, "Computer drew 3, laid the set domino 6-6cannot play"},
      {0, ComputerLaid::Left, true, "Computer laid 6-6 leftcannot play"},
      {3, ComputerLaid::Left, true, "Computer drew 3, laid 6-6 leftcannot play"},
      {0, ComputerLaid::Right, true, "Computer laid 6-6 rightcannot play"},
      {3, ComputerLaid::Right, true, "Computer drew 3, laid 6-6 rightcannot play"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(SpokenComputersTurn(c.drew, c.laid, "6-6", c.cannotPlay), c.english);
    SetLookup(&Bracketed);
    const std::string looked = SpokenComputersTurn(c.drew, c.laid, "6-6", c.cannotPlay);
    SetLookup(nullptr);
    EXPECT_EQ(looked, InBrackets(c.english));
  }
}

TEST(Number, WritesTheLanguagesDigitsOnceSetAndASCIIAgainAfter) {
  static const std::string kArabicIndic[10] = {"\u0660", "\u0661", "\u0662", "\u0663", "\u0664",
                                               "\u0665", "\u0666", "\u0667", "\u0668", "\u0669"};
  SetDigits(kArabicIndic);
  const std::string negative = Number(-305);
  const std::string inText = ComputersDrawScore(18);
  // A domino's name as the game keeps it, written for the screen.
  const std::string domino = WithScreenDigits("5-6");
  SetDigits(nullptr);
  EXPECT_EQ(negative, "-\u0663\u0660\u0665");
  EXPECT_EQ(inText, "Computer's Score is \u0661\u0668");
  EXPECT_EQ(domino, "\u0665-\u0666");
  EXPECT_EQ(WithScreenDigits("5-6"), "5-6");
  EXPECT_EQ(Number(-305), "-305");
  EXPECT_EQ(Number(0), "0");
}

// The English texts exactly as the screen shows them, the kept misspellings,
// spaces and dots among them.
TEST(Catalogue, KeepsTheGamesEnglishTexts) {
  const struct {
    std::string actual;
    const char* shown;
  } cases[] = {
      {ClickOnYourDominoAfterComputersTurn("Mary"), "Mary, Click the Left Mouse on one of your Domios"},
      {ClickOnYourDominoAfterSetDomino("Mary"), "Mary, Click the Left Mouse on one of your Dominos.."},
      {ClickOnYourDominoAfterOpening("Mary"), "Mary,  Click the Left Mouse on one of your Dominos..."},
      {ComputerScorePanel(12), "Computer's Score=12"},
      {ComputerScorePanelAfterPlayersMove(12), "Computer'sScore=12"},
      {WinnerTitle(), "W I N N E R"},
      {WithAScoreOfPlayers(9), "With A Score of 9"},
      {WithAScoreOfComputers(9), "With a Score of 9"},
      {ClickOnMoreDominos("Mary", 1), "Mary, Click on 1 more Domino in the BoneYard.."},
      {ClickOnMoreDominos("Mary", 6), "Mary, Click on 6 more Dominos in the BoneYard.."},
      {ComputerExceededTheHandLimit("Mary"),
       "Mary\r\rThe Computer has exceeded the mazimum of 18\rDominos and does not have one equal to either\r"
       "of the two target Dominos on the Screen.  It is now\ryour turn to Play...\r"},
      {SpokenComputersTurn(2, ComputerLaid::Left, "5-3", false), "Computer drew 2, laid 5-3 left"},
      {SpokenComputersTurn(0, ComputerLaid::Nothing, "", true), "Computer cannot play"},
      {SpokenHand(3, "1-1, 2-2 fits both, 3-3"), "3 dominoes: 1-1, 2-2 fits both, 3-3"},
      {SpokenYouCannotPassWhileTheBoneYardHolds(1), "You cannot pass while the boneyard holds 1 domino: draw one"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.shown);
}

}  // namespace
}  // namespace zarvane::text
