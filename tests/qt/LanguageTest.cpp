// The game in the player's language: which translation the desktop's languages
// choose, every window whole in every translation and in a language half as
// long again as English, and the menus' access keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Starting.h"
#include "WholeTexts.h"
#include "play/Results.h"
#include "qt/AboutWindow.h"
#include "qt/FrontEnd.h"
#include "qt/HelpWindow.h"
#include "qt/Language.h"
#include "qt/PictureArea.h"
#include "qt/PlayingConditionsWindow.h"
#include "qt/ResultWindows.h"
#include "texts/Catalogue.h"
#include "texts/Lookup.h"

namespace zarvane::qt {
namespace {

TEST(Language, TheDesktopsFirstLanguageThatTheGameHasIsChosen) {
  // ChooseTranslation goes through the wanted languages in order and returns the first one an
  // available translation serves; an empty QString means no translation, so the game stays in
  // English.
  const QStringList available{QStringLiteral("es"), QStringLiteral("pt_BR")};
  struct Case {
    const char* name;
    QStringList wanted;
    QString chosen;
  };
  // Traced: "es-MX" matches "es" by its language alone; "pt-PT" and "pt" fall to "pt_BR", the only
  // Portuguese; "en-US" ahead of "es" stops the search at English; the C locale counts as no
  // language.
  const Case cases[] = {
      {"the language alone", {QStringLiteral("es")}, QStringLiteral("es")},
      {"a country's form of it", {QStringLiteral("es-MX")}, QStringLiteral("es")},
      {"the country the game has", {QStringLiteral("pt-BR")}, QStringLiteral("pt_BR")},
      {"another country's Portuguese", {QStringLiteral("pt-PT")}, QStringLiteral("pt_BR")},
      {"Portuguese alone", {QStringLiteral("pt")}, QStringLiteral("pt_BR")},
      {"one the game lacks, then one it has", {QStringLiteral("de-DE"), QStringLiteral("es")}, QStringLiteral("es")},
      {"English first", {QStringLiteral("en-US"), QStringLiteral("es")}, QString()},
      {"none the game has", {QStringLiteral("de"), QStringLiteral("it")}, QString()},
      {"the C locale", {QStringLiteral("C")}, QString()},
      {"nothing", {}, QString()},
  };
  for (const Case& c : cases) {
    // Names the failing case, since all cases share one EXPECT.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChooseTranslation(c.wanted, available), c.chosen);
  }
}

// The languages whose translation is in the sources, as the build should have
// made them.
QStringList TranslationsInTheSources() {
  QStringList names;
  // QDir::Name sorts the files by name, so the list can be compared whole, order included, with
  // AvailableTranslations.
  for (const QString& file : QDir(QStringLiteral(ZARVANE_TRANSLATIONS))
                                 .entryList({QStringLiteral("zarvane_*.ts")}, QDir::Files, QDir::Name)) {
    // Cuts the 8 characters of "zarvane_" and the 3 of ".ts": "zarvane_pt_BR.ts" has 16, so mid(8,
    // 5) gives "pt_BR".
    names << file.mid(8, file.size() - 8 - 3);
  }
  return names;
}

TEST(Language, EveryTranslationInTheSourcesIsBuiltIn) {
  const QStringList sources = TranslationsInTheSources();
  // With no translation in the sources, the equality below would pass on two empty lists.
  EXPECT_FALSE(sources.isEmpty());
  EXPECT_EQ(AvailableTranslations(), sources);
}

// Brings English back when a test ends, whatever it set.
struct English {
  // As a destructor it runs however the test ends, a failed ASSERT included, so no later test
  // starts in another language; SetLookup(nullptr) also drops a lookup such as Lengthened.
  ~English() {
    UseLanguage(QString());
    text::SetLookup(nullptr);
  }
};

TEST(Language, ATranslationSpeaksItsLanguageAndEnglishComesBackAsItWas) {
  // The English texts are taken before any translation is used, so they can be compared with each
  // translation and with English once it is back.
  const std::string english = text::SpokenYourTurn();
  const std::string menu = text::QuitMenu();
  English restore;
  for (const QString& language : AvailableTranslations()) {
    SCOPED_TRACE(language.toStdString());
    ASSERT_TRUE(UseLanguage(language));
    EXPECT_NE(text::SpokenYourTurn(), english);
    EXPECT_NE(text::QuitMenu(), menu);
    // The application's layout direction follows the language: right to left for a language
    // written that way.
    EXPECT_EQ(QGuiApplication::layoutDirection(), QLocale(language).textDirection());
  }
  EXPECT_FALSE(UseLanguage(QStringLiteral("xx"))) << "a language the game lacks changes nothing";
  ASSERT_TRUE(UseLanguage(QString()));
  EXPECT_EQ(text::SpokenYourTurn(), english);
  EXPECT_EQ(text::QuitMenu(), menu);
  // Back in English, a number is written in plain digits with no grouping marks.
  EXPECT_EQ(text::Number(1234567890), "1234567890");
}

// A language half as long again as English: each line of a template followed by
// its own first half, with no access-key mark or placeholder repeated.
std::string_view Lengthened(const char* context, const char* source) {
  // Kept for the whole run so the returned view stays valid, since std::map never moves its
  // entries; the key is the two pointers, not the texts they point at.
  static std::map<std::pair<const char*, const char*>, std::string> kept;
  (void)context;
  // Only a pair not seen before is built; later calls return the kept text.
  auto [at, made] = kept.try_emplace({context, source});
  if (made) {
    const std::string english = source;
    std::string& longer = at->second;
    std::size_t start = 0;
    // "<=" lets the last line through even when it is empty, as after a trailing '\r' or for an
    // empty source.
    while (start <= english.size()) {
      std::size_t end = english.find('\r', start);
      if (end == std::string::npos) end = english.size();
      const std::string line = english.substr(start, end - start);
      longer += line;
      // The first half is rounded up, and '&', '%' and the digits 1 to 9 are dropped from it:
      // "&Quit" takes its first 3 characters "&Qu" and becomes "&QuitQu"; a "%1" is left out
      // whole.
      for (const char c : line.substr(0, (line.size() + 1) / 2)) {
        if (c != '&' && c != '%' && (c < '1' || c > '9')) longer += c;
      }
      // '\r' goes back only between lines, so the result has as many lines as the source.
      if (end < english.size()) longer += '\r';
      // After the last line, end equals the size, so start passes it and the loop stops.
      start = end + 1;
    }
  }
  return at->second;
}

// Each menu's access keys, by the menu's title ("" for the menu bar).
std::map<QString, std::vector<QChar>> AccessKeys(QMenuBar* bar) {
  std::map<QString, std::vector<QChar>> keys;
  const auto keyOf = [](const QString& text) -> QChar {
    // i + 1 < size ignores a '&' at the very end, which marks no key.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != u'&') continue;
      // "&&" is a literal ampersand; both characters are skipped, so "Save && &Quit" gives 'q'.
      if (text[i + 1] == u'&') {
        ++i;
        continue;
      }
      // Lowered, so 'Q' and 'q' count as the same key in the duplicate check.
      return text[i + 1].toLower();
    }
    // A null QChar marks an item with no access key.
    return {};
  };
  for (QAction* top : bar->actions()) {
    // Top-level titles gather under the empty key, each menu's items under its title as written,
    // '&' included.
    keys[QString()].push_back(keyOf(top->text()));
    if (QMenu* menu = top->menu()) {
      for (QAction* item : menu->actions()) {
        if (!item->isSeparator()) keys[top->text()].push_back(keyOf(item->text()));
      }
    }
  }
  return keys;
}

// Runs one game through the name prompt, a saved midgame, the menus, the playing conditions and
// About, five result windows and the help, checking that no text is cut under whatever language or
// lookup is in force.
void ExpectEveryWindowWhole(const std::string& language) {
  SCOPED_TRACE(language);
  FrontEnd program;
  program.Start();
  ExpectWholeTexts(program.NamePrompt(), "prompt");
  StartWithName(program, "Annabell");
  // A fatal failure inside StartWithName only leaves that helper; this return stops the rest from
  // running on a game that never started.
  if (::testing::Test::HasFatalFailure()) return;
  OpenThroughTheMenu(program, QStringLiteral(ZARVANE_MIDGAME));
  BoardWindow& main = program.Main();
  ExpectWholeTexts(&main, "main window");
  // The menu bar must be at least one line of its font tall, so a taller script is not clipped.
  EXPECT_LE(QFontMetrics(main.menuBar()->font()).height(), main.menuBar()->height());

  for (const auto& [menu, keys] : AccessKeys(main.menuBar())) {
    SCOPED_TRACE("menu " + menu.toStdString());
    std::set<QChar> seen;
    for (const QChar key : keys) {
      EXPECT_FALSE(key.isNull()) << "an item with no access key";
      // seen holds the lowered keys met so far in this menu; insert reports a repeat.
      EXPECT_TRUE(seen.insert(key).second) << "access key " << QString(key).toStdString() << " twice";
    }
  }

  Dialogs& dialogs = program.Windows();
  ExpectWholeConditionsAndAbout(dialogs);
  for (const ResultWindow kind : {ResultWindow::Winner, ResultWindow::Loser, ResultWindow::PlayerScoreWins,
                                  ResultWindow::ComputerScoreWins, ResultWindow::PlayerScoreTies}) {
    ResultDialog window(kind, &main);
    window.SetTexts(ResultTextsFor("Annabell", kind, {103, 99}));
    window.show();
    ExpectWholeTexts(&window, window.objectName().toStdString());
  }
  dialogs.ShowHelp(ZARVANE_HELP);
  ExpectWholeTexts(dialogs.Help(), "help");
  dialogs.CloseHelp();
}

TEST(Language, EveryWindowShowsEveryTextWholeInEveryLanguage) {
  English restore;
  for (const QString& language : AvailableTranslations()) {
    ASSERT_TRUE(UseLanguage(language));
    ExpectEveryWindowWhole(language.toStdString());
  }
}

TEST(Language, EveryWindowShowsEveryTextWholeInALanguageHalfAsLongAgain) {
  English restore;
  // From here every text comes from Lengthened instead of a translation.
  text::SetLookup(Lengthened);
  // Proves the lookup is in use before any window is checked.
  ASSERT_EQ(text::QuitMenu(), "&QuitQu");
  ExpectEveryWindowWhole("half as long again");
}

TEST(Language, ALanguageWrittenRightToLeftMirrorsTheWindowsButNotTheBoard) {
  FrontEnd program;
  StartWithName(program, "Ann");
  if (HasFatalFailure()) return;
  BoardWindow& main = program.Main();
  std::map<QString, QRect> board;
  // Each picture's place is recorded by name, left to right, to compare after the flip.
  for (PictureArea* area : main.findChildren<PictureArea*>()) board[area->objectName()] = area->geometry();
  ASSERT_FALSE(board.empty());

  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  // Processing events lets the change of direction reach the widgets before they are checked.
  QCoreApplication::processEvents();
  EXPECT_TRUE(main.menuBar()->isRightToLeft());
  EXPECT_TRUE(main.statusBar()->isRightToLeft());
  for (PictureArea* area : main.findChildren<PictureArea*>()) {
    SCOPED_TRACE(area->objectName().toStdString());
    EXPECT_TRUE(area->isLeftToRight()) << "a picture of the table keeps its left and right";
    EXPECT_EQ(area->geometry(), board[area->objectName()]) << "and its place on the board";
  }
  // The message line reads right to left even when its sentence starts with the player's name.
  QLabel* line = main.MessageLine();
  ASSERT_NE(line, nullptr);
  main.SetMessage(text::WrongSelection("Ann"));
  // U+200F, the right-to-left mark, leads the text so that a line opening with a Latin name still
  // reads from the right.
  EXPECT_TRUE(line->text().startsWith(QChar(0x200F)));
  EXPECT_EQ(line->text().mid(1).toStdString(), text::WrongSelection("Ann"));
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  main.SetMessage(text::WrongSelection("Ann"));
  EXPECT_EQ(line->text().toStdString(), text::WrongSelection("Ann")) << "left to right, the sentence as it is";
}

// What a window places by hand: its own children and those of its frames, each
// with its parent and its place.
struct Placed {
  QWidget* child;
  QRect place;
};
// Geometry is read when called, so calling it left to right records the design; only one level
// inside a QGroupBox is followed.
std::vector<Placed> HandPlaced(QWidget* window) {
  std::vector<Placed> placed;
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // A child that is a window of its own, such as a dialog, is not placed within this one.
    if (child->isWindow()) continue;
    placed.push_back({child, child->geometry()});
    if (qobject_cast<QGroupBox*>(child) == nullptr) continue;
    for (QWidget* inner : child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      placed.push_back({inner, inner->geometry()});
    }
  }
  return placed;
}

struct DesignedWindow {
  const char* window;
  std::vector<Placed> designed;
};

// Right to left, each child placed by hand stands mirrored within its parent.
void ExpectMirrored(const std::vector<DesignedWindow>& windows) {
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  QCoreApplication::processEvents();
  for (const auto& w : windows) {
    SCOPED_TRACE(w.window);
    for (const Placed& p : w.designed) {
      SCOPED_TRACE(p.child->objectName().toStdString());
      // Mirroring keeps y and size and reflects x within the parent's current width: a child at x
      // 10, 100 wide, in a parent 400 wide belongs at x 290.
      const int width = p.child->parentWidget()->width();
      EXPECT_EQ(p.child->geometry(),
                QRect(width - p.place.x() - p.place.width(), p.place.y(), p.place.width(), p.place.height()));
    }
  }
}

// Left to right again, each child where the design puts it.
void ExpectAsDesigned(const std::vector<DesignedWindow>& windows) {
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  QCoreApplication::processEvents();
  for (const auto& w : windows) {
    SCOPED_TRACE(w.window);
    for (const Placed& p : w.designed) {
      SCOPED_TRACE(p.child->objectName().toStdString());
      // Only the top-left is compared, so a child resized since it was recorded, like the result
      // line after SetTexts, still passes.
      EXPECT_EQ(p.child->pos(), p.place.topLeft());
    }
  }
}

TEST(Language, ALanguageWrittenRightToLeftMirrorsWhatTheDialogsPlaceByHand) {
  FrontEnd program;
  program.Start();
  ASSERT_NE(program.NamePrompt(), nullptr);
  const std::vector<DesignedWindow> prompt{{"the name prompt", HandPlaced(program.NamePrompt())}};
  // The prompt places exactly two widgets by hand: the question and the name box.
  ASSERT_EQ(prompt[0].designed.size(), 2U);
  ExpectMirrored(prompt);
  EXPECT_GT(program.NamePrompt()->findChild<QLabel*>(QStringLiteral("Question"))->x(),
            program.NamePrompt()->findChild<QWidget*>(QStringLiteral("NameBox"))->x())
      << "the question stands right of the box";
  ExpectAsDesigned(prompt);

  StartWithName(program, "Ann");
  if (HasFatalFailure()) return;
  Dialogs& dialogs = program.Windows();
  ResultDialog winner(ResultWindow::Winner, &program.Main());
  ResultDialog sorry(ResultWindow::ComputerScoreWins, &program.Main());
  // Each list is recorded left to right, before ExpectMirrored flips the direction.
  const std::vector<DesignedWindow> windows{
      {"the playing conditions", HandPlaced(&dialogs.Conditions())},
      {"About", HandPlaced(dialogs.About())},
      {"the winner's window", HandPlaced(&winner)},
      {"the computer's win by score", HandPlaced(&sorry)},
  };
  // An empty list would let the checks pass with nothing tested.
  for (const auto& w : windows) ASSERT_FALSE(w.designed.empty()) << w.window;
  QLabel* line = sorry.findChild<QLabel*>(QStringLiteral("FirstResultLine"));
  ASSERT_NE(line, nullptr);
  // The line's left edge in the design, read before mirroring.
  const int designedLeft = line->x();

  ExpectMirrored(windows);
  // A text sized to its words once mirrored starts where the design starts it, counted from the
  // right.
  sorry.SetTexts(ResultTextsFor("Ann", ResultWindow::ComputerScoreWins, {40, 12}));
  EXPECT_GT(line->width(), 0);
  // With designedLeft 20 and a window 300 wide, the line must end at x 280.
  EXPECT_EQ(line->x() + line->width(), sorry.width() - designedLeft);
  ExpectAsDesigned(windows);
}

TEST(Language, ThePlayedDominoesCaptionsWriteTheLanguagesDigits) {
  English restore;
  // Arabic writes its own digits; restore brings English back afterward.
  ASSERT_TRUE(UseLanguage(QStringLiteral("ar")));
  FrontEnd program;
  StartWithName(program, "Ann");
  if (HasFatalFailure()) return;
  BoardWindow& main = program.Main();
  main.SetPlayedCaption(PlayedPanel::Player, "5-6");
  // 5 and 6 come out as the Arabic-Indic digits U+0665 and U+0666; the dash is unchanged.
  EXPECT_EQ(main.PlayedPanelLabel(PlayedPanel::Player)->text(), QStringLiteral("\u0665-\u0666"));
  ASSERT_TRUE(UseLanguage(QString()));
  main.SetPlayedCaption(PlayedPanel::Computer, "0-3");
  EXPECT_EQ(main.PlayedPanelLabel(PlayedPanel::Computer)->text(), QStringLiteral("0-3"));
}

}  // namespace
}  // namespace zarvane::qt
