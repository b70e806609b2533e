#pragma once

#include <QTextBrowser>
#include <functional>

class QPushButton;

namespace zarvane::qt {

class Announcer;

// The program's own help viewer: shows the help document, which holds HTML,
// at its first page.
class HelpWindow : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // A missing or unreadable document leaves a short note instead. A copy whose title reads
  // right to left (the Arabic one) is shown right to left.
  void ShowDocument(const QString& path);

  // Called when the player closes the window, by its button or Escape.
  std::function<void()> onClosed;
  // What a screen reader is told without asking: the link Tab went to.
  const Announcer& Voice() const { return *voice_; }

 protected:
  bool focusNextPrevChild(bool next) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CloseByPlayer();
  void SayLinkSelected();
  void FollowTheDocumentsDirection(Qt::LayoutDirection direction);
  void PlaceCloseButton();

  // Below the text, in a strip the viewport leaves free: without a window
  // manager there is no other way to close the window.
  QPushButton* close_ = nullptr;
  Announcer* voice_ = nullptr;
};

}  // namespace zarvane::qt
