// The help document as the game's help window shows it: DOMINOS.HLP from the build folder, where
// the program looks for it, opened in a QTextBrowser at its first page.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace {

struct DocumentLinks {
  QStringList images;
  QStringList hrefs;
  QSet<QString> anchors;
};

DocumentLinks CollectLinks(const QTextDocument& document) {
  DocumentLinks links;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isImageFormat()) links.images << format.toImageFormat().name();
      if (!format.anchorHref().isEmpty()) links.hrefs << format.anchorHref();
      for (const QString& name : format.anchorNames()) links.anchors.insert(name);
    }
  }
  return links;
}

class HelpDocument : public ::testing::Test {
 protected:
  void SetUp() override { browser.setSource(QUrl::fromLocalFile(QStringLiteral(ZARVANE_BUILT_HELP_DOCUMENT))); }
  QTextBrowser browser;
};

TEST_F(HelpDocument, OpensAsHtmlAtItsTitle) {
  // A help file read as plain text or Markdown would show its tags, or no title.
  EXPECT_EQ(browser.documentTitle().toStdString(), "Zarvane Help");
  const QString text = browser.toPlainText();
  EXPECT_FALSE(text.contains(QStringLiteral("<h2>")));
  EXPECT_FALSE(text.contains(QStringLiteral("</p>")));
}

TEST_F(HelpDocument, EveryPictureLoadsFromBesideTheDocument) {
  const DocumentLinks links = CollectLinks(*browser.document());
  ASSERT_FALSE(links.images.isEmpty());
  for (const QString& name : links.images) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_TRUE(QUrl(name).isRelative()) << "pictures travel with the document, by relative paths";
    const QVariant data = browser.loadResource(QTextDocument::ImageResource, QUrl(name));
    const QImage image = QImage::fromData(data.toByteArray());
    EXPECT_FALSE(image.isNull()) << "picture missing or unreadable";
  }
}

TEST_F(HelpDocument, EveryLinkLeadsToAPlaceInTheDocument) {
  const DocumentLinks links = CollectLinks(*browser.document());
  ASSERT_FALSE(links.hrefs.isEmpty());
  for (const QString& href : links.hrefs) {
    SCOPED_TRACE(href.toStdString());
    ASSERT_TRUE(href.startsWith(QLatin1Char('#'))) << "the help stands alone: links stay inside it";
    EXPECT_TRUE(links.anchors.contains(href.mid(1))) << "no anchor of that name";
  }
}

TEST_F(HelpDocument, TellsWhatEveryMenuEntryAndButtonDoes) {
  const QString text = browser.toPlainText();
  const char* const captions[] = {
      "Game Conditions",
      "Open a Previous Game",
      "Save the Present Game",
      "Restart The Game",
      "Game History",
      "Playing Conditions",
      "Quit",
      "Contents",
      "About Dominos",
      "Can't Play",
      "A Novice Player",
      "An Expert Player",
      "The winner starts",
      "Each draws",
      "record Today's Wins and Losses",
  };
  for (const char* caption : captions) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(caption))) << caption;
  }
}

TEST_F(HelpDocument, TellsEveryKeyOfKeyboardPlay) {
  const QString text = browser.toPlainText();
  const char* const keys[] = {
      "Tab",          "Shift+Tab", "Left and Right arrows",
      "Home and End", "Space",     "Enter",
      "[ and ]",      "F",         "E, H, B, C",
      "S, M",         "Alt+G",     "focus mark",
  };
  for (const char* key : keys) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(key))) << key;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
