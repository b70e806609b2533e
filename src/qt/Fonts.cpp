#include "qt/Fonts.h"

#include <QStringList>

namespace zarvane::qt {

void InstallFontSubstitutes() {
  // Liberation Sans (and its twin Arimo) share Arial's widths, the closest
  // thing on Linux to the face the windows were laid out in.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Sans Serif")});
}

QFont DesignFont(double points, bool bold) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace zarvane::qt
