#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ports/Ports.h"

namespace zarvane {
struct Game;
}

namespace zarvane::qt {

class AboutWindow;
class BoardWindow;
class PlayingConditionsWindow;
class NamePromptWindow;
class HelpWindow;
class MainWindowOnDemand;
class ResultDialog;

// The game's file filter ("All Files (*.txt*) | *.txt": a description and a
// pattern, pairs separated by bars) as Qt file dialog filters.
QString QtFileFilter(const std::string& filter);

// The program's modal windows, message boxes, the file dialog and the help viewer.
class Dialogs : public zarvane::Dialogs {
 public:
  explicit Dialogs(BoardWindow& main);
  // The main window as the program builds it, when it is first needed.
  explicit Dialogs(const MainWindowOnDemand& main);
  ~Dialogs() override;

  // Hands clicks on the playing conditions boxes to the game.
  void Attach(Game& game);
  // The windows loaded behind the name prompt: the About box, the loser's and
  // the winner's result windows.
  void LoadWindows();
  void SetNamePrompt(NamePromptWindow* prompt);

  void CloseNamePrompt() override;
  bool ShowResult(ResultWindow window, const ResultTexts& texts, std::function<void()> closed) override;
  bool ShowMessage(const std::string& text, const std::string& title, int style, std::function<void()> closed) override;
  bool AskYesNo(const std::string& text, const std::string& title, std::function<void(bool)> answered) override;
  std::optional<std::string> ChooseFile(bool saving, const FileDialogSettings& settings) override;
  void SetConditionBox(ConditionBox box, bool checked) override;
  void SetConditionCaption(ConditionBox box, const std::string& caption) override;
  bool ShowConditions(std::function<void()> closed) override;
  bool ShowAbout(std::function<void()> closed) override;
  void ShowHelp(const std::string& helpFile) override;
  void CloseHelp() override;

  // The program is leaving without its windows (the display has gone, exit()
  // runs, or a signal stops it): a message box is written to standard error
  // instead of waiting on a screen nobody sees; a question is answered No. A
  // message box that Quit has up is written there too, and closed, so that
  // Quit ends the program.
  void WindowsGone();

  PlayingConditionsWindow& Conditions();
  AboutWindow* About() const;
  ResultDialog* ResultWindowOnce(ResultWindow window) const;
  HelpWindow* Help() const;

 private:
  // The window a message box or the file dialog belongs to: the main window
  // once it is up, the name prompt before it.
  QWidget* Owner() const;
  // The main window while it is shown. Under X11 it is hidden during a
  // result, and a window manager refuses an owner that is not on the screen.
  QWidget* ShownMain() const;
  // Gives one of the program's own windows the shown main window as its
  // owner, or none while the main window is hidden.
  template <typename Window>
  Window* Owned(Window* window) const;
  // After a dialog over the main window: the main window has the keyboard
  // again, also where no window manager hands it back.
  void BackToMain();
  // Shows the dialog modal for the whole program, as a modal dialog is, but
  // without an event loop of its own: closed goes through the game's gate
  // once it has closed. A dialog made for this showing goes then, as the
  // message boxes and the question are.
  void ShowUntilClosed(QDialog* dialog, bool madeForThis, bool backToMain, std::function<void()> closed);

  // The main window once it exists; null before.
  std::function<BoardWindow*()> main_;
  Game* game_ = nullptr;
  QPointer<NamePromptWindow> namePrompt_;
  // Children of the main window once it exists, so either side may go first.
  QPointer<PlayingConditionsWindow> conditions_;
  QPointer<AboutWindow> about_;
  QPointer<ResultDialog> winner_;
  QPointer<ResultDialog> loser_;
  QPointer<HelpWindow> help_;
  bool windowsGone_ = false;
  // A message box or the question, made for one showing, with its text.
  QMessageBox* MakeBox(const std::string& text, const std::string& title);
  // The message boxes up, the latest last; each leaves the list at its close.
  struct ShownMessage {
    QPointer<QMessageBox> box;
    std::string title;
    std::string text;
  };
  std::vector<ShownMessage> shown_;
};

}  // namespace zarvane::qt
