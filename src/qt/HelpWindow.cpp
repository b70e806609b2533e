#include "qt/HelpWindow.h"

#include <QFileInfo>
#include <QUrl>

#include "qt/Placement.h"

namespace zarvane::qt {

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent) {
  setWindowFlag(Qt::Window);
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Zarvane Help"));
  setOpenExternalLinks(true);
  // Read as a document: the arrows move a caret line by line, Tab goes from
  // link to link.
  setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  resize(640, 520);
  CentreOnScreen(this);
}

void HelpWindow::ShowDocument(const QString& path) {
  const QFileInfo file(path);
  if (file.isFile() && file.isReadable()) {
    // The name ends in .HLP, so say what it holds.
    setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
  } else {
    setHtml(
        QStringLiteral("<p>The help file <b>%1</b> was not found next to the program.</p>").arg(path.toHtmlEscaped()));
  }
  show();
  raise();
  activateWindow();
}

}  // namespace zarvane::qt
