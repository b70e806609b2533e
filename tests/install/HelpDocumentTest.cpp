// The help document as the game's help window shows it: DOMINOS.HLP from the build folder, where
// the program looks for it, opened in a QTextBrowser at its first page; and each translated copy
// from its language's folder there, which must hold the same places and links as the English one.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace {

// What CollectLinks gathers from one document: image names and link targets in document order,
// with repeats kept so two documents can be compared entry by entry, and anchor names as a set,
// where order and repeats do not count.
struct DocumentLinks {
  QStringList images;
  QStringList hrefs;
  QSet<QString> anchors;
};

// Walks every block and each fragment in it, reading the fragment's character format; one fragment
// can add to all three lists, as an anchor that both names a place and links elsewhere does.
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
  // Each test gets a fresh browser loaded from the path the build passes in
  // ZARVANE_BUILT_HELP_DOCUMENT; the tests read its title, text and document only after this load.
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
    // loadResource resolves the relative name against the browser's source, so the picture is
    // looked for beside the document; fromData gives a null image for no bytes or bytes it cannot
    // decode.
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
    // ASSERT ends the test at the first outside link, since mid(1) below assumes a leading '#':
    // '#rules' is looked up as the anchor 'rules'.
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
    // contains is case-sensitive here, so a caption written with other capitals fails.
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

// The translated copies, each in its language's folder beside DOMINOS.HLP.
const char* const kLanguages[] = {"es", "pt_BR", "fr", "ar"};

// Joins the language folder to the directory of the built English file: "fr" gives that
// directory's fr/DOMINOS.HLP.
QString BuiltCopy(const QString& language) {
  return QFileInfo(QStringLiteral(ZARVANE_BUILT_HELP_DOCUMENT))
      .dir()
      .filePath(language + QStringLiteral("/DOMINOS.HLP"));
}

class TranslatedHelp : public ::testing::TestWithParam<const char*> {
 protected:
  // Both documents load for every test; a missing copy leaves copy empty instead of failing here,
  // and the first test reports it with its path.
  void SetUp() override {
    english.setSource(QUrl::fromLocalFile(QStringLiteral(ZARVANE_BUILT_HELP_DOCUMENT)));
    copy.setSource(QUrl::fromLocalFile(BuiltCopy(QString::fromLatin1(GetParam()))));
  }
  QTextBrowser english;
  QTextBrowser copy;
};

TEST_P(TranslatedHelp, OpensAsHtmlAtATitleOfItsOwn) {
  ASSERT_FALSE(copy.toPlainText().isEmpty())
      << "no copy at " << BuiltCopy(QString::fromLatin1(GetParam())).toStdString();
  EXPECT_FALSE(copy.documentTitle().isEmpty());
  // A title equal to the English one means the copy kept the English head.
  EXPECT_NE(copy.documentTitle(), english.documentTitle());
  EXPECT_FALSE(copy.toPlainText().contains(QStringLiteral("</p>")));
  // The help window reads a copy right to left when its title does.
  EXPECT_EQ(copy.documentTitle().isRightToLeft(), QString::fromLatin1(GetParam()) == QStringLiteral("ar"));
}

TEST_P(TranslatedHelp, HoldsTheEnglishOnesPlacesLinksAndPictures) {
  const DocumentLinks theirs = CollectLinks(*english.document());
  const DocumentLinks links = CollectLinks(*copy.document());
  // Every link in the same order: the contents, the cross references and "back to the top".
  EXPECT_EQ(links.hrefs, theirs.hrefs);
  EXPECT_EQ(links.anchors, theirs.anchors);
  // Pictures are compared by position, so the counts must match before theirs.images[i] is read;
  // only file names must agree, since a copy one folder deeper may reach the shared pictures by
  // another relative path.
  ASSERT_EQ(links.images.size(), theirs.images.size());
  for (qsizetype i = 0; i < links.images.size(); ++i) {
    SCOPED_TRACE(links.images[i].toStdString());
    EXPECT_EQ(QFileInfo(links.images[i]).fileName(), QFileInfo(theirs.images[i]).fileName());
    EXPECT_TRUE(QUrl(links.images[i]).isRelative()) << "the copies share the English one's pictures";
    const QVariant data = copy.loadResource(QTextDocument::ImageResource, QUrl(links.images[i]));
    EXPECT_FALSE(QImage::fromData(data.toByteArray()).isNull()) << "picture missing or unreadable";
  }
}

TEST_P(TranslatedHelp, LeavesNoEnglishBehind) {
  const QString text = copy.toPlainText();
  const char* const english[] = {
      "Game Conditions",    "Open a Previous Game", "Save the Present Game", "Restart The Game", "Game History",
      "Playing Conditions", "Can't Play",           "Wrong Selection",       "boneyard",         "the computer",
      "domino you",         "Back to the top",
  };
  // Matched without regard to case, so "Boneyard" at the start of a sentence counts too.
  for (const char* words : english) EXPECT_FALSE(text.contains(QString::fromUtf8(words), Qt::CaseInsensitive)) << words;
}

// The name generator puts the language code in each test's name, as in
// LeavesNoEnglishBehind/pt_BR.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedHelp, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace

int main(int argc, char** argv) {
  // QTextBrowser needs a QApplication and so a platform; offscreen lets the tests run without a
  // display, while a value already set is left alone.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
