#pragma once

#include <QDialog>

#include "ports/Ports.h"

class QLabel;

namespace zarvane::qt {

// One of the five windows that announce how a game ended. Its OK closes it;
// what happens next is the game's business.
class ResultDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ResultDialog(ResultWindow kind, QWidget* parent = nullptr);

  ResultWindow Kind() const { return kind_; }
  // Caption and the texts inside, as the game words them.
  void SetTexts(const ResultTexts& texts);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void BuildScoreWindow(bool playerWins);
  void BuildTieWindow();
  void AddOkButton(double left, double top, double width, double height);

  ResultWindow kind_;
  QSize designSize_;
  QLabel* line1_ = nullptr;
  QLabel* line2_ = nullptr;
};

}  // namespace zarvane::qt
