#include "qt/System.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

namespace zarvane::qt {

namespace {

bool Writable(const QString& folder) {
  const QFileInfo info(folder);
  return info.isDir() && info.isWritable();
}

std::string WritableOr(QStandardPaths::StandardLocation fallback) {
  const QString program = QCoreApplication::applicationDirPath();
  if (Writable(program)) return program.toStdString();
  const QString folder = QStandardPaths::writableLocation(fallback);
  QDir().mkpath(folder);
  return folder.toStdString();
}

}  // namespace

std::string System::ProgramFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

std::string System::HistoryFolder() { return WritableOr(QStandardPaths::AppDataLocation); }

std::string System::SavedGamesFolder() { return WritableOr(QStandardPaths::DocumentsLocation); }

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
