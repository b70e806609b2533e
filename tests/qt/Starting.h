#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "WhenModalShown.h"
#include "qt/FrontEnd.h"

namespace zarvane::qt {

// What a handler set going runs on in the event loop, pause by pause; a
// player waits for it as the computer plays. Up to a bound, for a test that
// would hang.
inline void UntilTheSequenceEnds(const Game& game) {
  QElapsedTimer wall;
  wall.start();
  while (game.SequenceWaiting() && wall.elapsed() < 60000) QTest::qWait(5);
}

// The same for whichever game a main window of the program shows.
inline void UntilTheSequenceEnds() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* main = qobject_cast<BoardWindow*>(window); main != nullptr && main->AttachedGame() != nullptr) {
      UntilTheSequenceEnds(*main->AttachedGame());
    }
  }
}

// The program past its name prompt, its main window active.
inline void StartWithName(FrontEnd& program, const char* name) {
  program.Start();
  QLineEdit* box = program.NamePrompt()->NameBox();
  for (const char* c = name; *c; ++c) QTest::keyClick(box, *c);
  QTest::keyClick(box, Qt::Key_Return);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Main()));
}

// "&Open a Previous Game" with the file chosen in its dialog.
inline void OpenThroughTheMenu(FrontEnd& program, const QString& path) {
  bool chosen = false;
  WhenModalShown([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // Typed in full, as a player may: the dialog then need not have listed
    // the folder yet, which it does in the background.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QFileInfo(path).absoluteFilePath());
    static_cast<QDialog*>(dialog)->accept();
    chosen = true;
  });
  program.Main().Menu(MenuId::OpenGame)->trigger();
  ASSERT_TRUE(chosen);
  // The main window has the keyboard again once the dialog has gone.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&program.Main()));
}

// A key as the player presses it, to whatever has the keyboard focus.
inline void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
  UntilTheSequenceEnds();
}

}  // namespace zarvane::qt
