#include "qt/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QRegularExpression>

#include "play/GameConditions.h"
#include "qt/FrmAuthor.h"
#include "qt/FrmDominos.h"
#include "qt/FrmGameConditions.h"
#include "qt/FrmTitle.h"
#include "qt/HelpWindow.h"
#include "qt/MainWindowOnDemand.h"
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

Dialogs::Dialogs(FrmDominos& main) : main_([&main] { return &main; }) {}

Dialogs::Dialogs(const MainWindowOnDemand& main) : main_([&main] { return main.Built(); }) {}

Dialogs::~Dialogs() = default;

void Dialogs::Attach(Game& game) { game_ = &game; }

void Dialogs::LoadWindows() {
  if (!about_) about_ = std::make_unique<FrmAuthor>();
  if (!loser_) loser_ = std::make_unique<ResultDialog>(ResultWindow::Loser);
  if (!winner_) winner_ = std::make_unique<ResultDialog>(ResultWindow::Winner);
}

void Dialogs::SetNamePrompt(FrmTitle* prompt) { namePrompt_ = prompt; }

QWidget* Dialogs::Owner() const {
  FrmDominos* main = main_();
  return main != nullptr && main->isVisible() ? main : nullptr;
}

void Dialogs::BackToMain() {
  // The dialog has just been closed from the keyboard or the mouse, so the
  // program had the keyboard; without a window manager nothing hands it back.
  FrmDominos* main = main_();
  if (main != nullptr && main->isVisible() && !main->isActiveWindow()) main->activateWindow();
}

void Dialogs::CloseNamePrompt() {
  if (namePrompt_) namePrompt_->Dismiss();
}

ResultDialog* Dialogs::ResultWindowOnce(ResultWindow window) const {
  if (window == ResultWindow::Winner) return winner_.get();
  if (window == ResultWindow::Loser) return loser_.get();
  return nullptr;
}

void Dialogs::ShowResult(ResultWindow window, const ResultTexts& texts) {
  LoadWindows();
  if (ResultDialog* kept = ResultWindowOnce(window)) {
    // Loaded once; OK only hides it.
    kept->SetTexts(texts);
    kept->exec();
    return;
  }
  // Made anew for each showing and gone after its OK.
  ResultDialog dialog(window);
  dialog.SetTexts(texts);
  dialog.exec();
}

void Dialogs::MessageBox(const std::string& text, const std::string& title, int style) {
  QString body = QString::fromStdString(text);
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QMessageBox box(Owner());
  box.setObjectName(QStringLiteral("MessageBox"));
  box.setWindowTitle(QString::fromStdString(title));
  box.setTextFormat(Qt::PlainText);
  box.setText(body);
  box.setIcon((style & kMessageStop) != 0 ? QMessageBox::Critical : QMessageBox::NoIcon);
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  BackToMain();
}

std::optional<std::string> Dialogs::ChooseFile(bool saving, const FileDialogSettings& settings) {
  QFileDialog dialog(Owner(), QString::fromStdString(settings.title), QString::fromStdString(settings.initialFolder),
                     QtFileFilter(settings.filter));
  dialog.setObjectName(QStringLiteral("ComDialog1"));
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

FrmGameConditions& Dialogs::Conditions() {
  // Made when the main window first sets its boxes, then only ever hidden.
  if (!conditions_) {
    conditions_ = std::make_unique<FrmGameConditions>();
    QObject::connect(conditions_.get(), &FrmGameConditions::BoxClicked, conditions_.get(),
                     [this](ConditionBox box, bool checked) {
                       if (game_ != nullptr) ConditionBoxClicked(*game_, box, checked);
                     });
  }
  return *conditions_;
}

void Dialogs::SetConditionBox(ConditionBox box, bool checked) { Conditions().SetBox(box, checked); }

void Dialogs::SetConditionCaption(ConditionBox box, const std::string& caption) {
  Conditions().SetCaption(box, QString::fromStdString(caption));
}

void Dialogs::ShowConditions() {
  Conditions().exec();
  BackToMain();
}

void Dialogs::ShowAbout() {
  LoadWindows();
  about_->exec();
  BackToMain();
}

void Dialogs::ShowHelp(const std::string& helpFile) {
  if (!help_) help_ = std::make_unique<HelpWindow>();
  help_->ShowDocument(QString::fromStdString(helpFile));
}

void Dialogs::CloseHelp() {
  if (help_) help_->close();
}

}  // namespace zarvane::qt
