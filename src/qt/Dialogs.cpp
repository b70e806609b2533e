#include "qt/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <cstdio>

#include "play/GameConditions.h"
#include "qt/AboutWindow.h"
#include "qt/BoardWindow.h"
#include "qt/GameApplication.h"
#include "qt/HelpWindow.h"
#include "qt/MainWindowOnDemand.h"
#include "qt/NamePromptWindow.h"
#include "qt/Placement.h"
#include "qt/PlayingConditionsWindow.h"
#include "qt/ResultWindows.h"
#include "screen/Game.h"

namespace zarvane::qt {

QString QtFileFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // Qt reads the patterns from the parentheses, so the description's own
    // pattern gives way to the one the game actually filters with.
    QString description = parts[i];
    description.remove(QRegularExpression(QStringLiteral("\\([^)]*\\)")));
    description = description.simplified();
    const QString patterns = parts[i + 1].trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << QStringLiteral("%1 (%2)").arg(description, patterns);
  }
  return filters.join(QStringLiteral(";;"));
}

namespace {

// The file dialog, which closes the popups it left open before it goes. Enter
// on a typed name can accept it with the name's completion list still up; a
// window that the window manager activates meanwhile never becomes Qt's active
// one, and the main window would take keys without a focus to move or to read.
class FileDialog final : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void done(int result) override {
    // A few at most are open at once; one that refuses to close must not keep
    // the dialog here.
    for (int left = 4; left > 0; --left) {
      QWidget* popup = QApplication::activePopupWidget();
      if (popup == nullptr) break;
      popup->close();
    }
    QFileDialog::done(result);
  }
};

}  // namespace

Dialogs::Dialogs(BoardWindow& main) : main_([&main] { return &main; }) {}

Dialogs::Dialogs(const MainWindowOnDemand& main) : main_([&main] { return main.Built(); }) {}

Dialogs::~Dialogs() {
  delete help_.data();
  delete winner_.data();
  delete loser_.data();
  delete about_.data();
  delete conditions_.data();
}

void Dialogs::Attach(Game& game) { game_ = &game; }

void Dialogs::LoadWindows() {
  if (!about_) about_ = new AboutWindow(main_());
  if (!loser_) loser_ = new ResultDialog(ResultWindow::Loser, main_());
  if (!winner_) winner_ = new ResultDialog(ResultWindow::Winner, main_());
}

AboutWindow* Dialogs::About() const { return about_.data(); }

HelpWindow* Dialogs::Help() const { return help_.data(); }

void Dialogs::SetNamePrompt(NamePromptWindow* prompt) { namePrompt_ = prompt; }

QWidget* Dialogs::ShownMain() const {
  BoardWindow* main = main_();
  return main != nullptr && main->isVisible() ? main : nullptr;
}

QWidget* Dialogs::Owner() const {
  if (QWidget* main = ShownMain()) return main;
  if (namePrompt_ && namePrompt_->isVisible()) return namePrompt_.data();
  return nullptr;
}

template <typename Window>
Window* Dialogs::Owned(Window* window) const {
  SetOwner(window, ShownMain());
  return window;
}

void Dialogs::BackToMain() {
  // The dialog has just been closed from the keyboard or the mouse, so the
  // program had the keyboard; without a window manager nothing hands it back.
  // A compositor always hands it back to the window that owned the dialog.
  BoardWindow* main = main_();
  if (PlatformPlacesWindows() && main != nullptr && main->isVisible() && !main->isActiveWindow()) {
    main->activateWindow();
  }
}

void Dialogs::CloseNamePrompt() {
  if (namePrompt_) namePrompt_->Dismiss();
}

ResultDialog* Dialogs::ResultWindowOnce(ResultWindow window) const {
  if (window == ResultWindow::Winner) return winner_.get();
  if (window == ResultWindow::Loser) return loser_.get();
  return nullptr;
}

bool Dialogs::ShowResult(ResultWindow window, const ResultTexts& texts, std::function<void()> closed) {
  LoadWindows();
  ResultDialog* dialog = ResultWindowOnce(window);
  const bool madeAnew = dialog == nullptr;
  if (madeAnew) {
    // Made anew for each showing and gone after its OK.
    dialog = new ResultDialog(window, ShownMain());
  } else {
    // Loaded once; OK only hides it.
    Owned(dialog);
  }
  dialog->SetTexts(texts);
  ShowUntilClosed(dialog, madeAnew, false, std::move(closed));
  return true;
}

void Dialogs::ShowUntilClosed(QDialog* dialog, bool madeForThis, bool backToMain, std::function<void()> closed) {
  dialog->setWindowModality(Qt::ApplicationModal);
  QObject::connect(
      dialog, &QDialog::finished, dialog,
      [this, dialog, madeForThis, backToMain, closed = std::move(closed)] {
        if (madeForThis) dialog->deleteLater();
        if (backToMain) BackToMain();
        if (game_ != nullptr) {
          GameApplication::PassGate(*game_, Input::AnyTime, closed);
        } else {
          closed();
        }
      },
      Qt::SingleShotConnection);
  dialog->show();
}

namespace {

void TellOnStandardError(const std::string& title, const std::string& text) {
  std::string line = title + ": " + text;
  for (char& c : line) {
    if (c == '\r') c = ' ';
  }
  std::fprintf(stderr, "zarvane: %s\n", line.c_str());
  std::fflush(stderr);
}

}  // namespace

void Dialogs::WindowsGone() {
  windowsGone_ = true;
  // What Quit is showing would wait for a player who is no longer there: it
  // is said on standard error, and its box closes, so that Quit ends.
  if (game_ == nullptr || !game_->quitting) return;
  // Closing one calls the game back, which may change the list.
  const std::vector<ShownMessage> shown = shown_;
  for (auto message = shown.rbegin(); message != shown.rend(); ++message) {
    if (message->box.isNull() || !message->box->isVisible()) continue;
    TellOnStandardError(message->title, message->text);
    message->box->done(QMessageBox::Ok);
  }
}

QMessageBox* Dialogs::MakeBox(const std::string& text, const std::string& title) {
  QString body = QString::fromStdString(text);
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  auto* box = new QMessageBox(Owner());
  box->setWindowTitle(QString::fromStdString(title));
  box->setTextFormat(Qt::PlainText);
  box->setText(body);
  return box;
}

bool Dialogs::ShowMessage(const std::string& text, const std::string& title, int style, std::function<void()> closed) {
  if (windowsGone_) {
    TellOnStandardError(title, text);
    return false;
  }
  QMessageBox* box = MakeBox(text, title);
  box->setObjectName(QStringLiteral("MessageBox"));
  box->setIcon((style & kMessageStop) != 0 ? QMessageBox::Critical : QMessageBox::NoIcon);
  box->setStandardButtons(QMessageBox::Ok);
  shown_.push_back({box, title, text});
  QObject::connect(
      box, &QDialog::finished, box,
      [this, box] {
        std::erase_if(shown_, [box](const ShownMessage& shown) { return shown.box.isNull() || shown.box == box; });
      },
      Qt::SingleShotConnection);
  ShowUntilClosed(box, true, true, std::move(closed));
  return true;
}

bool Dialogs::AskYesNo(const std::string& text, const std::string& title, std::function<void(bool)> answered) {
  if (windowsGone_) {
    answered(false);
    return false;
  }
  QMessageBox* box = MakeBox(text, title);
  box->setObjectName(QStringLiteral("QuestionBox"));
  box->setIcon(QMessageBox::Question);
  box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box->setDefaultButton(QMessageBox::No);
  // The box goes only after its close has been handled, so its button can still be read.
  ShowUntilClosed(box, true, true, [box, answered = std::move(answered)] {
    answered(box->clickedButton() != nullptr && box->clickedButton() == box->button(QMessageBox::Yes));
  });
  return true;
}

std::optional<std::string> Dialogs::ChooseFile(bool saving, const FileDialogSettings& settings) {
  FileDialog dialog(Owner(), QString::fromStdString(settings.title), QString::fromStdString(settings.initialFolder),
                    QtFileFilter(settings.filter));
  dialog.setObjectName(QStringLiteral("FileDialog"));
  // The same dialog on every desktop, and one a test can drive.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QString::fromStdString(settings.defaultExtension));
  // Flag 2 asks before replacing a file; flag 4 hides a read-only box this
  // dialog does not have.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, (settings.flags & 2) == 0);
  const int answer = dialog.exec();
  BackToMain();
  if (answer != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return QFileInfo(chosen.first()).absoluteFilePath().toStdString();
}

PlayingConditionsWindow& Dialogs::Conditions() {
  // Made when the main window first sets its boxes, then only ever hidden.
  if (!conditions_) {
    conditions_ = new PlayingConditionsWindow(main_());
    QObject::connect(conditions_.data(), &PlayingConditionsWindow::BoxClicked, conditions_.data(),
                     [this](ConditionBox box, bool checked) {
                       if (game_ != nullptr) {
                         GameApplication::PassGate(*game_, Input::AnyTime, [g = game_, box, checked] {
                           ConditionBoxClicked(*g, box, checked);
                         });
                       }
                     });
  }
  return *conditions_;
}

void Dialogs::SetConditionBox(ConditionBox box, bool checked) { Conditions().SetBox(box, checked); }

void Dialogs::SetConditionCaption(ConditionBox box, const std::string& caption) {
  Conditions().SetCaption(box, QString::fromStdString(caption));
}

bool Dialogs::ShowConditions(std::function<void()> closed) {
  ShowUntilClosed(Owned(&Conditions()), false, true, std::move(closed));
  return true;
}

bool Dialogs::ShowAbout(std::function<void()> closed) {
  LoadWindows();
  ShowUntilClosed(Owned(about_.data()), false, true, std::move(closed));
  return true;
}

void Dialogs::ShowHelp(const std::string& helpFile) {
  if (!help_) {
    help_ = new HelpWindow(main_());
    help_->onClosed = [this] { BackToMain(); };
  }
  Owned(help_.data())->ShowDocument(QString::fromStdString(helpFile));
}

void Dialogs::CloseHelp() {
  if (help_) help_->close();
}

}  // namespace zarvane::qt
