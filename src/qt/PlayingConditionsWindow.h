#pragma once

#include <QDialog>
#include <map>

#include "ports/Ports.h"

class QCheckBox;
class QLabel;

namespace zarvane::qt {

// The playing conditions dialog. It only mirrors the game's five boxes: the
// game sets their values and captions, and hears of every click on one.
class PlayingConditionsWindow : public QDialog {
  Q_OBJECT

 public:
  explicit PlayingConditionsWindow(QWidget* parent = nullptr);

  void SetBox(ConditionBox box, bool checked);
  void SetCaption(ConditionBox box, const QString& caption);
  bool IsChecked(ConditionBox box) const;
  QString Caption(ConditionBox box) const;
  QCheckBox* Box(ConditionBox box) const { return boxes_.at(box).check; }

 signals:
  // A click by the player on a box, with the value the box now shows.
  void BoxClicked(ConditionBox box, bool checked);

 private:
  struct CaptionedBox {
    QCheckBox* check = nullptr;
    QLabel* caption = nullptr;
  };
  void AddBox(ConditionBox box, QWidget* parent, const char* name, double left, double top, double width,
              double height);
  std::map<ConditionBox, CaptionedBox> boxes_;
};

}  // namespace zarvane::qt
