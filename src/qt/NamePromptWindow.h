#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QKeyEvent;
class QPaintEvent;

namespace zarvane {
struct Game;
}

namespace zarvane::qt {

class Dialogs;

// The character code a key press gives (Enter 13, Backspace 8, a printable key
// its character), or -1 for a key that gives none.
int KeyPressCode(const QKeyEvent& event);

// The name prompt the program starts with. It paints first; then it loads the
// main window and the program's other windows behind itself. Every key typed
// into its box goes to the game's name entry before the box takes it.
class NamePromptWindow : public QWidget {
  Q_OBJECT

 public:
  NamePromptWindow(Game& game, Dialogs& dialogs);

  // Loads, hidden, the main window (its initialisation deals the first game),
  // then the About box and the loser's and winner's result windows. Runs once: just after the
  // prompt's first paint, or at the first key typed if that comes sooner.
  void LoadBehind();

  QLineEdit* NameBox() const { return nameBox_; }
  // The name entry is over: the prompt goes away for good.
  void Dismiss();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  Game& game_;
  Dialogs& dialogs_;
  QLabel* question_ = nullptr;
  QLineEdit* nameBox_ = nullptr;
  bool dismissed_ = false;
  bool loadQueued_ = false;
  bool loaded_ = false;
};

}  // namespace zarvane::qt
