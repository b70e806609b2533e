/*
 * Builds the five result dialogs from design coordinates that ToPixels turns into pixels, and
 * paints the picture behind three of them. The constructor picks, for each kind, an object name, a
 * design size, a background colour, whether the window can be resized, and its child widgets.
 * SetTexts must be called after construction: it fills the caption and whichever of line1_ and
 * line2_ the kind created. Winner and Loser create neither line, so SetTexts skips both.
 * AddOkButton names its button "OkButton", and both SetTexts and BuildTieWindow look the button up
 * by that name.
 */
#include "qt/ResultWindows.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "qt/DesignLook.h"
#include "qt/FitText.h"
#include "qt/Fonts.h"
#include "qt/Language.h"
#include "qt/Placement.h"
#include "qt/ResultPictures.h"
#include "qt/Twips.h"
#include "qt/WholePixels.h"
#include "texts/Catalogue.h"

namespace zarvane::qt {

namespace {

// The rounded frame around a score window's two texts.
class RoundedShape : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, WholePenWidth(2, devicePixelRatioF())));
    p.setBrush(Qt::NoBrush);
    // The corner radius is a sixth of the shorter side, so a 120 by 60 frame gets 10-pixel
    // corners.
    const double corner = std::min(width(), height()) / 6.0;
    // The rectangle is inset by half the pen so the stroke is not clipped at the widget's edge; a
    // 2-pixel pen insets it by 1 on every side.
    const double half = p.pen().widthF() / 2;
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), corner, corner);
  }
};

QLabel* Icon(QWidget* parent, const char* name, ResultIcon icon, double left, double top, double side, bool border) {
  // With a border, the picture sits in a sunken bevelled panel. The geometry is a square of the
  // given side.
  auto* label = border ? new BevelledLabel(SunkenPanel(), parent) : new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(ToPixelRect(left, top, side, side));
  label->setAlignment(Qt::AlignCenter);
  // The pixmap is drawn at the parent's pixel ratio as it stands when the label is built.
  label->setPixmap(IconPixmap(icon, parent->devicePixelRatioF()));
  return label;
}

QLabel* Text(QWidget* parent, const char* name, double left, double top) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(DesignFont(18));
  // Only the position is set here; SetTexts sizes the label to its text later.
  label->move(ToPixels(left), ToPixels(top));
  return label;
}

}  // namespace

ResultDialog::ResultDialog(ResultWindow kind, QWidget* parent)
    : QDialog(parent, Qt::Dialog | kNoControlBox), kind_(kind) {
  UseDesignLook(this);
  Colour background = kLightCyan;
  bool sizeable = false;
  switch (kind) {
    case ResultWindow::Winner:
      setObjectName(QStringLiteral("WinnerWindow"));
      designSize_ = QSize(ToPixels(6690), ToPixels(4395));
      background = kLightMagenta;
      // Winner is the only kind with an OK button of its own that can also be resized.
      sizeable = true;
      AddOkButton(2685, 3960, 945, 375);
      PlaceWindow(this, ToPixels(1140), ToPixels(1515));
      break;
    case ResultWindow::Loser:
      setObjectName(QStringLiteral("LoserWindow"));
      designSize_ = QSize(ToPixels(6690), ToPixels(4140));
      background = kRed;
      AddOkButton(2700, 3780, 1005, 330);
      break;
    case ResultWindow::PlayerScoreWins:
      setObjectName(QStringLiteral("PlayerScoreWinsWindow"));
      designSize_ = QSize(ToPixels(4245), ToPixels(2850));
      sizeable = true;
      // The score and tie builders add their own OK buttons.
      BuildScoreWindow(true);
      PlaceWindow(this, ToPixels(2595), ToPixels(2610));
      break;
    case ResultWindow::ComputerScoreWins:
      setObjectName(QStringLiteral("ComputerScoreWinsWindow"));
      designSize_ = QSize(ToPixels(4260), ToPixels(3375));
      BuildScoreWindow(false);
      PlaceWindow(this, ToPixels(2310), ToPixels(1905));
      break;
    case ResultWindow::PlayerScoreTies:
      setObjectName(QStringLiteral("ScoreTieWindow"));
      designSize_ = QSize(ToPixels(8535), ToPixels(5805));
      background = kLightOrange;
      BuildTieWindow();
      break;
  }
  // A resizable window starts at its design size, while the others are fixed to it.
  if (sizeable) {
    resize(designSize_);
  } else {
    setFixedSize(designSize_);
  }
  FillBackground(this, ToQColor(background));
  // Right to left, the texts, the pictures beside them and OK change sides; the painted picture
  // behind them does not.
  MirrorWithWritingDirection(this);
  // These two kinds are centred on the screen after sizing, because the others were placed by
  // PlaceWindow or keep their default position.
  if (kind == ResultWindow::Loser || kind == ResultWindow::PlayerScoreTies) CentreOnScreen(this);
}

void ResultDialog::AddOkButton(double left, double top, double width, double height) {
  auto* ok = new QPushButton(QString::fromStdString(text::OkButtonWithKey()), this);
  ok->setObjectName(QStringLiteral("OkButton"));
  ok->setGeometry(ToPixelRect(left, top, width, height));
  // As the default button, OK is what Enter presses, and it accepts the dialog.
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void ResultDialog::BuildScoreWindow(bool playerWins) {
  if (playerWins) {
    Icon(this, "StarPicture", ResultIcon::Star, 195, 315, 480, false);
    Icon(this, "TrophyPicture", ResultIcon::Trophy, 1883, 240, 480, false);
    Icon(this, "SmilePicture", ResultIcon::Smile, 3570, 315, 480, false);
    auto* shape = new RoundedShape(this);
    shape->setObjectName(QStringLiteral("ResultFrame"));
    shape->setGeometry(ToPixelRect(360, 960, 3525, 1200));
    line1_ = Text(this, "FirstResultLine", 1388, 1065);
    line2_ = Text(this, "SecondResultLine", 525, 1575);
    AddOkButton(1620, 2355, 840, 360);
  } else {
    Icon(this, "ComputerPicture", ResultIcon::Computer, 1245, 375, 480, false);
    Icon(this, "ChipPicture", ResultIcon::Chip, 2370, 390, 480, false);
    Icon(this, "DominoPicture", ResultIcon::Domino, 1800, 855, 540, true);
    auto* shape = new RoundedShape(this);
    shape->setObjectName(QStringLiteral("ResultFrame"));
    shape->setGeometry(ToPixelRect(315, 1470, 3690, 1170));
    line1_ = Text(this, "FirstResultLine", 435, 1590);
    line2_ = Text(this, "SecondResultLine", 435, 2100);
    AddOkButton(1200, 2880, 1710, 345);
  }
}

void ResultDialog::BuildTieWindow() {
  // In the tie window line1_ is a raised panel, and line2_ stays null.
  line1_ = new BevelledLabel(RaisedPanel(), this);
  line1_->setObjectName(QStringLiteral("TiePanel"));
  line1_->setFont(DesignFont(18, true));
  line1_->setAlignment(Qt::AlignCenter);
  FillBackground(line1_, ToQColor(kLightGrey));
  line1_->setGeometry(ToPixelRect(195, 75, 4320, 750));
  AddOkButton(3600, 5190, 1275, 495);
  // This lookup works only because AddOkButton has just created the button named "OkButton".
  findChild<QPushButton*>(QStringLiteral("OkButton"))->setFont(DesignFont(9.75, true));
}

namespace {

// A caption spelt out letter by letter, "W I N N E R", is one word to a
// screen reader, "Winner"; any other caption is read as it is.
QString SpokenCaption(const QString& caption) {
  // For "W I N N E R" the split gives six one-letter parts, which join to "WINNER" and come back
  // as "Winner". "Game Over" keeps its four-letter part, so it is returned unchanged.
  const QStringList parts = caption.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // A caption of a single part, or an empty one, is spoken as written.
  if (parts.size() < 2) return caption;
  for (const QString& part : parts) {
    if (part.size() != 1 || !part[0].isLetter()) return caption;
  }
  const QString word = parts.join(QString());
  return word.left(1).toUpper() + word.mid(1).toLower();
}

}  // namespace

void ResultDialog::SetTexts(const ResultTexts& texts) {
  setWindowTitle(QString::fromStdString(texts.caption));
  // The title bar keeps the caption; a screen reader hears a word, and on
  // OK, which has the focus as the window opens, why the game ended.
  setAccessibleName(SpokenCaption(windowTitle()));
  if (auto* ok = findChild<QPushButton*>(QStringLiteral("OkButton"))) {
    ok->setAccessibleDescription(QString::fromStdString(texts.spoken));
  }
  if (line1_ != nullptr) {
    line1_->setText(InWritingDirection(QString::fromStdString(texts.line1)));
    // Score windows grow their labels to fit the text; the tie panel keeps its size and fits the
    // text inside it.
    if (kind_ != ResultWindow::PlayerScoreTies) {
      SizeToContents(line1_);
    } else {
      FitText(line1_);  // the tie's panel keeps the design's size
    }
  }
  if (line2_ != nullptr) {
    line2_->setText(InWritingDirection(QString::fromStdString(texts.line2)));
    SizeToContents(line2_);
  }
}

void ResultDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  // The picture is drawn at the design size, not the current size, so a resized Winner window
  // keeps its picture at the original scale.
  const QSizeF size(designSize_);
  switch (kind_) {
    case ResultWindow::Winner: PaintWinnerPicture(painter, size); break;
    case ResultWindow::Loser: PaintLoserPicture(painter, size); break;
    case ResultWindow::PlayerScoreTies: PaintTiePicture(painter, size); break;
    case ResultWindow::PlayerScoreWins:
    // The score windows show only their icons and frame, with no painted picture.
    case ResultWindow::ComputerScoreWins: break;
  }
}

}  // namespace zarvane::qt
