#include "records/SavedGame.h"

#include <exception>

#include "play/NewDeal.h"
#include "records/RecordFiles.h"
#include "records/RestoreSavedGame.h"
#include "records/SavedGameFile.h"
#include "screen/Messages.h"
#include "texts/Catalogue.h"

namespace zarvane {

namespace {

FileDialogSettings DialogSettings(Game& g, const std::string& title) {
  FileDialogSettings settings;
  settings.title = title;
  settings.filter = text::SavedGameFileFilter();
  settings.defaultExtension = "txt";
  settings.initialFolder = g.ui.system.SavedGamesFolder();
  settings.flags = g.fileDialogFlags;
  return settings;
}

}  // namespace

void MenuSaveGame(Game& g) {
  // The menu is greyed out during a sequence; a save that slips in would
  // write a game caught half-way through a move.
  if (g.SequenceWaiting()) return;
  g.fileDialogFlags = 6;  // ask before replacing, hide the read-only box
  const auto path = g.ui.dialogs.ChooseFile(true, DialogSettings(g, text::SaveDialogTitle()));
  if (!path) return;
  std::string problem;
  auto refuse = [&] {
    g.ui.dialogs.MessageBox(text::GameCouldNotBeSaved(*path, problem), text::SaveDialogTitle(), kMessageStop);
  };
  // A place the game does not write to is refused before anything is asked.
  if (!FileBehindLinks(*path, problem)) return refuse();
  // The file dialog asks before replacing a file, but a link to no file is no
  // file to it: writing would make one under a name the player never saw.
  if (IsLinkToNothing(*path) &&
      !g.ui.dialogs.AskYesNo(text::SaveThroughLinkToNothing(*path), text::SaveDialogTitle())) {
    return;
  }

  std::string bytes;
  try {
    bytes = WriteSavedGame(g.position, g.options, g.session.playerName);
  } catch (const std::exception& error) {
    problem = error.what();
  }
  // Never write a file that the Open command would turn away.
  if (problem.empty()) {
    const SavedGameRead check = ReadSavedGame(bytes, g.position);
    if (!check.game) problem = text::GameCannotBeSavedAsItStands(check.problem);
  }
  if (problem.empty() && ReplaceFile(*path, bytes, problem)) return;
  refuse();
}

void MenuOpenGame(Game& g) {
  // Opening now would replace the game under the sequence waiting in its
  // pause; the open waits for the sequence to end instead.
  if (g.SequenceWaiting()) {
    g.openWaiting = true;
    return;
  }
  g.openWaiting = false;
  const auto path = g.ui.dialogs.ChooseFile(false, DialogSettings(g, text::OpenDialogTitle()));
  if (!path) return;

  std::string problem;
  const auto bytes = ReadWholeFile(*path, kSavedGameMaxBytes, problem);
  if (bytes) {
    const SavedGameRead read = ReadSavedGame(*bytes, g.position);
    if (read.game) {
      RestoreSavedGame(g, *read.game);
      if (BoneYardDrawnAway(g.position)) {
        // The game itself can come to this: ties in the draw for who plays
        // first took every domino. The player keeps the game's name and
        // options, and a boneyard to draw from.
        NewDeal(g);
        g.ui.main.SetMessage(WhoPlaysFirstPrompt(g.session));
        g.ui.dialogs.MessageBox(text::BoneYardDrawnAwayDealtAfresh(), text::OpenDialogTitle(), kMessageOk);
      }
      return;
    }
    problem = read.problem;
  }
  g.ui.dialogs.MessageBox(text::FileCannotBeOpenedAsSavedGame(*path, problem), text::OpenDialogTitle(), kMessageStop);
}

void OpenWaitingGame(Game& g) {
  if (!g.openWaiting || g.SequenceWaiting()) return;
  MenuOpenGame(g);
}

}  // namespace zarvane
