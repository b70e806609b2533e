#pragma once

#include <QDialog>

namespace zarvane::qt {

// The About box. Loaded once at start-up and only ever hidden by its OK.
class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace zarvane::qt
