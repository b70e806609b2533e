#pragma once

#include <QTextBrowser>

namespace zarvane::qt {

// The program's own help viewer: shows the help document, which holds HTML,
// at its first page.
class HelpWindow : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // A missing or unreadable document leaves a short note instead.
  void ShowDocument(const QString& path);
};

}  // namespace zarvane::qt
