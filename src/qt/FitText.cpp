/*
 * Shrinks a label's font in quarter-point steps until its text fits the label's contents rect.
 * FitText stores the label's first font as a property and installs a resize filter once. After
 * that, each call or resize refits from that stored font, so a shorter text can grow back to it.
 */
#include "qt/FitText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

namespace zarvane::qt {

namespace {

// The font the label was given before any fitting, kept on the label.
constexpr const char* kDesignFont = "zarvaneDesignFont";
// Small enough for the longest translation, large enough to read.
constexpr double kSmallestPoints = 6.0;

bool TextFits(const QLabel* label, const QFont& font) {
  QString text = label->text();
  // A doubled ampersand is drawn as one character, so it becomes one placeholder that still takes
  // room; with a buddy, a single ampersand marks a shortcut and is not drawn.
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  if (label->buddy() != nullptr) text.remove(QLatin1Char('&'));
  const QFontMetrics metrics(font);
  const int margin = label->margin();
  const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
  if (label->wordWrap()) {
    // The tall rectangle stops the wrapped text being clipped, so its full height can be compared
    // with the room.
    return metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text).height() <= room.height();
  }
  return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
}

void FitNow(QLabel* label) {
  const QFont design = label->property(kDesignFont).value<QFont>();
  if (label->text().isEmpty() || label->width() <= 0 || TextFits(label, design)) {
    if (label->font() != design) label->setFont(design);
    return;
  }
  QFont font = design;
  // pointSizeF is not positive when the font was sized in pixels, so 9 points is the starting
  // point then.
  double points = design.pointSizeF() > 0 ? design.pointSizeF() : 9.0;
  // From 8.25 points this tries 8.0, 7.75 and so on; if nothing fits, the loop stops at 6.0 and
  // the label keeps that size.
  while (points > kSmallestPoints) {
    points -= 0.25;
    font.setPointSizeF(points);
    if (TextFits(label, font)) break;
  }
  label->setFont(font);
}

class Refit : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) FitNow(static_cast<QLabel*>(watched));
    // Returning false lets the label still handle its own resize.
    return false;
  }
};

}  // namespace

void FitText(QLabel* label) {
  // The property doubles as the mark that the filter is installed, so later calls neither add a
  // second filter nor overwrite the design font with a shrunk one.
  if (!label->property(kDesignFont).isValid()) {
    label->setProperty(kDesignFont, label->font());
    label->installEventFilter(new Refit(label));
  }
  FitNow(label);
}

}  // namespace zarvane::qt
