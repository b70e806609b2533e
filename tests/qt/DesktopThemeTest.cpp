// The game on the player's own desktop: under a light and a dark theme, and
// with a large desktop font.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Starting.h"
#include "WhenModalShown.h"
#include "WholeTexts.h"
#include "qt/AboutWindow.h"
#include "qt/FrontEnd.h"
#include "qt/HelpWindow.h"
#include "qt/PlayingConditionsWindow.h"
#include "qt/ResultWindows.h"
#include "qt/Twips.h"

namespace zarvane::qt {
namespace {

// A dark theme as qt6ct's darker scheme and the dark desktops make it: light
// text on near-black.
QPalette DarkPalette() {
  QPalette p;
  const std::pair<QPalette::ColorRole, QColor> roles[] = {
      {QPalette::Window, QColor(0x35, 0x35, 0x35)},
      {QPalette::WindowText, QColor(0xee, 0xee, 0xee)},
      {QPalette::Base, QColor(0x2a, 0x2a, 0x2a)},
      {QPalette::AlternateBase, QColor(0x42, 0x42, 0x42)},
      {QPalette::Text, QColor(0xee, 0xee, 0xee)},
      {QPalette::Button, QColor(0x35, 0x35, 0x35)},
      {QPalette::ButtonText, QColor(0xee, 0xee, 0xee)},
      {QPalette::BrightText, Qt::red},
      {QPalette::Light, QColor(0x50, 0x50, 0x50)},
      {QPalette::Midlight, QColor(0x42, 0x42, 0x42)},
      {QPalette::Dark, QColor(0x1e, 0x1e, 0x1e)},
      {QPalette::Mid, QColor(0x28, 0x28, 0x28)},
      {QPalette::Shadow, Qt::black},
      {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
      {QPalette::HighlightedText, Qt::white},
      {QPalette::Link, QColor(0x6a, 0xb0, 0xf0)},
      {QPalette::LinkVisited, QColor(0xb0, 0x90, 0xf0)},
      {QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20)},
      {QPalette::ToolTipText, QColor(0xee, 0xee, 0xee)},
      {QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90)},
  };
  for (const auto& [role, colour] : roles) p.setColor(role, colour);
  return p;
}

// A light theme that is not the design's: the common light desktops.
QPalette LightPalette() {
  QPalette p(QColor(0xef, 0xef, 0xef));
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
  return p;
}

// The theme the test's windows are made under, and back afterwards.
class Theme {
 public:
  explicit Theme(const QPalette& palette) : before_(QApplication::palette()) { QApplication::setPalette(palette); }
  ~Theme() { QApplication::setPalette(before_); }
  Theme(const Theme&) = delete;
  Theme& operator=(const Theme&) = delete;

 private:
  QPalette before_;
};

// The contrast of two colours as the accessibility guidelines measure it.
double Luminance(const QColor& c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
  const double x = Luminance(a) + 0.05, y = Luminance(b) + 0.05;
  return x > y ? x / y : y / x;
}

// What a widget's text is drawn on: its own background where it paints one,
// else the nearest one behind it; a picture area's is its drawing's.
QColor BackgroundBehind(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (const auto* area = qobject_cast<const PictureArea*>(w)) return ToQColor(area->BackColour());
    if (qobject_cast<const QAbstractButton*>(w) != nullptr && qobject_cast<const QCheckBox*>(w) == nullptr) {
      return w->palette().color(QPalette::Button);
    }
    if (qobject_cast<const QLineEdit*>(w) != nullptr) return w->palette().color(QPalette::Base);
    if (w->autoFillBackground() || w->isWindow()) return w->palette().color(w->backgroundRole());
  }
  return {};
}

QColor TextColour(const QWidget* widget) {
  if (qobject_cast<const QAbstractButton*>(widget) != nullptr && qobject_cast<const QCheckBox*>(widget) == nullptr) {
    return widget->palette().color(QPalette::ButtonText);
  }
  if (qobject_cast<const QLineEdit*>(widget) != nullptr) return widget->palette().color(QPalette::Text);
  return widget->palette().color(widget->foregroundRole());
}

// Every text of a window with its colour and what it stands on, by where it
// is in the window.
struct Pair {
  QColor text, background;
  bool operator==(const Pair& other) const { return text == other.text && background == other.background; }
};

std::map<std::string, Pair> ColourPairs(QWidget* window) {
  std::map<std::string, Pair> pairs;
  const QList<QWidget*> children = window->findChildren<QWidget*>();
  std::vector<QWidget*> widgets{window};
  widgets.insert(widgets.end(), children.begin(), children.end());
  int unnamed = 0;
  for (QWidget* w : widgets) {
    // Greyed out is meant to stand back: the guidelines ask no contrast of it.
    if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled()) continue;
    const bool textual = qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr ||
                         qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QGroupBox*>(w) != nullptr;
    if (!textual) continue;
    std::string name = w->objectName().toStdString();
    if (name.empty()) name = std::string(w->metaObject()->className()) + "#" + std::to_string(unnamed++);
    pairs[name] = {TextColour(w), BackgroundBehind(w)};
  }
  return pairs;
}

std::string Describe(const Pair& pair) {
  return pair.text.name().toStdString() + " on " + pair.background.name().toStdString();
}

// One window of the game as a test sees it.
struct Shown {
  std::string name;
  QWidget* window;
  bool designs;  // drawn from the game's design, else the toolkit's own
};

// The game's windows under one theme: the prompt, the main window with a game
// under way, the playing conditions, About, Help and every result window.
class GameOnTheDesktop {
 public:
  GameOnTheDesktop() {
    QApplication::setCursorFlashTime(0);  // a caret that does not blink draws the same every time
    program_.Start();
    NamePromptWindow* prompt = program_.NamePrompt();
    prompt_ = std::make_unique<QImage>(Grab(prompt));
    promptPairs_ = ColourPairs(prompt);
    StartWithNameInto("Ann");
  }

  void StartWithNameInto(const char* name) {
    QLineEdit* box = program_.NamePrompt()->NameBox();
    for (const char* c = name; *c; ++c) QTest::keyClick(box, *c);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  static QImage Grab(QWidget* window) {
    window->repaint();
    return window->grab().toImage();
  }

  FrontEnd& Program() { return program_; }
  const QImage& PromptPicture() const { return *prompt_; }
  const std::map<std::string, Pair>& PromptPairs() const { return promptPairs_; }

  // Shows each window over the main window in turn and hands it over.
  void EachWindow(const std::function<void(const Shown&)>& look) {
    BoardWindow& main = program_.Main();
    main.StatusPanelLabel(5)->setText(QStringLiteral("12:00"));  // the clock, the same in every picture
    look({"main window", &main, true});

    Dialogs& dialogs = program_.Windows();
    PlayingConditionsWindow& conditions = dialogs.Conditions();
    conditions.show();
    look({"playing conditions", &conditions, true});
    conditions.hide();

    dialogs.About()->show();
    look({"About", dialogs.About(), true});
    dialogs.About()->hide();

    const std::pair<ResultWindow, ResultTexts> results[] = {
        {ResultWindow::Winner, {"W I N N E R", "", ""}},
        {ResultWindow::Loser, {"You Lost", "", ""}},
        {ResultWindow::PlayerScoreWins, {"Ann ...WINS...", "You Win", "With A Score of 13"}},
        {ResultWindow::ComputerScoreWins, {"Sorry, Ann", "The Computer Wins", "With a Score of 12"}},
        {ResultWindow::PlayerScoreTies,
         {"Ann, You and the Computer Tied with a Score of 9", "Sorry, Ties Don't Count", ""}},
    };
    for (const auto& [kind, texts] : results) {
      ResultDialog window(kind, &main);
      window.SetTexts(texts);
      window.show();
      look({window.objectName().toStdString(), &window, true});
    }
  }

 private:
  FrontEnd program_;
  std::unique_ptr<QImage> prompt_;
  std::map<std::string, Pair> promptPairs_;
};

// What each window looked like under one theme.
struct Looks {
  std::map<std::string, QImage> pictures;
  std::map<std::string, std::map<std::string, Pair>> pairs;
};

Looks LooksUnder(const QPalette& palette) {
  Theme theme(palette);
  GameOnTheDesktop game;
  Looks looks;
  looks.pictures["prompt"] = game.PromptPicture();
  looks.pairs["prompt"] = game.PromptPairs();
  if (::testing::Test::HasFatalFailure()) return looks;
  OpenThroughTheMenu(game.Program(), QStringLiteral(ZARVANE_MIDGAME));
  game.EachWindow([&](const Shown& shown) {
    looks.pictures[shown.name] = GameOnTheDesktop::Grab(shown.window);
    looks.pairs[shown.name] = ColourPairs(shown.window);
  });
  return looks;
}

TEST(DesktopTheme, TheGamesWindowsShowTheSameColoursUnderALightAndADarkTheme) {
  const Looks light = LooksUnder(LightPalette());
  const Looks dark = LooksUnder(DarkPalette());
  ASSERT_FALSE(light.pictures.empty());
  for (const auto& [window, pairs] : light.pairs) {
    SCOPED_TRACE(window);
    ASSERT_EQ(dark.pairs.count(window), 1u);
    const auto& darkPairs = dark.pairs.at(window);
    EXPECT_FALSE(pairs.empty());
    for (const auto& [text, pair] : pairs) {
      ASSERT_EQ(darkPairs.count(text), 1u) << text;
      EXPECT_EQ(Describe(pair), Describe(darkPairs.at(text))) << text;
    }
    // Not only the texts: every pixel, frames, bevels and pictures too.
    const QImage& a = light.pictures.at(window);
    const QImage& b = dark.pictures.at(window);
    ASSERT_EQ(a.size(), b.size());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
      }
    }
    EXPECT_EQ(differing, 0) << "first at (" << first.x() << ", " << first.y()
                            << "): " << QColor(a.pixel(first)).name().toStdString() << " under the light theme, "
                            << QColor(b.pixel(first)).name().toStdString() << " under the dark one";
  }
}

// The toolkit's own windows follow the theme, readably.
void ExpectReadable(QWidget* window, const std::string& what) {
  SCOPED_TRACE(what);
  const auto pairs = ColourPairs(window);
  EXPECT_FALSE(pairs.empty());
  for (const auto& [text, pair] : pairs) {
    EXPECT_GE(Contrast(pair.text, pair.background), 4.5) << text << ": " << Describe(pair);
  }
}

// Every run of the help document against what it stands on.
void ExpectHelpReadable(HelpWindow* help) {
  const QColor page = help->palette().color(QPalette::Base);
  const QColor text = help->palette().color(QPalette::Text);
  int runs = 0;
  for (QTextBlock block = help->document()->begin(); block.isValid(); block = block.next()) {
    const QBrush blockBackground = block.blockFormat().background();
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextCharFormat format = fragment.fragment().charFormat();
      if (fragment.fragment().text().trimmed().isEmpty()) continue;
      const QColor ink = format.foreground().style() != Qt::NoBrush ? format.foreground().color() : text;
      QColor behind = page;
      if (blockBackground.style() != Qt::NoBrush) behind = blockBackground.color();
      if (format.background().style() != Qt::NoBrush) behind = format.background().color();
      ++runs;
      EXPECT_GE(Contrast(ink, behind), 4.5) << fragment.fragment().text().left(40).toStdString() << ": "
                                            << ink.name().toStdString() << " on " << behind.name().toStdString();
    }
  }
  EXPECT_GT(runs, 20) << "the help document was read";
}

TEST(DesktopTheme, TheToolkitsWindowsAndHelpAreReadableUnderBothThemes) {
  for (const auto& [name, palette] : {std::pair{"light", LightPalette()}, std::pair{"dark", DarkPalette()}}) {
    SCOPED_TRACE(name);
    Theme theme(palette);
    FrontEnd program;
    StartWithName(program, "Ann");
    if (HasFatalFailure()) return;

    // A message box and a question box.
    bool seen = false;
    WhenModalShown([&](QWidget* box) {
      ExpectReadable(box, "message box");
      seen = true;
      static_cast<QDialog*>(box)->accept();
    });
    bool closed = false;
    ASSERT_TRUE(program.Windows().ShowMessage("The file is not a saved game.", "Zarvane", 0, [&] { closed = true; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 10000)) << "the message box never closed";
    EXPECT_TRUE(seen);

    // The file dialog.
    seen = false;
    WhenModalShown([&](QWidget* dialog) {
      ExpectReadable(dialog, "file dialog");
      seen = true;
      static_cast<QDialog*>(dialog)->reject();
    });
    program.Main().Menu(MenuId::OpenGame)->trigger();
    EXPECT_TRUE(seen);

    // The menus that drop from the menu bar.
    for (QAction* top : program.Main().menuBar()->actions()) {
      QMenu* menu = top->menu();
      ASSERT_NE(menu, nullptr);
      const QPalette& p = menu->palette();
      EXPECT_GE(Contrast(p.color(QPalette::WindowText), p.color(QPalette::Window)), 4.5) << top->text().toStdString();
      EXPECT_GE(Contrast(p.color(QPalette::HighlightedText), p.color(QPalette::Highlight)), 3.0)
          << top->text().toStdString();
    }

    program.Windows().ShowHelp(ZARVANE_HELP);
    HelpWindow* help = program.Windows().Help();
    ASSERT_NE(help, nullptr);
    ExpectHelpReadable(help);
    ExpectReadable(help, "help window");
    program.Windows().CloseHelp();
  }
}

// Runs a step as a theme's change reaches a running game: Qt tells the
// windows of a new palette only while its event loop runs.
void WhileRunning(const std::function<void()>& step) {
  QTimer::singleShot(0, [&step] {
    step();
    QCoreApplication::exit(0);
  });
  QApplication::exec();
}

TEST(DesktopTheme, AThemeChangedWhileTheGameRunsLeavesTheGamesColoursAlone) {
  Theme light(LightPalette());
  GameOnTheDesktop game;
  BoardWindow& main = game.Program().Main();
  main.StatusPanelLabel(5)->setText(QStringLiteral("12:00"));
  const QImage before = GameOnTheDesktop::Grab(&main);
  WhileRunning([&] {
    Theme dark(DarkPalette());
    QCoreApplication::processEvents();
    EXPECT_EQ(main.palette().color(QPalette::Window), before.pixelColor(2, 2)) << "the window was told";
    EXPECT_TRUE(GameOnTheDesktop::Grab(&main) == before);
    // A window of the toolkit's own took the theme.
    QMenu* menu = main.menuBar()->actions().first()->menu();
    EXPECT_EQ(menu->palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
  });
}

// How many pixels of the window icon at 32 pixels are of the brown edge the
// light desktops get, and how many of the light edge the dark ones get.
std::pair<int, int> IconEdges() {
  const QImage icon = QApplication::windowIcon().pixmap(32, 32).toImage();
  int brown = 0, light = 0;
  for (int y = 0; y < icon.height(); ++y) {
    for (int x = 0; x < icon.width(); ++x) {
      const QColor c = icon.pixelColor(x, y);
      if (c.alpha() < 200) continue;
      if (c.red() > 110 && c.red() < 160 && c.blue() < 70) ++brown;
      if (c.red() > 220 && c.green() > 200 && c.blue() > 160 && c.blue() < 215) ++light;
    }
  }
  return {brown, light};
}

TEST(DesktopTheme, TheWindowIconHasLightEdgesOnADarkDesktopAndFollowsTheThemesChange) {
  Theme light(LightPalette());
  FrontEnd program;
  program.Start();
  WhileRunning([] {
    const auto [brown, lightEdge] = IconEdges();
    EXPECT_GT(brown, 20);
    EXPECT_EQ(lightEdge, 0);
    {
      // The player switches the desktop to a dark theme while the game runs.
      Theme dark(DarkPalette());
      QCoreApplication::processEvents();
      const auto [brownOnDark, lightOnDark] = IconEdges();
      EXPECT_EQ(brownOnDark, 0);
      EXPECT_GT(lightOnDark, 20);
    }
    QCoreApplication::processEvents();
    EXPECT_GT(IconEdges().first, 20) << "back to the light desktop's icon";
  });
}

TEST(DesktopFont, WithA20PointDesktopFontEveryTextOfEveryWindowIsWhole) {
  const QFont before = QApplication::font();
  QFont large = before;
  large.setPointSize(20);
  QApplication::setFont(large);
  // Some desktops give buttons, labels, menus and the status bar fonts of their own.
  for (const char* kind : {"QPushButton", "QLabel", "QMenuBar", "QStatusBar", "QCheckBox", "QGroupBox"}) {
    QApplication::setFont(large, kind);
  }
  {
    FrontEnd program;
    program.Start();
    ExpectWholeTexts(program.NamePrompt(), "prompt");
    StartWithName(program, "Annabell");
    if (!HasFatalFailure()) {
      OpenThroughTheMenu(program, QStringLiteral(ZARVANE_MIDGAME));
      ExpectWholeTexts(&program.Main(), "main window");
      QFontMetrics menuBar(program.Main().menuBar()->font());
      EXPECT_LE(menuBar.height(), program.Main().menuBar()->height());

      Dialogs& dialogs = program.Windows();
      ExpectWholeConditionsAndAbout(dialogs);
      const std::pair<ResultWindow, ResultTexts> results[] = {
          {ResultWindow::Winner, {"W I N N E R", "", ""}},
          {ResultWindow::Loser, {"You Lost", "", ""}},
          {ResultWindow::PlayerScoreWins, {"Annabell ...WINS...", "You Win", "With A Score of 103"}},
          {ResultWindow::ComputerScoreWins, {"Sorry, Annabell", "The Computer Wins", "With a Score of 102"}},
          {ResultWindow::PlayerScoreTies,
           {"Annabell, You and the Computer Tied with a Score of 99", "Sorry, Ties Don't Count", ""}},
      };
      for (const auto& [kind, texts] : results) {
        ResultDialog window(kind, &program.Main());
        window.SetTexts(texts);
        window.show();
        ExpectWholeTexts(&window, window.objectName().toStdString());
      }
      dialogs.ShowHelp(ZARVANE_HELP);
      ExpectWholeTexts(dialogs.Help(), "help");
      dialogs.CloseHelp();
    }
  }
  QApplication::setFont(before);
  for (const char* kind : {"QPushButton", "QLabel", "QMenuBar", "QStatusBar", "QCheckBox", "QGroupBox"}) {
    QApplication::setFont(before, kind);
  }
}

}  // namespace
}  // namespace zarvane::qt
