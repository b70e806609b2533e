// Pictures of the five result windows for the documentation: each window is
// made as the game makes it, shown, and grabbed into a PNG file.
//   zarvane_result_shots <folder>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <string>

#include "play/Results.h"
#include "qt/Fonts.h"
#include "qt/ResultWindows.h"

// Exits with 1 as soon as a window cannot be shown or saved, so the pictures after it are not
// written.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zarvane::qt::InstallFontSubstitutes();
  // With no argument the PNG files go to the current folder.
  const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

  const std::string playerName = "Mary";
  // Each shot gives a window, its file name and the player's and computer's scores passed to
  // ResultTextsFor, for example 8 and 15 for PlayerScoreWins.
  const struct {
    zarvane::ResultWindow window;
    const char* file;
    int playerScore, computerScore;
  } shots[] = {
      {zarvane::ResultWindow::Winner, "result-winner.png", 0, 0},
      {zarvane::ResultWindow::Loser, "result-loser.png", 0, 0},
      {zarvane::ResultWindow::PlayerScoreWins, "result-player-wins.png", 8, 15},
      {zarvane::ResultWindow::ComputerScoreWins, "result-computer-wins.png", 17, 11},
      {zarvane::ResultWindow::PlayerScoreTies, "result-tie.png", 9, 9},
  };
  for (const auto& shot : shots) {
    // A new dialog is made for each shot and ends with its pass of the loop.
    zarvane::qt::ResultDialog dialog(shot.window);
    dialog.SetTexts(zarvane::ResultTextsFor(playerName, shot.window, {shot.playerScore, shot.computerScore}));
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) return 1;
    // qWait keeps processing events for 200 ms, so the shown window has painted before grab copies
    // it.
    QTest::qWait(200);
    const QString path = folder.filePath(QString::fromLatin1(shot.file));
    if (!dialog.grab().save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
    std::printf("%s  %s\n", qPrintable(path), qPrintable(dialog.windowTitle()));
  }
  return 0;
}
