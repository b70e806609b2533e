#include "qt/System.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

#include "play/Help.h"
#include "records/RecordFiles.h"
#include "texts/Catalogue.h"

namespace zarvane::qt {

QString PlayersFilesFolder(const QString& programFolder, std::string* whyNotBeside) {
  const QFileInfo marker(QDir(programFolder).filePath(QString::fromLatin1(kFilesHereMarker)));
  if (marker.isFile()) {
    // Another user who could write beside the program could put anything in the way of the
    // player's files there.
    std::string problem;
    if (FitFolder(QFile::encodeName(programFolder).toStdString(), Sharing::kNone, problem)) {
      if (QFileInfo(programFolder).isWritable()) return programFolder;
      problem = text::ProgramFolderCannotBeWritten(programFolder.toStdString());
    }
    if (whyNotBeside) *whyNotBeside = problem;
  }
  // The generic location is $XDG_DATA_HOME, or ~/.local/share when that is unset or relative.
  const QString folder =
      QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("zarvane"));
  // A folder that cannot be made or is not fit is named when a file is written there.
  std::string problem;
  MakeFitFolder(QFile::encodeName(folder).toStdString(), problem);
  return folder;
}

QString HelpFolder(const QString& programFolder, const QString& dataFolder) {
  const auto holdsHelp = [](const QString& folder) {
    return QFileInfo(QString::fromStdString(HelpFilePath(folder.toStdString()))).isFile();
  };
  if (holdsHelp(programFolder) || dataFolder.isEmpty()) return programFolder;
  const QString data = QDir::cleanPath(QDir(programFolder).filePath(dataFolder));
  return holdsHelp(data) ? data : programFolder;
}

std::string System::ProgramFolder() {
  return HelpFolder(QCoreApplication::applicationDirPath(), QStringLiteral(ZARVANE_HELP_FROM_PROGRAM)).toStdString();
}

std::vector<std::string> System::Languages() {
  std::vector<std::string> languages;
  for (const QString& language : QLocale::system().uiLanguages()) languages.push_back(language.toStdString());
  return languages;
}

std::string System::HistoryFolder() { return FilesFolder(); }

std::string System::SavedGamesFolder() { return FilesFolder(); }

std::string System::FilesFolder() {
  std::string whyNotBeside;
  const QString folder = PlayersFilesFolder(QCoreApplication::applicationDirPath(), &whyNotBeside);
  // Said once a run, for whoever started a build from a terminal.
  if (!whyNotBeside.empty() && !toldWhyNotBeside_) {
    toldWhyNotBeside_ = true;
    std::fprintf(stderr, "zarvane: the player's files are kept in %s, not beside the program: %s.\n",
                 QFile::encodeName(folder).constData(), whyNotBeside.c_str());
  }
  return folder.toStdString();
}

CalendarDate System::Today() {
  // Numbers only: the game writes the date itself, the same in every locale.
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

void System::EndProgram() {
  // Quit may come while the file dialog runs its own event loop (a stop
  // signal); leaving the process outright cannot hang on it. Every file the
  // game writes is closed before it gets here.
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace zarvane::qt
