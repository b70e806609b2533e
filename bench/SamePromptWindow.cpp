// The second baseline: a bare Qt window showing what the name prompt shows,
// written the plain way, up to its first paint. The same size (7050 x 1680
// twips), the label "What is Your Name?" in the same font, and a line edit of
// the same place and font. Any window that shows text pays for the fonts; this
// is what the game's own start-up is held to.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "FirstPaint.h"

namespace {

// The font the prompt asks for, resolved as the game resolves it.
QFont DesignFont(double points, bool bold = false) {
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool stay = zarvane::bench::StayAfterPaint(argc, argv);
  QApplication app(argc, argv);
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans"),
                              QStringLiteral("Sans Serif")});
  QWidget window;
  window.setWindowTitle(QStringLiteral("Zarvane"));
  window.setFixedSize(470, 112);
  auto* label = new QLabel(QStringLiteral("What is Your Name?"), &window);
  label->setFont(DesignFont(24, true));
  label->adjustSize();
  label->move(9, 33);
  auto* box = new QLineEdit(&window);
  box->setMaxLength(8);
  box->setFont(DesignFont(18));
  box->setGeometry(336, 32, 114, 40);
  box->setFocus();
  window.show();
  zarvane::bench::FirstPaint watcher(&window, stay);
  return QApplication::exec();
}
