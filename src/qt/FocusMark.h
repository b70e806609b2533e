#pragma once

#include <QRectF>
#include <QWidget>
#include <optional>

namespace zarvane::qt {

class PictureArea;

// The keyboard's focus mark: a frame around one item of a picture area. It is
// a widget of its own laid over the area, so it never touches the area's
// drawing, which the game reads back; it also stays above the labels inside
// the area.
class FocusMark : public QWidget {
  Q_OBJECT

 public:
  explicit FocusMark(PictureArea* area);

  // Around a box in the area's units; nothing hides the mark.
  void Around(const std::optional<QRectF>& box);
  std::optional<QRectF> Box() const { return box_; }
  // The frame in widget pixels, outside the item with a pixel to spare.
  QRect Frame() const;

  static constexpr int kThickness = 2;
  static constexpr int kGap = 1;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  PictureArea* area_;
  std::optional<QRectF> box_;
};

}  // namespace zarvane::qt
