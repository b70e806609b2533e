/*
 * Draws a highlight-coloured frame around one item of a picture area. Around stores the box in the
 * area's units and shows or hides the widget. Frame maps that box to widget pixels each time, so
 * the frame follows the area's scale. The widget covers the whole area and lets mouse events pass
 * through.
 */
#include "qt/FocusMark.h"

#include <QPainter>

#include "qt/PictureArea.h"

namespace zarvane::qt {

FocusMark::FocusMark(PictureArea* area) : QWidget(area), area_(area) {
  setObjectName(QStringLiteral("FocusMark"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusMark::Around(const std::optional<QRectF>& box) {
  // Nothing changes when the box and the visibility already match, which saves a repaint.
  if (box == box_ && isVisible() == box.has_value()) return;
  box_ = box;
  if (!box_) {
    hide();
    return;
  }
  setGeometry(area_->rect());
  raise();
  show();
  update();
}

QRect FocusMark::Frame() const {
  if (!box_) return {};
  const QRectF item(area_->ToWidget(box_->left(), box_->top()), area_->ToWidget(box_->right(), box_->bottom()));
  // The frame grows 3 pixels on each side (1 gap plus 2 thickness).
  const int out = kGap + kThickness;
  return item.toAlignedRect().adjusted(-out, -out, out, out);
}

void FocusMark::paintEvent(QPaintEvent*) {
  if (!box_) return;
  QPainter painter(this);
  const QRect outer = Frame();
  // The hole is the outer rectangle less the thickness; the four bars below fill exactly the ring
  // between them, with QRect corners counted inclusively.
  const QRect hole = outer.adjusted(kThickness, kThickness, -kThickness, -kThickness);
  const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
  // Four bars rather than a stroked outline: the frame stays exactly its
  // thickness whatever the device pixel ratio.
  painter.fillRect(QRect(outer.topLeft(), QPoint(outer.right(), hole.top() - 1)), colour);
  painter.fillRect(QRect(QPoint(outer.left(), hole.bottom() + 1), outer.bottomRight()), colour);
  painter.fillRect(QRect(QPoint(outer.left(), hole.top()), QPoint(hole.left() - 1, hole.bottom())), colour);
  painter.fillRect(QRect(QPoint(hole.right() + 1, hole.top()), QPoint(outer.right(), hole.bottom())), colour);
}

}  // namespace zarvane::qt
