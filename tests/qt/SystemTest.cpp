// Where the player's history and saved games go: beside a program started from its build
// folder, in the player's data folder for an installed one, whoever runs it. And where the game
// finds its help document: beside the program, else in the install's data folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <string>
#include <utility>

#include "play/Help.h"
#include "qt/System.h"

namespace {

// Sets an environment variable for one test, or unsets it, and puts it back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QByteArray* value) : name_(name), had_(qEnvironmentVariableIsSet(name)) {
    old_ = qgetenv(name);
    if (value) {
      qputenv(name, *value);
    } else {
      qunsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

enum class Marker { None, File, Folder };

struct Case {
  const char* name;
  Marker marker;
  bool xdgDataHomeSet;
  bool besideProgram;
  QFile::Permissions programMode = QFile::Permissions(0x7755);  // rwxr-xr-x
  const char* whyNotBeside = "";                                // after the program's folder
};

class PlayersFilesFolderTest : public ::testing::TestWithParam<Case> {};

TEST_P(PlayersFilesFolderTest, GoesWhereTheProgramsOriginSays) {
  const Case& c = GetParam();
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString program = root.filePath(QStringLiteral("program"));
  const QString home = root.filePath(QStringLiteral("home"));
  const QString dataHome = root.filePath(QStringLiteral("data"));
  ASSERT_TRUE(QDir().mkpath(program));
  ASSERT_TRUE(QDir().mkpath(home));
  const QString marker = QDir(program).filePath(QString::fromLatin1(zarvane::qt::kFilesHereMarker));
  if (c.marker == Marker::File) {
    QFile file(marker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  } else if (c.marker == Marker::Folder) {
    ASSERT_TRUE(QDir().mkpath(marker));
  }
  ASSERT_TRUE(QFile::setPermissions(program, c.programMode));
  const QByteArray homeValue = home.toLocal8Bit();
  const QByteArray dataValue = dataHome.toLocal8Bit();
  ScopedEnv homeEnv("HOME", &homeValue);
  ScopedEnv dataEnv("XDG_DATA_HOME", c.xdgDataHomeSet ? &dataValue : nullptr);

  std::string whyNotBeside;
  const QString folder = zarvane::qt::PlayersFilesFolder(program, &whyNotBeside);

  EXPECT_EQ(whyNotBeside, *c.whyNotBeside ? "the folder " + program.toStdString() + c.whyNotBeside : "");
  if (c.besideProgram) {
    EXPECT_EQ(folder, program);
    return;
  }
  const QString expected =
      c.xdgDataHomeSet ? dataHome + QStringLiteral("/zarvane") : home + QStringLiteral("/.local/share/zarvane");
  EXPECT_EQ(QDir::cleanPath(folder), QDir::cleanPath(expected));
  EXPECT_TRUE(QFileInfo(expected).isDir()) << "the data folder is made when missing";
  EXPECT_EQ(QDir(program).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), c.marker == Marker::None ? 0 : 1)
      << "nothing is made in the program's folder";
}

INSTANTIATE_TEST_SUITE_P(Origins, PlayersFilesFolderTest,
                         ::testing::Values(
                             // A build folder: as the game has always done, its files lie beside it.
                             Case{"BuildFolder", Marker::File, true, true},
                             // Installed: the program's folder is the system's, writable or not (as for root).
                             Case{"InstalledWithXdgDataHome", Marker::None, true, false},
                             Case{"InstalledWithoutXdgDataHome", Marker::None, false, false},
                             // Only a plain file marks a build folder.
                             Case{"MarkerIsAFolder", Marker::Folder, true, false},
                             // Beside a program in a folder others can write to, another user could put
                             // anything in the player's files' way: they go to the data folder.
                             Case{"BuildFolderOpenToAll", Marker::File, true, false, QFile::Permissions(0x7777),
                                  " is writable by other users"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// However the process's umask leaves new folders, the data folder and those made on the way to
// it are the player's alone.
TEST(PlayersFilesFolder, IsMadeForThePlayerAloneWhateverTheUmask) {
  for (const mode_t mask : {0000, 0002, 0077, 0777}) {
    SCOPED_TRACE(mask);
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString program = root.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(program));
    const QString home = root.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    const QByteArray homeValue = home.toLocal8Bit();
    ScopedEnv homeEnv("HOME", &homeValue);
    ScopedEnv dataEnv("XDG_DATA_HOME", nullptr);
    const mode_t before = ::umask(mask);
    const QString folder = zarvane::qt::PlayersFilesFolder(program);
    ::umask(before);
    for (const char* made : {"home/.local", "home/.local/share", "home/.local/share/zarvane"}) {
      struct stat info {};
      ASSERT_EQ(::lstat(root.filePath(QString::fromLatin1(made)).toLocal8Bit().constData(), &info), 0) << made;
      EXPECT_EQ(info.st_mode & 07777, 0700u) << made;
    }
    EXPECT_EQ(QDir::cleanPath(folder), root.filePath(QStringLiteral("home/.local/share/zarvane")));
  }
}

// The help document's place in a tree with the installed layout: the program in usr/games, the
// data folder usr/share/zarvane.
enum class Help { None, File, Folder };

struct HelpCase {
  const char* name;
  Help besideProgram;
  Help inDataFolder;
  bool absoluteDataFolder;
  const char* expected;  // "program" or "data"
};

class HelpFolderTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(HelpFolderTest, FindsTheHelpBesideTheProgramThenInTheDataFolder) {
  const HelpCase& c = GetParam();
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString program = root.filePath(QStringLiteral("usr/games"));
  const QString data = root.filePath(QStringLiteral("usr/share/zarvane"));
  ASSERT_TRUE(QDir().mkpath(program));
  ASSERT_TRUE(QDir().mkpath(data));
  for (const auto& [folder, help] : {std::pair{program, c.besideProgram}, std::pair{data, c.inDataFolder}}) {
    const QString document = QString::fromStdString(zarvane::HelpFilePath(folder.toStdString()));
    if (help == Help::File) {
      QFile file(document);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    } else if (help == Help::Folder) {
      ASSERT_TRUE(QDir().mkpath(document));
    }
  }

  const QString found =
      zarvane::qt::HelpFolder(program, c.absoluteDataFolder ? data : QStringLiteral("../share/zarvane"));

  EXPECT_EQ(found, std::string(c.expected) == "data" ? data : program);
  if (std::string(c.expected) == "data") {
    EXPECT_TRUE(QFileInfo(QString::fromStdString(zarvane::HelpFilePath(found.toStdString()))).isFile());
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, HelpFolderTest,
                         ::testing::Values(
                             // The build folder: the help beside the program wins, even with an installed copy around.
                             HelpCase{"BuildFolder", Help::File, Help::File, false, "program"},
                             // Installed: reached from the program's folder, the path given without "..".
                             HelpCase{"Installed", Help::None, Help::File, false, "data"},
                             HelpCase{"InstalledAtAnAbsoluteFolder", Help::None, Help::File, true, "data"},
                             // Only a file is a help document, in either place.
                             HelpCase{"FolderBesideTheProgram", Help::Folder, Help::File, false, "data"},
                             HelpCase{"FolderInTheDataFolder", Help::None, Help::Folder, false, "program"},
                             // Nowhere: the help window names the place beside the program.
                             HelpCase{"Nowhere", Help::None, Help::None, false, "program"}),
                         [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.name); });

}  // namespace
