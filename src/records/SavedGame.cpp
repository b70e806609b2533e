#include "records/SavedGame.h"

#include <exception>

#include "play/NewDeal.h"
#include "records/RecordFiles.h"
#include "records/RestoreSavedGame.h"
#include "records/SavedGameFile.h"
#include "screen/Messages.h"

namespace zarvane {

namespace {

const char* const kFileFilter = "All Files (*.txt*) | *.txt";
const char* const kSaveTitle = "Save the Present Game";
const char* const kOpenTitle = "Open the Previous Game";

FileDialogSettings DialogSettings(Game& g, const char* title) {
  FileDialogSettings settings;
  settings.title = title;
  settings.filter = kFileFilter;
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
  const auto path = g.ui.dialogs.ChooseFile(true, DialogSettings(g, kSaveTitle));
  if (!path) return;
  std::string problem;
  auto refuse = [&] {
    g.ui.dialogs.MessageBox("The game could not be saved in " + *path + ": " + problem + ".", kSaveTitle, kMessageStop);
  };
  // A place the game does not write to is refused before anything is asked.
  if (!FileBehindLinks(*path, problem)) return refuse();
  // The file dialog asks before replacing a file, but a link to no file is no
  // file to it: writing would make one under a name the player never saw.
  if (IsLinkToNothing(*path) &&
      !g.ui.dialogs.AskYesNo(*path + " is a link to a file that does not exist yet.\rSave the game there all the same?",
                             kSaveTitle)) {
    return;
  }

  std::string bytes;
  try {
    bytes = WriteSavedGame(g.record());
  } catch (const std::exception& error) {
    problem = error.what();
  }
  // Never write a file that the Open command would turn away.
  if (problem.empty()) {
    const SavedGameRead check = ReadSavedGame(bytes, g.record());
    if (!check.game) problem = "this game cannot be saved as it stands: " + check.problem;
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
  const auto path = g.ui.dialogs.ChooseFile(false, DialogSettings(g, kOpenTitle));
  if (!path) return;

  std::string problem;
  const auto bytes = ReadWholeFile(*path, kSavedGameMaxBytes, problem);
  if (bytes) {
    const SavedGameRead read = ReadSavedGame(*bytes, g.record());
    if (read.game) {
      RestoreSavedGame(g, *read.game);
      if (BoneYardDrawnAway(g.record())) {
        // The game itself can come to this: ties in the draw for who plays
        // first took every domino. The player keeps the game's name and
        // options, and a boneyard to draw from.
        NewDeal(g);
        g.ui.main.SetMessage(WhoPlaysFirstPrompt(g));
        g.ui.dialogs.MessageBox(
            "Ties in the draw for who plays first had taken every domino of this game from "
            "the boneyard.\rThe dominoes are dealt afresh.",
            kOpenTitle, kMessageOk);
      }
      return;
    }
    problem = read.problem;
  }
  g.ui.dialogs.MessageBox("The file " + *path + " cannot be opened as a saved game: " + problem + ".", kOpenTitle,
                          kMessageStop);
}

void OpenWaitingGame(Game& g) {
  if (!g.openWaiting || g.SequenceWaiting()) return;
  MenuOpenGame(g);
}

}  // namespace zarvane
