#include "qt/NamePromptWindow.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "play/Help.h"
#include "play/NameEntry.h"
#include "play/StartUp.h"
#include "qt/DesignLook.h"
#include "qt/Dialogs.h"
#include "qt/Fonts.h"
#include "qt/GameApplication.h"
#include "qt/Placement.h"
#include "qt/Twips.h"
#include "screen/Game.h"
#include "texts/Catalogue.h"

namespace zarvane::qt {

int KeyPressCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab: return 9;
    default: break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return -1;  // arrows, shift and the like type nothing
  return text.at(0).unicode();
}

NamePromptWindow::NamePromptWindow(Game& game, Dialogs& dialogs)
    : QWidget(nullptr, Qt::Window | kNoControlBox), game_(game), dialogs_(dialogs) {
  setObjectName(QStringLiteral("NamePromptWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QString::fromStdString(text::GameName()));
  setFixedSize(ToPixels(7050), ToPixels(1680));
  UseDesignLook(this);
  FillBackground(this, ToQColor(kLightRed));

  question_ = new QLabel(QString::fromStdString(text::WhatIsYourName()), this);
  question_->setObjectName(QStringLiteral("Question"));
  question_->setFont(DesignFont(24, true));
  question_->adjustSize();
  question_->move(ToPixels(135), ToPixels(495));

  nameBox_ = new QLineEdit(this);
  nameBox_->setObjectName(QStringLiteral("NameBox"));
  nameBox_->setMaxLength(8);
  nameBox_->setFont(DesignFont(18));
  nameBox_->setGeometry(ToPixelRect(5040, 480, 1710, 600));
  QPalette boxPalette = nameBox_->palette();
  boxPalette.setColor(QPalette::Base, ToQColor(kOrange));
  nameBox_->setPalette(boxPalette);
  nameBox_->installEventFilter(this);
  // A screen reader reads the question as the box's label.
  question_->setBuddy(nameBox_);
  // Right to left, the question stands on the right and the box after it on the left.
  MirrorWithWritingDirection(this);

  // Loading the prompt: centre it. The windows behind it wait for its first
  // paint (LoadBehind).
  CentreOnScreen(this);
  dialogs.SetNamePrompt(this);
  nameBox_->setFocus();
}

void NamePromptWindow::LoadBehind() {
  if (loaded_) return;
  loaded_ = true;
  GameApplication::PassGate(game_, Input::AnyTime, [this] { MainWindowLoads(game_); });
  dialogs_.LoadWindows();
}

void NamePromptWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (loadQueued_ || loaded_) return;
  loadQueued_ = true;
  // Once back in the event loop, when this paint has reached the screen.
  QTimer::singleShot(0, this, &NamePromptWindow::LoadBehind);
}

bool NamePromptWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == nameBox_ && event->type() == QEvent::KeyPress && !dismissed_) {
    // Enter shows the main window, so it must be loaded by then.
    LoadBehind();
    const int code = KeyPressCode(*static_cast<QKeyEvent*>(event));
    // The game hears the key first; the box then takes it as usual, unless
    // the key ended the entry and the prompt is on its way out.
    bool ended = false;
    if (code >= 0) GameApplication::PassGate(game_, Input::AnyTime, [&] { ended = NameEntryKey(game_, code); });
    if (ended) return true;
  }
  if (watched == nameBox_ && event->type() == QEvent::FocusIn && QAccessible::isActive()) {
    // A screen reader hears of the focus only after the window's own
    // activation, or it keeps the window and never reads the question.
    QTimer::singleShot(0, nameBox_, [box = nameBox_] {
      if (!box->hasFocus()) return;
      QAccessibleEvent focus(box, QAccessible::Focus);
      QAccessible::updateAccessibility(&focus);
    });
  }
  return QWidget::eventFilter(watched, event);
}

void NamePromptWindow::Dismiss() {
  dismissed_ = true;
  hide();
  deleteLater();
}

void NamePromptWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // Closed by the window manager before a name was given: nothing else is on
  // the screen, so the program ends as the main window's unload would end it.
  if (!dismissed_) {
    GameApplication::PassGate(game_, Input::AnyTime, [this] {
      MainWindowUnloads(game_);
      game_.ui.system.EndProgram();
    });
  }
}

}  // namespace zarvane::qt
