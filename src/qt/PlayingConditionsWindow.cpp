#include "qt/PlayingConditionsWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "qt/DesignLook.h"
#include "qt/FitText.h"
#include "qt/Fonts.h"
#include "qt/Placement.h"
#include "qt/Twips.h"
#include "texts/Catalogue.h"

namespace zarvane::qt {

namespace {

constexpr double kDialogWidth = 8100;
constexpr double kDialogHeight = 4365;

// A caption that wraps within its box and ticks the box when clicked, as the
// box's own caption would.
class BoxCaption : public QLabel {
 public:
  BoxCaption(QCheckBox* box, QWidget* parent) : QLabel(parent), box_(box) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) box_->click();
  }

 private:
  QCheckBox* box_;
};

QGroupBox* Frame(QWidget* parent, const char* name, const QString& title, double width, double height) {
  auto* frame = new QGroupBox(title, parent);
  frame->setObjectName(QString::fromLatin1(name));
  frame->setFont(DesignFont(12, true));
  QPalette palette = frame->palette();
  palette.setColor(QPalette::WindowText, ToQColor(kMagenta));
  frame->setPalette(palette);
  frame->resize(ToPixels(width), ToPixels(height));
  return frame;
}

}  // namespace

PlayingConditionsWindow::PlayingConditionsWindow(QWidget* parent) : QDialog(parent, Qt::Dialog | kNoControlBox) {
  setObjectName(QStringLiteral("PlayingConditionsWindow"));
  setWindowTitle(QString::fromStdString(text::GameConditionsTitle()));
  setFixedSize(ToPixels(kDialogWidth), ToPixels(kDialogHeight));
  UseDesignLook(this);
  FillBackground(this, ToQColor(kLightOrange));

  QGroupBox* frame1 =
      Frame(this, "StartingTheNextGameFrame", QString::fromStdString(text::StartingTheNextGameFrame()), 3960, 2550);
  QGroupBox* frame2 = Frame(this, "LevelOfPlayFrame", QString::fromStdString(text::LevelOfPlayFrame()), 3360, 2520);
  // The two frames stand side by side, 200 apart, centred as a group.
  const double frame1Left = (kDialogWidth - (3960 + 200 + 3360)) / 2;
  frame1->move(ToPixels(frame1Left), ToPixels(300));
  frame2->move(ToPixels(frame1Left + 3960 + 200), ToPixels(300));

  AddBox(ConditionBox::EachDraws, frame1, "EachDrawsBox", 285, 420, 3450, 1020);
  AddBox(ConditionBox::WinnerStarts, frame1, "WinnerStartsBox", 285, 1515, 3105, 750);
  AddBox(ConditionBox::NovicePlayer, frame2, "NovicePlayerBox", 240, 450, 2775, 720);
  AddBox(ConditionBox::ExpertPlayer, frame2, "ExpertPlayerBox", 240, 1395, 3090, 945);
  AddBox(ConditionBox::GameHistory, this, "GameHistoryBox", 645, 2970, 6000, 660);

  auto* ok = new QPushButton(QString::fromStdString(text::OkButtonWithKey()), this);
  ok->setObjectName(QStringLiteral("OkButton"));
  ok->setGeometry(ToPixelRect((kDialogWidth - 1095) / 2, 3810, 1095, 375));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // Right to left, the frames change sides and each box stands right of its caption.
  MirrorWithWritingDirection(this, {frame1, frame2});

  CentreOnScreen(this);
}

void PlayingConditionsWindow::AddBox(ConditionBox box, QWidget* parent, const char* name, double left, double top,
                                     double width, double height) {
  // The check box is the indicator alone; its caption beside it wraps.
  auto* check = new QCheckBox(parent);
  check->setObjectName(QString::fromLatin1(name));
  const QRect place = ToPixelRect(left, top, width, height);
  const int indicator = check->sizeHint().width();
  check->setGeometry(place.left(), place.top(), indicator, place.height());
  auto* caption = new BoxCaption(check, parent);
  caption->setObjectName(QString::fromLatin1(name) + QStringLiteral("Caption"));
  caption->setFont(DesignFont(8.25, true));
  // The frame's magenta is for its own title only.
  QPalette palette = caption->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  caption->setPalette(palette);
  caption->setGeometry(place.left() + indicator + 2, place.top(), place.width() - indicator - 2, place.height());
  // clicked comes from the player only; the game's own settings stay silent.
  connect(check, &QCheckBox::clicked, this, [this, box](bool checked) { emit BoxClicked(box, checked); });
  boxes_[box] = {check, caption};
}

void PlayingConditionsWindow::SetBox(ConditionBox box, bool checked) { boxes_.at(box).check->setChecked(checked); }

void PlayingConditionsWindow::SetCaption(ConditionBox box, const QString& caption) {
  boxes_.at(box).caption->setText(caption);
  FitText(boxes_.at(box).caption);
  // The box shows only its indicator; a screen reader reads it by its caption.
  boxes_.at(box).check->setAccessibleName(caption);
}

bool PlayingConditionsWindow::IsChecked(ConditionBox box) const { return boxes_.at(box).check->isChecked(); }

QString PlayingConditionsWindow::Caption(ConditionBox box) const { return boxes_.at(box).caption->text(); }

}  // namespace zarvane::qt
