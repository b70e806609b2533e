#include "qt/HelpWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>
#include <QUrl>

#include "qt/Announcer.h"
#include "qt/DesignLook.h"
#include "qt/Placement.h"
#include "texts/Catalogue.h"

namespace zarvane::qt {

namespace {
constexpr int kGap = 8;
}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
  setWindowFlag(Qt::Window);
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QString::fromStdString(text::HelpTitle()));
  setOpenExternalLinks(true);
  // The document was written for a white page (dark red and dark blue
  // headings, light yellow notes): it keeps one under a dark theme too.
  setPalette(DesignPalette());
  // Links too: Qt colours them from the application's palette as it reads
  // the document, a theme's light blue that is faint on white.
  document()->setDefaultStyleSheet(
      QStringLiteral("a { color: %1; }").arg(DesignPalette().color(QPalette::Link).name()));

  close_ = new QPushButton(QString::fromStdString(text::CloseButton()), this);
  close_->setObjectName(QStringLiteral("HelpClose"));
  connect(close_, &QPushButton::clicked, this, &HelpWindow::CloseByPlayer);
  setViewportMargins(0, 0, 0, close_->sizeHint().height() + 2 * kGap);

  // Read as a document: the arrows move a caret line by line, Tab goes from
  // link to link.
  setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  resize(640, 520);
  CentreOnScreen(this);
  voice_ = new Announcer(*this);
}

bool HelpWindow::focusNextPrevChild(bool next) {
  // Tab and Shift+Tab select the next link's text and no more: a screen
  // reader hears which link it is.
  const bool toLink = QTextBrowser::focusNextPrevChild(next);
  if (toLink) SayLinkSelected();
  return toLink;
}

void HelpWindow::SayLinkSelected() {
  const QString link = textCursor().selectedText().simplified();
  if (!link.isEmpty()) voice_->Say(QString::fromStdString(text::SpokenLink(link.toStdString())));
}

void HelpWindow::ShowDocument(const QString& path) {
  const QFileInfo file(path);
  if (file.isFile() && file.isReadable()) {
    // The name ends in .HLP, so say what it holds.
    setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
    FollowTheDocumentsDirection(documentTitle().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  } else {
    setHtml(QString::fromStdString(text::HelpFileNotFound(path.toHtmlEscaped().toStdString())));
    FollowTheDocumentsDirection(QGuiApplication::layoutDirection());
  }
  ShowInFront(this);
  setFocus();
}

void HelpWindow::FollowTheDocumentsDirection(Qt::LayoutDirection direction) {
  // Every paragraph, list and table of the copy starts from the right, also one that opens with
  // a name or a key in Latin letters, and the scroll bar and the Close button go to the left.
  QTextOption option = document()->defaultTextOption();
  option.setTextDirection(direction);
  document()->setDefaultTextOption(option);
  setLayoutDirection(direction);
  PlaceCloseButton();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    CloseByPlayer();
    return;
  }
  QTextBrowser::keyPressEvent(event);
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
  QTextBrowser::resizeEvent(event);
  PlaceCloseButton();
}

void HelpWindow::PlaceCloseButton() {
  // Bottom right, clear of the vertical scroll bar, which runs down the whole right side; a
  // right-to-left document has the scroll bar on the left, and the button bottom left.
  const QSize button = close_->sizeHint().expandedTo(QSize(90, 0));
  const QRect inside = contentsRect();
  const int scrollBar = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
  const int left = layoutDirection() == Qt::RightToLeft ? inside.left() + scrollBar + kGap
                                                        : inside.right() - scrollBar - kGap - button.width() + 1;
  close_->setGeometry(left, inside.bottom() - kGap - button.height() + 1, button.width(), button.height());
}

void HelpWindow::CloseByPlayer() {
  close();
  if (onClosed) onClosed();
}

}  // namespace zarvane::qt
