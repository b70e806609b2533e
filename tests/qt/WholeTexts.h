#pragma once

// Whether a window shows each of its texts whole: every label and button at
// least as wide and as tall as its text. Shared by the large-font and the
// language tests.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <string>

#include "qt/AboutWindow.h"
#include "qt/Dialogs.h"
#include "qt/PlayingConditionsWindow.h"

namespace zarvane::qt {

inline QString TextOf(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* box = qobject_cast<const QLineEdit*>(widget)) return box->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  return {};
}

// A text as shown: access-key marks dropped, "&&" shown as one "&".
inline QString WithoutMarks(const QString& text) {
  QString shown = text;
  shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  shown.remove(QLatin1Char('&'));
  shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return shown;
}

// The room a widget gives its text.
inline QRect TextRoom(QWidget* w) {
  if (auto* button = qobject_cast<QPushButton*>(w)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.features = button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  }
  if (auto* label = qobject_cast<QLabel*>(w)) {
    return label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
  }
  return w->contentsRect();
}

inline void ExpectWholeTexts(QWidget* window, const std::string& what) {
  SCOPED_TRACE(what);
  int texts = 0;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->window() != window || !w->isVisibleTo(window)) continue;
    const bool label = qobject_cast<QLabel*>(w) != nullptr;
    if (!label && qobject_cast<QPushButton*>(w) == nullptr) continue;
    const QString text = WithoutMarks(TextOf(w));
    if (text.trimmed().isEmpty()) continue;
    ++texts;
    const QFontMetrics metrics(w->font());
    const QRect room = TextRoom(w);
    const std::string name = w->objectName().toStdString() + " \"" + text.toStdString() + "\"";
    if (label && static_cast<QLabel*>(w)->wordWrap()) {
      const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text);
      EXPECT_LE(needed.height(), room.height()) << name << " wrapped in " << room.width();
      continue;
    }
    EXPECT_LE(metrics.horizontalAdvance(text), room.width()) << name;
    EXPECT_LE(metrics.height(), room.height()) << name;
  }
  EXPECT_GT(texts, 0);
}

// The playing conditions and About, each shown, checked and hidden again.
inline void ExpectWholeConditionsAndAbout(Dialogs& dialogs) {
  dialogs.Conditions().show();
  ExpectWholeTexts(&dialogs.Conditions(), "playing conditions");
  dialogs.Conditions().hide();
  dialogs.About()->show();
  ExpectWholeTexts(dialogs.About(), "About");
  dialogs.About()->hide();
}

}  // namespace zarvane::qt
