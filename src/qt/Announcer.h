#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>

class QWidget;

namespace zarvane::qt {

// What a screen reader speaks without being asked. From Qt 6.8 on, Qt's
// announcement event carries it. Before, each text becomes a notification of
// its own that appears in the window's accessibility tree: screen readers
// speak a notification as it shows, whatever has the focus, and every Qt 6
// release can send that event. Each notice keeps its own text, so a reader
// that asks late still reads the right words.
class Announcer : public QObject {
  Q_OBJECT

 public:
  explicit Announcer(QWidget& window);
  ~Announcer() override;

  void Say(const QString& text);
  // Everything said so far, oldest first: what a test listens to.
  const QStringList& Said() const { return said_; }

 signals:
  void Spoken(const QString& text);

 private:
  QWidget& window_;
  std::deque<unsigned> notices_;  // QAccessible::Id of each notice still in the tree
  QStringList said_;
};

}  // namespace zarvane::qt
