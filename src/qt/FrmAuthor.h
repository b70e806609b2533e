#pragma once

#include <QDialog>

namespace zarvane::qt {

// The About box. Loaded once at start-up and only ever hidden by its OK.
class FrmAuthor : public QDialog {
  Q_OBJECT

 public:
  explicit FrmAuthor(QWidget* parent = nullptr);
};

}  // namespace zarvane::qt
