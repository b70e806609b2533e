// A picture of long chains on the play field, laid by the game's own chain
// layout and painted by the real Qt picture area, for checking by eye that
// every domino is in the field and clear of the others.
//   zarvane_render_chains [output.png]
// Runs on any Qt platform; offscreen and three times the pixel density unless
// QT_QPA_PLATFORM or QT_SCALE_FACTOR say otherwise.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "ChainGrowing.h"
#include "FakePorts.h"
#include "qt/PictureArea.h"
#include "qt/Twips.h"
#include "rules/Chains.h"
#include "screen/WindowLayout.h"

namespace {

using zarvane::Chain;
using zarvane::Game;
using zarvane::PictureId;

// The fake main window, except that the play field is a real Qt picture area.
class QtFieldWindow : public zarvane::testing::FakeMainWindow {
 public:
  explicit QtFieldWindow(zarvane::qt::PictureArea& view) : view_(view) {}
  zarvane::PictureArea& Picture(PictureId id) override {
    return id == PictureId::View ? static_cast<zarvane::PictureArea&>(view_) : FakeMainWindow::Picture(id);
  }

 private:
  zarvane::qt::PictureArea& view_;
};

// A closed line through the whole double-six set: each value pair once, each
// double where its value comes up first.
const std::vector<int> kWholeSet = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 0,
                                    2, 4, 6, 1, 3, 5, 0, 3, 6, 2, 5, 1, 4, 0};

struct Scene {
  const char* caption;
  int start;  // where the line starts in the closed line
  int set;    // the set domino's place in the line, 0..27
};

// Lays a 28-domino stretch of the closed line, the set domino at `set`, then
// both chains outwards in turn as far as each goes.
void LayLine(Game& g, const Scene& scene) {
  std::vector<int> v;
  for (int i = 0; i <= 28; ++i) v.push_back(kWholeSet[static_cast<std::size_t>((scene.start + i) % 28)]);
  zarvane::testing::LaySetDomino(g, v[scene.set], v[scene.set + 1]);
  int left = scene.set, right = scene.set + 1;
  while (left > 0 || right < 28) {
    if (left > 0) {
      zarvane::testing::LayOnChain(g, Chain::Left, v[left], v[left - 1]);
      --left;
    }
    if (right < 28) {
      zarvane::testing::LayOnChain(g, Chain::Right, v[right], v[right + 1]);
      ++right;
    }
  }
}

QImage RenderScene(const Scene& scene, const zarvane::MainLayout& layout) {
  zarvane::qt::PictureArea view(nullptr, zarvane::kBlack, zarvane::kLightGrey, zarvane::kGreen);
  const QRect box = zarvane::qt::ToPixelRect(0, 0, layout.playFieldArea.width, layout.playFieldArea.height);
  // The field's scale maps the area's outer size onto its inner area.
  view.resize(box.size());
  view.SetScale(layout.viewScaleWidth, layout.viewScaleHeight);
  view.Clear();

  QtFieldWindow main(view);
  zarvane::testing::FakeDialogs dialogs;
  zarvane::testing::FakeClock clock;
  zarvane::testing::ScriptedRandom random;
  zarvane::testing::FakeSystem system;
  zarvane::Ports ports{main, dialogs, clock, random, system};
  Game game(ports);
  LayLine(game, scene);
  std::printf("%-44s left chain %2d rows, right chain %2d rows\n", scene.caption, game.position.leftChainRows,
              game.position.rightChainRows);
  return view.Image().copy();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "3");
  QApplication app(argc, argv);
  const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("long-chains.png");

  const zarvane::MainLayout layout = zarvane::ComputeMainLayout(zarvane::testing::FakeMainWindow{}.metrics);
  const Scene scenes[] = {
      {"Both chains long: 15 rows left, 14 right", 0, 14},
      {"The right chain alone, 28 rows", 14, 0},
      {"The left chain alone, 28 rows", 0, 27},
  };

  std::vector<QImage> fields;
  for (const Scene& scene : scenes) fields.push_back(RenderScene(scene, layout));

  // The fields one above the other, each framed so its edge shows, with a caption.
  const qreal ratio = fields.front().devicePixelRatio();
  const int frame = static_cast<int>(2 * ratio), captionHeight = static_cast<int>(22 * ratio);
  const int gap = static_cast<int>(12 * ratio);
  const int width = fields.front().width() + 2 * frame + 2 * gap;
  int height = gap;
  for (const QImage& field : fields) height += captionHeight + field.height() + 2 * frame + gap;
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(static_cast<int>(14 * ratio));
  painter.setFont(font);
  int y = gap;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    QImage field = fields[i];
    field.setDevicePixelRatio(1);
    painter.setPen(Qt::black);
    painter.drawText(QRect(gap, y, width - 2 * gap, captionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromLatin1(scenes[i].caption));
    y += captionHeight;
    painter.fillRect(QRect(gap, y, field.width() + 2 * frame, field.height() + 2 * frame), QColor(40, 40, 160));
    painter.drawImage(QPoint(gap + frame, y + frame), field);
    y += field.height() + 2 * frame + gap;
  }
  painter.end();
  if (!sheet.save(output)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(output));
    return 1;
  }
  std::printf("%s  %d x %d pixels, play field %g x %g units\n", qPrintable(output), sheet.width(), sheet.height(),
              layout.viewScaleWidth, layout.viewScaleHeight);
  return 0;
}
