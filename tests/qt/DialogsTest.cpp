/*
 * Tests for the game's Dialogs object, built over a BoardWindow, checking that each modal window,
 * the file dialog and the help window show the game's texts, close the expected way and belong to
 * the main window. Most tests first register a handler with WhenModalShown that reads and then
 * closes the next modal window, and only after that make the Dialogs call that shows it. Windows
 * shown without an event loop of their own report their close through a callback, and UntilClosed
 * spins the test's event loop until that callback fires. ChooseFile is awaited through its return
 * value.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <optional>
#include <vector>

#include "WhenModalShown.h"
#include "qt/AboutWindow.h"
#include "qt/BoardWindow.h"
#include "qt/Dialogs.h"
#include "qt/HelpWindow.h"
#include "qt/NamePromptWindow.h"
#include "qt/PlayingConditionsWindow.h"
#include "qt/ResultWindows.h"

namespace zarvane::qt {
namespace {

// A window as the game shows it in a sequence: up without an event loop of
// its own, the game going on at its close; the test's event loop runs until then.
void UntilClosed(const std::function<bool(std::function<void()>)>& show) {
  // Set by the closed callback, which the window calls when it closes; qWaitFor processes events
  // until this flag turns true or ten seconds pass.
  bool closed = false;
  // A false return from show fails the test at once. Like every ASSERT in a void helper, it
  // returns only from this helper, and the calling test goes on.
  ASSERT_TRUE(show([&closed] { closed = true; }));
  ASSERT_TRUE(QTest::qWaitFor([&closed] { return closed; }, 10000)) << "the window never closed";
}

void ShowResultUntilClosed(Dialogs& dialogs, ResultWindow window, const ResultTexts& texts) {
  // Adapts ShowResult to the shape UntilClosed takes, with the window kind and texts bound in.
  UntilClosed([&](std::function<void()> closed) { return dialogs.ShowResult(window, texts, std::move(closed)); });
}

// The name typed into the file dialog's box, then accepted. selectFile() is no
// stand-in: once the box has the focus it leaves the box as it is, so a test
// racing the dialog's activation would accept an empty name and wait forever.
void TypeNameAndAccept(QFileDialog* dialog, const QString& name) {
  // The box is looked up by its object name. If the dialog has no child of that name, the
  // assertion stops the helper before anything is accepted.
  auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(box, nullptr);
  box->setText(name);
  // accept runs the file dialog's own checks on the typed name, so in open mode a name with no
  // file behind it can leave the dialog up.
  static_cast<QDialog*>(dialog)->accept();
  // A dialog still visible has refused the name. Rejecting it lets the ChooseFile call that is
  // waiting on it return, so the failure is reported instead of the test hanging.
  if (dialog->isVisible()) {
    static_cast<QDialog*>(dialog)->reject();
    FAIL() << "the dialog refused " << name.toStdString();
  }
}

void ClickOk(QWidget* window) {
  // Each of the game's windows is expected to have an OkButton child. The failure message names
  // the window that lacks one.
  auto* ok = window->findChild<QPushButton*>(QStringLiteral("OkButton"));
  ASSERT_NE(ok, nullptr) << window->objectName().toStdString();
  QTest::mouseClick(ok, Qt::LeftButton);
}

class DialogsTest : public ::testing::Test {
 protected:
  // dialogs is built on main, which is declared first and so exists already. LoadWindows runs
  // before every test, so About(), Conditions() and the kept result windows can be queried without
  // showing anything first.
  DialogsTest() : dialogs(main) { dialogs.LoadWindows(); }

  struct ModalWindow {
    const char* what;
    std::function<void()> show;
  };
  // Every modal window the game opens over the main window but the file
  // dialog: the five result windows, About, the playing conditions and a
  // message box.
  std::vector<ModalWindow> ModalWindows() {
    return {
        {"WinnerWindow",
         [&] {
           ShowResultUntilClosed(dialogs, ResultWindow::Winner, {"W I N N E R", "", ""});
         }},
        {"LoserWindow",
         [&] {
           ShowResultUntilClosed(dialogs, ResultWindow::Loser, {"You Lost", "", ""});
         }},
        {"PlayerScoreWinsWindow",
         [&] {
           ShowResultUntilClosed(dialogs, ResultWindow::PlayerScoreWins,
                                 {"Ann ...WINS...", "You Win", "With A Score of 3"});
         }},
        {"ComputerScoreWinsWindow",
         [&] {
           ShowResultUntilClosed(dialogs, ResultWindow::ComputerScoreWins,
                                 {"Sorry, Ann", "The Computer Wins", "With a Score of 2"});
         }},
        {"ScoreTieWindow",
         [&] {
           ShowResultUntilClosed(dialogs, ResultWindow::PlayerScoreTies,
                                 {"Ann, You and the Computer Tied with a Score of 9", "Sorry, Ties Don't Count", ""});
         }},
        {"AboutWindow", [&] { UntilClosed([&](auto closed) { return dialogs.ShowAbout(std::move(closed)); }); }},
        {"PlayingConditionsWindow",
         [&] { UntilClosed([&](auto closed) { return dialogs.ShowConditions(std::move(closed)); }); }},
        {"a message box",
         [&] {
           UntilClosed([&](auto closed) {
             return dialogs.ShowMessage("Ann", "You are only allowed 18 Dominos", kMessageStop, std::move(closed));
           });
         }},
        {"the question",
         [&] {
           UntilClosed([&](auto closed) {
             // The yes or no answer is ignored here; only the fact that the question closed ends
             // the wait.
             return dialogs.AskYesNo("Save the game through the link?", "Save the Present Game",
                                     [closed = std::move(closed)](bool) { closed(); });
           });
         }},
    };
  }

  BoardWindow main;
  Dialogs dialogs;
};

// Each style is checked for its icon. In the text, "\r\n" and a lone "\r" each come out as a
// single "\n", so "Ann\r\n..." reads "Ann\n...". The "<1>" is expected back unchanged.
TEST_F(DialogsTest, MessageBoxShowsCarriageReturnsAsLineBreaksWithTheStylesIcon) {
  const struct {
    int style;
    QMessageBox::Icon icon;
  } cases[] = {{kMessageStop, QMessageBox::Critical}, {kMessageOk, QMessageBox::NoIcon}};
  for (const auto& c : cases) {
    QString seen;
    QString title;
    // Question is the icon of neither case, so a handler that never runs cannot pass by accident.
    QMessageBox::Icon icon = QMessageBox::Question;
    WhenModalShown([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      seen = box->text();
      title = box->windowTitle();
      icon = box->icon();
      // Clicking OK closes the box, which fires closed and ends UntilClosed.
      box->button(QMessageBox::Ok)->click();
    });
    UntilClosed([&](auto closed) {
      return dialogs.ShowMessage("Ann\r\n12/1/2026 Won 3\r12/2/2026 Lost <1>", "Game History", c.style,
                                 std::move(closed));
    });
    EXPECT_EQ(seen, "Ann\n12/1/2026 Won 3\n12/2/2026 Lost <1>");
    EXPECT_EQ(title, "Game History");
    EXPECT_EQ(icon, c.icon);
  }
}

// The question is up without an event loop of its own: the call returns at
// once, and the answer comes at its close, Yes only for its Yes button.
TEST_F(DialogsTest, TheQuestionAnswersAtItsCloseYesOnlyForItsYesButton) {
  // The key goes to the focused widget so that it reaches the button holding the focus; if nothing
  // has the focus, it goes to the box itself.
  const auto keyToBox = [](QMessageBox* box, Qt::Key key) {
    QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, key);
  };
  const struct {
    const char* how;
    std::function<void(QMessageBox*)> close;
    bool yes;
  } cases[] = {
      {"Yes", [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }, true},
      {"No", [](QMessageBox* box) { box->button(QMessageBox::No)->click(); }, false},
      {"Escape", [&](QMessageBox* box) { keyToBox(box, Qt::Key_Escape); }, false},
      {"Enter, on the default button", [&](QMessageBox* box) { keyToBox(box, Qt::Key_Return); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    std::optional<bool> answer;
    bool defaultIsNo = false;
    QString seen;
    WhenModalShown([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
      seen = box->text();
      c.close(box);
    });
    // AskYesNo returns at once with true when the question is up; the answer arrives later through
    // the callback.
    ASSERT_TRUE(dialogs.AskYesNo("The file evening.txt does not exist.", "Save the Present Game",
                                 [&answer](bool yes) { answer = yes; }));
    // An answer already here would mean the callback ran inside AskYesNo itself, before the event
    // loop ever showed the box.
    EXPECT_FALSE(answer.has_value()) << "answered before the box was up";
    ASSERT_TRUE(QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000)) << "never answered";
    EXPECT_EQ(*answer, c.yes);
    EXPECT_TRUE(defaultIsNo);
    EXPECT_EQ(seen, "The file evening.txt does not exist.");
  }
}

// Winner and Loser are kept by Dialogs and only hidden after OK. The three score windows are made
// anew for each call and deleted after OK. A null label name means that window has no line checked
// by name.
TEST_F(DialogsTest, ResultWindowsShowTheGamesTextsUntilTheirOk) {
  const struct {
    ResultWindow window;
    const char* name;
    ResultTexts texts;
    const char* firstLabel;   // the object holding line1
    const char* secondLabel;  // the object holding line2, if any
    bool keptForNextTime;
  } cases[] = {
      {ResultWindow::Winner, "WinnerWindow", {"W I N N E R", "", ""}, nullptr, nullptr, true},
      {ResultWindow::Loser, "LoserWindow", {"You Lost", "", ""}, nullptr, nullptr, true},
      {ResultWindow::PlayerScoreWins,
       "PlayerScoreWinsWindow",
       {"Ann ...WINS...", "You Win", "With A Score of 0"},
       "FirstResultLine",
       "SecondResultLine",
       false},
      {ResultWindow::ComputerScoreWins,
       "ComputerScoreWinsWindow",
       {"Sorry, Ann", "The Computer Wins", "With a Score of 12"},
       "FirstResultLine",
       "SecondResultLine",
       false},
      {ResultWindow::PlayerScoreTies,
       "ScoreTieWindow",
       {"Ann, You and the Computer Tied with a Score of 9", "Sorry, Ties Don't Count", ""},
       "TiePanel",
       nullptr,
       false},
  };
  for (const auto& c : cases) {
    QPointer<QWidget> shown;
    QString caption, first, second;
    WhenModalShown([&](QWidget* modal) {
      shown = modal;
      caption = modal->windowTitle();
      if (c.firstLabel) {
        first = modal->findChild<QLabel*>(QString::fromLatin1(c.firstLabel))->text();
      }
      if (c.secondLabel) {
        second = modal->findChild<QLabel*>(QString::fromLatin1(c.secondLabel))->text();
      }
      ClickOk(modal);
    });
    // The handler copies the caption and lines before ClickOk, because a window that is made anew
    // may be gone once the call returns.
    ShowResultUntilClosed(dialogs, c.window, c.texts);
    // Flushes pending deleteLater requests, so the QPointer is already null if the window was
    // deleted after OK.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (c.keptForNextTime) {
      ASSERT_FALSE(shown.isNull()) << c.name;
      // The kept window must be the very object ResultWindowOnce hands out, not a copy that merely
      // looks like it.
      EXPECT_EQ(shown.data(), dialogs.ResultWindowOnce(c.window)) << c.name;
      EXPECT_FALSE(shown->isVisible()) << c.name << ": only hidden";
    } else {
      EXPECT_TRUE(shown.isNull()) << c.name << ": made anew and gone after OK";
    }
    EXPECT_EQ(caption.toStdString(), c.texts.caption) << c.name;
    if (c.firstLabel) {
      EXPECT_EQ(first.toStdString(), c.texts.line1) << c.name;
    }
    if (c.secondLabel) {
      EXPECT_EQ(second.toStdString(), c.texts.line2) << c.name;
    }
  }
}

// The dialog is built directly and never shown. A three-digit score and "The Computer Wins" stand
// as long texts that still have to lie inside the ResultFrame's rectangle.
TEST_F(DialogsTest, ScoreTextsFitInsideTheirRoundedFrame) {
  for (ResultWindow window : {ResultWindow::PlayerScoreWins, ResultWindow::ComputerScoreWins}) {
    ResultDialog dialog(window);
    dialog.SetTexts(
        {"Bob", window == ResultWindow::PlayerScoreWins ? "You Win" : "The Computer Wins", "With a Score of 123"});
    const QRect frame = dialog.findChild<QWidget*>(QStringLiteral("ResultFrame"))->geometry();
    for (const char* name : {"FirstResultLine", "SecondResultLine"}) {
      const QRect text = dialog.findChild<QLabel*>(QString::fromLatin1(name))->geometry();
      EXPECT_TRUE(frame.contains(text)) << name;
    }
  }
}

TEST_F(DialogsTest, EveryWindowOfTheGameGoesWithEnter) {
  const std::vector<ModalWindow> windows = ModalWindows();
  for (const auto& window : windows) {
    bool shown = false, stuck = false;
    WhenModalShown([&](QWidget* modal) {
      shown = true;
      // The timer is parented to the modal, so Qt drops it if the modal is destroyed first. If the
      // window is still up after two seconds, it marks the window stuck and rejects it, so show
      // returns.
      QTimer::singleShot(2000, modal, [modal, &stuck] {
        stuck = true;
        qobject_cast<QDialog*>(modal)->reject();
      });
      // Enter goes to the focused widget, such as a default button, or to the window when nothing
      // has the focus.
      QWidget* focus = modal->focusWidget() != nullptr ? modal->focusWidget() : modal;
      QTest::keyClick(focus, Qt::Key_Return);
    });
    window.show();
    EXPECT_TRUE(shown) << window.what;
    EXPECT_FALSE(stuck) << window.what << " stayed up after Enter";
  }
}

// The window manager or compositor keeps a window with and above the one it
// belongs to only if the program says which that is.
TEST_F(DialogsTest, EveryWindowBelongsToTheMainWindow) {
  // Showing the main window gives it a native window, so its windowHandle can be compared with
  // each modal's transient parent.
  main.show();
  std::vector<ModalWindow> windows = ModalWindows();
  // The file dialog is added here because ChooseFile returns by itself and needs no UntilClosed.
  windows.push_back({"the file dialog", [&] {
                       dialogs.ChooseFile(false, {"Open the Previous Game", "All Files|*.txt", "txt", "", 0});
                     }});
  for (const auto& window : windows) {
    QWindow* owner = nullptr;
    WhenModalShown([&](QWidget* modal) {
      // A modal without a native window counts as having no owner, which fails the comparison
      // below.
      owner = modal->windowHandle() != nullptr ? modal->windowHandle()->transientParent() : nullptr;
      qobject_cast<QDialog*>(modal)->reject();
    });
    window.show();
    EXPECT_EQ(owner, main.windowHandle()) << window.what;
  }
  // The nonexistent path still opens the help window, showing a note, which is enough to check its
  // owner.
  dialogs.ShowHelp("/nonexistent/DOMINOS.HLP");
  ASSERT_NE(dialogs.Help()->windowHandle(), nullptr);
  EXPECT_EQ(dialogs.Help()->windowHandle()->transientParent(), main.windowHandle()) << "the help window";
  dialogs.CloseHelp();

  // Hidden during a result (X11), the main window is no owner a window manager takes.
  main.hide();
  // Starts as the main window's handle, so a handler that never ran leaves a non-null owner and
  // fails the check below.
  QWindow* owner = main.windowHandle();
  WhenModalShown([&](QWidget* modal) {
    owner = modal->windowHandle()->transientParent();
    qobject_cast<QDialog*>(modal)->reject();
  });
  ShowResultUntilClosed(dialogs, ResultWindow::Winner, {"W I N N E R", "", ""});
  EXPECT_EQ(owner, nullptr);
}

// The expert box is reached from the keyboard alone. Its state before the dialog opens is
// recorded, so the test passes from either starting value.
TEST_F(DialogsTest, ThePlayingConditionsBoxesTakeTabAndSpace) {
  PlayingConditionsWindow& conditions = dialogs.Conditions();
  const bool expertBefore = conditions.IsChecked(ConditionBox::ExpertPlayer);
  bool reached = false;
  WhenModalShown([&](QWidget* modal) {
    // Shown is not yet active: a loaded machine can run this before the dialog has its focus.
    if (!QTest::qWaitFor([&] { return modal->focusWidget() != nullptr; }, 5000)) {
      // Closing the window lets UntilClosed return. reached stays false, so the ASSERT after the
      // dialog reports the failure.
      modal->close();
      return;
    }
    // Tab goes from box to box until it reaches the expert box.
    for (int tabs = 0; tabs < 12 && !reached; ++tabs) {
      reached = modal->focusWidget() == static_cast<QWidget*>(conditions.Box(ConditionBox::ExpertPlayer));
      if (!reached) QTest::keyClick(modal->focusWidget(), Qt::Key_Tab);
    }
    // Space toggles the focused check box, and the Return that follows closes the dialog.
    if (reached) QTest::keyClick(modal->focusWidget(), Qt::Key_Space);
    QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
  });
  UntilClosed([&](auto closed) { return dialogs.ShowConditions(std::move(closed)); });
  ASSERT_TRUE(reached);
  EXPECT_NE(conditions.IsChecked(ConditionBox::ExpertPlayer), expertBefore);
}

TEST_F(DialogsTest, FileFilterNamesThePatternTheGameFiltersWith) {
  // The description's pattern is replaced by the pattern after "|", with the spaces trimmed. Pairs
  // are joined by ";;" and ";" becomes a space, so "*.txt;*.sav" gives "(*.txt *.sav)".
  EXPECT_EQ(QtFileFilter("All Files (*.txt*) | *.txt"), "All Files (*.txt)");
  EXPECT_EQ(QtFileFilter("Games|*.txt;*.sav|Everything (*.*)|*"), "Games (*.txt *.sav);;Everything (*)");
}

TEST_F(DialogsTest, SavingReturnsTheChosenPathWithTheDefaultExtension) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Fields in order: title, filter, default extension, starting folder and filter index.
  FileDialogSettings settings{"Save the Present Game", "All Files (*.txt*) | *.txt", "txt", folder.path().toStdString(),
                              6};
  QStringList filters;
  bool confirms = false;
  WhenModalShown([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    // Overwrite confirmation is on unless this option is set.
    confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    // Both sides are made canonical so that links in the temporary folder's path cannot make equal
    // folders differ.
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
    EXPECT_EQ(dialog->windowTitle(), "Save the Present Game");
    // The name is typed without an extension; the chosen path is expected to end in ".txt" from
    // the default extension.
    TypeNameAndAccept(dialog, QStringLiteral("evening"));
  });
  const std::optional<std::string> chosen = dialogs.ChooseFile(true, settings);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, QDir(folder.path()).absoluteFilePath(QStringLiteral("evening.txt")).toStdString());
  EXPECT_EQ(filters, QStringList{"All Files (*.txt)"});
  EXPECT_TRUE(confirms);
}

TEST_F(DialogsTest, OpeningAnExistingFileAndCancelling) {
  QTemporaryDir folder;
  // An empty file is enough for the open-mode dialog to accept its name.
  QFile saved(folder.filePath(QStringLiteral("monday.txt")));
  ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
  saved.close();
  FileDialogSettings settings{"Open a Previous Game", "All Files (*.txt*) | *.txt", "txt", folder.path().toStdString(),
                              0};

  WhenModalShown([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    TypeNameAndAccept(dialog, QStringLiteral("monday.txt"));
  });
  EXPECT_EQ(dialogs.ChooseFile(false, settings), QFileInfo(saved).absoluteFilePath().toStdString());

  // A second handler, registered for the second ChooseFile, cancels the dialog, and the call gives
  // no path.
  WhenModalShown([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  EXPECT_EQ(dialogs.ChooseFile(false, settings), std::nullopt);
}

TEST_F(DialogsTest, AboutBoxStaysLoadedAndOnlyHides) {
  QWidget* about = dialogs.About();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->windowTitle(), "The Author of Zarvane");
  // The About window has this exact size straight after LoadWindows, before it is ever shown.
  EXPECT_EQ(about->size(), QSize(395, 319));
  EXPECT_EQ(about->findChild<QLabel*>(QStringLiteral("DateLine"))->text(), "May 11, 1996");
  WhenModalShown([](QWidget* modal) { ClickOk(modal); });
  UntilClosed([&](auto closed) { return dialogs.ShowAbout(std::move(closed)); });
  // After OK the same object is still held, only hidden.
  EXPECT_EQ(dialogs.About(), about);
  EXPECT_FALSE(about->isVisible());
}

TEST_F(DialogsTest, HelpShowsTheDocumentAtItsFirstPageAndCloses) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("DOMINOS.HLP"));
  QFile help(path);
  ASSERT_TRUE(help.open(QIODevice::WriteOnly));
  // HTML is written, so plain text that starts with the heading and has no tags shows the file was
  // parsed as HTML.
  help.write("<html><body><h1>Zarvane Help</h1><p>Match the open ends.</p></body></html>");
  help.close();

  dialogs.ShowHelp(path.toStdString());
  ASSERT_NE(dialogs.Help(), nullptr);
  EXPECT_TRUE(dialogs.Help()->isVisible());
  EXPECT_TRUE(dialogs.Help()->toPlainText().startsWith("Zarvane Help")) << dialogs.Help()->toPlainText().toStdString();
  EXPECT_FALSE(dialogs.Help()->toPlainText().contains("<h1>")) << "read as HTML, not as text";
  dialogs.CloseHelp();
  // CloseHelp only hides the window; Help() still returns it.
  EXPECT_FALSE(dialogs.Help()->isVisible());
}

TEST_F(DialogsTest, HelpClosesWithEscapeAndWithItsCloseButton) {
  // Without a window manager nothing else closes it.
  dialogs.ShowHelp("/nonexistent/DOMINOS.HLP");
  HelpWindow* help = dialogs.Help();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->isVisible());
  // Escape sent to the help window hides it without any window manager.
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible()) << "Escape";

  dialogs.ShowHelp("/nonexistent/DOMINOS.HLP");
  ASSERT_TRUE(help->isVisible());
  auto* close = help->findChild<QPushButton*>(QStringLiteral("HelpClose"));
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(close->isVisible());
  EXPECT_EQ(close->text(), "&Close");
  // Below the text, not over it.
  EXPECT_LT(help->viewport()->geometry().bottom(), close->geometry().top());
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_FALSE(help->isVisible()) << "Close";
}

TEST_F(DialogsTest, TheArabicHelpReadsRightToLeftAndTheOthersLeftToRight) {
  // ZARVANE_HELP is a path supplied at build time; its folder holds the English copy, with ar and
  // fr subfolders.
  const QDir help = QFileInfo(QStringLiteral(ZARVANE_HELP)).dir();
  struct Case {
    QString document;
    Qt::LayoutDirection direction;
  };
  // After the Arabic copy the English one is left to right again: the window is reused.
  const Case cases[] = {{help.filePath("ar/DOMINOS.HLP"), Qt::RightToLeft},
                        {help.filePath("DOMINOS.HLP"), Qt::LeftToRight},
                        {help.filePath("fr/DOMINOS.HLP"), Qt::LeftToRight},
                        {help.filePath("ar/DOMINOS.HLP"), Qt::RightToLeft}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document.toStdString());
    dialogs.ShowHelp(c.document.toStdString());
    HelpWindow* window = dialogs.Help();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->layoutDirection(), c.direction);
    // Every paragraph, also one that opens with Latin letters ("Tab", "Zarvane").
    int paragraphs = 0;
    for (QTextBlock block = window->document()->begin(); block.isValid(); block = block.next()) {
      if (block.text().trimmed().isEmpty()) continue;
      ++paragraphs;
      EXPECT_EQ(block.textDirection(), c.direction) << block.text().toStdString();
      // Stops at the first paragraph in the wrong direction, so one fault gives one failure
      // instead of hundreds.
      if (block.textDirection() != c.direction) break;
    }
    // More than a hundred paragraphs shows a real document was loaded, not the short missing-file
    // note.
    EXPECT_GT(paragraphs, 100);
    // The Close button is bottom right for left to right, bottom left for right to left.
    auto* close = window->findChild<QPushButton*>(QStringLiteral("HelpClose"));
    ASSERT_NE(close, nullptr);
    // The button's centre is compared with the window's middle to tell left from right.
    const bool onTheLeft = close->geometry().center().x() < window->width() / 2;
    EXPECT_EQ(onTheLeft, c.direction == Qt::RightToLeft);
  }
  dialogs.CloseHelp();
}

TEST_F(DialogsTest, MissingHelpFileGivesANoteNotACrash) {
  // CloseHelp before any help has been shown must do nothing.
  dialogs.CloseHelp();  // nothing open yet
  dialogs.ShowHelp("/nonexistent/DOMINOS.HLP");
  ASSERT_NE(dialogs.Help(), nullptr);
  EXPECT_TRUE(dialogs.Help()->isVisible());
  // The note names the file that could not be read.
  EXPECT_TRUE(dialogs.Help()->toPlainText().contains("DOMINOS.HLP"));
  dialogs.CloseHelp();
}

}  // namespace
}  // namespace zarvane::qt
