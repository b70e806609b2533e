/*
 * Builds the About box: a fixed-size dialog in the design's light red, with seven bold text lines
 * placed at fixed heights in twips and one default OK button that accepts it. Each line is sized
 * to its text, then set at the left margin or centred across the box. Mirroring for the writing
 * direction and centring on the screen come last, once every child has its place.
 */
#include "qt/AboutWindow.h"

#include <QLabel>
#include <QPushButton>

#include "qt/DesignLook.h"
#include "qt/Fonts.h"
#include "qt/Placement.h"
#include "qt/Twips.h"
#include "texts/Catalogue.h"

namespace zarvane::qt {

namespace {
constexpr double kBoxWidth = 5925;
constexpr double kBoxHeight = 4785;
}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent, Qt::Dialog | kNoControlBox) {
  setObjectName(QStringLiteral("AboutWindow"));
  setWindowTitle(QString::fromStdString(text::AboutTitle()));
  setFixedSize(ToPixels(kBoxWidth), ToPixels(kBoxHeight));
  UseDesignLook(this);
  FillBackground(this, ToQColor(kLightRed));

  const struct {
    const char* name;
    std::string text;
    double points;
    double top;
    bool centred;
  } lines[] = {
      {"GameNameLine", text::GameName(), 12, 240, false},   {"TaglineLine", text::AboutTagline(), 12, 720, true},
      {"AboutLine1", text::AboutLine1(), 9.75, 1260, true}, {"AboutLine2", text::AboutLine2(), 9.75, 1740, true},
      {"AboutLine3", text::AboutLine3(), 9.75, 2100, true}, {"AboutLine4", text::AboutLine4(), 9.75, 2760, true},
      {"DateLine", text::AboutDate(), 12, 3360, true},
  };
  // Each label is sized to its text first, since centring needs its final width.
  for (const auto& line : lines) {
    auto* label = new QLabel(QString::fromStdString(line.text), this);
    label->setObjectName(QString::fromLatin1(line.name));
    label->setFont(DesignFont(line.points, true));
    label->adjustSize();
    // A label 200 pixels narrower than the box starts 100 pixels in.
    const int left = line.centred ? (ToPixels(kBoxWidth) - label->width()) / 2 : ToPixels(240);
    label->move(left, ToPixels(line.top));
  }

  auto* ok = new QPushButton(QString::fromStdString(text::OkButton()), this);
  ok->setObjectName(QStringLiteral("OkButton"));
  ok->setDefault(true);
  // Centred by the same rule, using the fixed width set above.
  ok->setGeometry((width() - ToPixels(1410)) / 2, ToPixels(4275), ToPixels(1410), ToPixels(450));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // Right to left, the game's name starts at the right.
  MirrorWithWritingDirection(this);

  // Runs after the size is fixed, so the centring uses the final dialog size.
  CentreOnScreen(this);
}

}  // namespace zarvane::qt
