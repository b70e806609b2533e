#pragma once

#include <QLabel>
#include <QPalette>
#include <vector>

class QPainter;

namespace zarvane::qt {

// A frame line a whole number of device pixels wide: one logical pixel
// becomes 1 at 1.25, 2 at 1.5 and 1.75. Lines Qt draws one logical pixel wide
// cover one or two device pixels at a fractional scale, by where they fall,
// and one that falls on the edge of its widget's clip is lost altogether.
int WholeDevicePixels(double logicalPixels, double ratio);

// A pen width in logical pixels that is whole in device pixels.
double WholePenWidth(double logicalPixels, double ratio);

// The bevels of the design's controls, outside in: each ring one logical
// pixel, drawn in the colour of its top and left edges and that of its bottom
// and right edges.
struct Ring {
  QPalette::ColorRole topLeft, bottomRight;
};
using Bevel = std::vector<Ring>;
// A control's one sunken pixel (a picture area, a 3D panel, the message line).
Bevel SunkenPanel();
// A raised 3D panel two pixels deep.
Bevel RaisedPanel();
// A status bar panel's sunken box: a dark and a light line.
Bevel SunkenBox();

// Draws the bevel along the inside of rect (widget coordinates), on the
// device pixels the widget's own area covers, each ring whole device pixels.
void DrawBevel(QPainter& painter, const QRect& rect, const QPalette& palette, const Bevel& bevel);

// A label in a bevel that stays whole at every scale; the text sits inside
// the bevel as it would inside a frame.
class BevelledLabel : public QLabel {
 public:
  BevelledLabel(Bevel bevel, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Bevel bevel_;
};

}  // namespace zarvane::qt
