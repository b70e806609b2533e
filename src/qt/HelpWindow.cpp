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
  ShowInFront(this);
}

}  // namespace zarvane::qt
