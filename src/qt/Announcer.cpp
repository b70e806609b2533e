#include "qt/Announcer.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace zarvane::qt {

namespace {

// The texts a test may read back.
constexpr qsizetype kTextsKept = 200;

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Notices older than this many are taken out of the tree: a reader has long
// read them, and the tree stays small.
constexpr std::size_t kNoticesKept = 16;

// One spoken text: a notification with no widget of its own.
class NoticeAccessible : public QAccessibleInterface {
 public:
  NoticeAccessible(QWidget* window, QString text) : window_(window), text_(std::move(text)) {}

  bool isValid() const override { return window_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(window_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? text_ : QString(); }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!window_) return {};
    return QRect(window_->mapToGlobal(QPoint(0, 0)), QSize(1, 1));
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = window_ == nullptr || !window_->isVisible();
    return s;
  }

 private:
  QPointer<QWidget> window_;
  QString text_;
};
#endif

}  // namespace

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window) {}

Announcer::~Announcer() {
  for (unsigned id : notices_) QAccessible::deleteAccessibleInterface(id);
}

void Announcer::Say(const QString& text) {
  if (text.trimmed().isEmpty()) return;
  said_.append(text);
  if (said_.size() > kTextsKept) said_.removeFirst();
  emit Spoken(text);
  if (!QAccessible::isActive()) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  // Qt's own announcement: a screen reader speaks the text alone, without
  // a "notification" role before it.
  QAccessibleAnnouncementEvent announcement(&window_, text);
  QAccessible::updateAccessibility(&announcement);
#else
  auto* notice = new NoticeAccessible(&window_, text);
  notices_.push_back(QAccessible::registerAccessibleInterface(notice));
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
  while (notices_.size() > kNoticesKept) {
    QAccessible::deleteAccessibleInterface(notices_.front());
    notices_.pop_front();
  }
#endif
}

}  // namespace zarvane::qt
