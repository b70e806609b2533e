#include "qt/System.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

#include "play/Help.h"

namespace zarvane::qt {

QString PlayersFilesFolder(const QString& programFolder) {
  const QFileInfo marker(QDir(programFolder).filePath(QString::fromLatin1(kFilesHereMarker)));
  const QFileInfo program(programFolder);
  if (marker.isFile() && program.isDir() && program.isWritable()) return programFolder;
  // The generic location is $XDG_DATA_HOME, or ~/.local/share when that is unset or relative.
  const QString folder =
      QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("zarvane"));
  QDir().mkpath(folder);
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

std::string System::HistoryFolder() { return PlayersFilesFolder(QCoreApplication::applicationDirPath()).toStdString(); }

std::string System::SavedGamesFolder() {
  return PlayersFilesFolder(QCoreApplication::applicationDirPath()).toStdString();
}

CalendarDate System::Today() {
  // Numbers only: the game writes the date itself, the same in every locale.
  const QDate today = QDate::currentDate();
  return {today.year(), today.month(), today.day()};
}

void System::EndProgram() {
  // Quit may come from inside a pause or a modal window, several event loops
  // deep; leaving the process outright cannot hang on any of them. Every file
  // the game writes is closed before it gets here.
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace zarvane::qt
