#include "qt/WindowIcon.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QStyleHints>
#include <array>
#include <optional>

namespace zarvane::qt {

namespace {

const QColor kFace(0, 0, 0);
const QColor kPip(255, 255, 255);
const QColor kBrownEdge(0x8b, 0x5a, 0x2b);
const QColor kLightEdge(0xf0, 0xe0, 0xc0);

QColor EdgeOf(IconShade shade) { return shade == IconShade::ForDarkPanels ? kLightEdge : kBrownEdge; }

// One domino of the large drawing: 100 wide and 196 tall about the origin,
// its pips given as offsets from the centre.
template <std::size_t N>
void Domino(QPainter& p, QPointF centre, double degrees, const std::array<QPointF, N>& pips, const QColor& edge) {
  p.save();
  p.translate(centre);
  p.rotate(degrees);
  p.setPen(QPen(edge, 9));
  p.setBrush(kFace);
  p.drawRoundedRect(QRectF(-50, -98, 100, 196), 14, 14);
  p.setPen(QPen(edge, 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-40, 0), QPointF(40, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(kPip);
  for (const QPointF& pip : pips) p.drawEllipse(pip, 10, 10);
  p.restore();
}

void PaintLarge(QPainter& p, int size, const QColor& edge) {
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 256.0, size / 256.0);
  p.translate(128, 128);
  p.scale(0.9, 0.9);
  p.translate(-128, -128);
  // Behind, a 6-4 leaning right; in front, a 5-2 leaning left.
  Domino(p, QPointF(166, 112), 22,
         std::array<QPointF, 10>{QPointF(-24, -74), QPointF(-24, -49), QPointF(-24, -24), QPointF(24, -74),
                                 QPointF(24, -49), QPointF(24, -24), QPointF(-24, 24), QPointF(24, 24),
                                 QPointF(-24, 74), QPointF(24, 74)},
         edge);
  Domino(p, QPointF(92, 140), -12,
         std::array<QPointF, 7>{QPointF(-24, -74), QPointF(24, -74), QPointF(0, -49), QPointF(-24, -24),
                                QPointF(24, -24), QPointF(-24, 24), QPointF(24, 74)},
         edge);
}

// One upright 2-1 on the pixel grid, sharp at 16 by 16.
void PaintSmall(QPainter& p, const QColor& edge) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(edge, 1));
  p.setBrush(kFace);
  p.drawRoundedRect(QRectF(3.5, 0.5, 9, 15), 1.5, 1.5);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(4, 8, 8, 1), edge);
  for (const QPoint at : {QPoint(5, 2), QPoint(9, 5), QPoint(7, 11)}) p.fillRect(QRect(at, QSize(2, 2)), kPip);
}

QPixmap Paint(int size, IconShade shade) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  if (size == 16) {
    PaintSmall(p, EdgeOf(shade));
  } else {
    PaintLarge(p, size, EdgeOf(shade));
  }
  return pixmap;
}

// Follows the desktop's theme while the game runs.
class ThemeWatch final : public QObject {
 public:
  using QObject::QObject;

  void SetIcon() {
    const IconShade shade = ShadeFor(QApplication::palette());
    if (shown_ && *shown_ == shade) return;
    shown_ = shade;
    QApplication::setWindowIcon(GameIcon(shade));
  }

 protected:
  // Qt tells every window of a new palette; the first to hear of it sets the
  // icon, the others find it set.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ApplicationPaletteChange || event->type() == QEvent::ThemeChange) SetIcon();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::optional<IconShade> shown_;
};

}  // namespace

QIcon GameIcon(IconShade shade) {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) icon.addPixmap(Paint(size, shade));
  return icon;
}

IconShade ShadeFor(const QPalette& palette) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Dark: return IconShade::ForDarkPanels;
    case Qt::ColorScheme::Light: return IconShade::ForLightPanels;
    default: break;
  }
#endif
  const bool dark = palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
  return dark ? IconShade::ForDarkPanels : IconShade::ForLightPanels;
}

void UseGameIcon() {
  // One for the application, made with it and gone with it.
  static QPointer<ThemeWatch> watch;
  if (watch.isNull()) {
    watch = new ThemeWatch(qApp);
    qApp->installEventFilter(watch);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, watch,
                     [w = watch.data()] { w->SetIcon(); });
#endif
  }
  watch->SetIcon();
}

}  // namespace zarvane::qt
