#include "records/SavedGame.h"

#include <exception>
#include <optional>
#include <string>

#include "play/NewDeal.h"
#include "records/RecordFiles.h"
#include "records/RestoreSavedGame.h"
#include "records/SavedGameFile.h"
#include "screen/Messages.h"
#include "screen/Pause.h"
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

// The save, from the file dialog on; it waits while its question or its
// message is up, and the game's input waits with it.
Sequence SavePresentGame(Game& g) {
  g.fileDialogFlags = 6;  // ask before replacing, hide the read-only box
  // Asked before the sequence first waits: nothing of the game is suspended while the dialog is up.
  const std::optional<std::string> path = g.ui.dialogs.ChooseFile(true, DialogSettings(g, text::SaveDialogTitle()));
  if (!path) co_return;
  std::string problem;
  // A place the game does not write to is refused before anything is asked.
  if (FileBehindLinks(*path, problem)) {
    // The file dialog asks before replacing a file, but a link to no file is no
    // file to it: writing would make one under a name the player never saw.
    if (IsLinkToNothing(*path)) {
      // Named before the wait: a lambda kept in the sequence's frame would have no linkage.
      const ArrangeAnswer ask = [&g, question = text::SaveThroughLinkToNothing(*path)](AnswerBack answered) {
        return g.ui.dialogs.AskYesNo(question, text::SaveDialogTitle(), std::move(answered));
      };
      if (!co_await Answer(g, ask)) co_return;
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
    if (problem.empty() && ReplaceFile(*path, bytes, problem)) co_return;
  }
  co_await UntilMessageClosed(g, text::GameCouldNotBeSaved(*path, problem), text::SaveDialogTitle(), kMessageStop);
}

Sequence OpenPreviousGame(Game& g) {
  // Asked before the sequence first waits: nothing of the game is suspended while the dialog is up.
  const std::optional<std::string> path = g.ui.dialogs.ChooseFile(false, DialogSettings(g, text::OpenDialogTitle()));
  if (!path) co_return;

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
        co_await UntilMessageClosed(g, text::BoneYardDrawnAwayDealtAfresh(), text::OpenDialogTitle(), kMessageOk);
      }
      co_return;
    }
    problem = read.problem;
  }
  co_await UntilMessageClosed(g, text::FileCannotBeOpenedAsSavedGame(*path, problem), text::OpenDialogTitle(),
                              kMessageStop);
}

}  // namespace

void MenuSaveGame(Game& g) {
  // The menu is greyed out during a sequence; a save that slips in would
  // write a game caught half-way through a move.
  if (g.SequenceWaiting()) return;
  Launch(g, SavePresentGame(g));
}

void MenuOpenGame(Game& g) {
  // Opening now would replace the game under the sequence waiting in its
  // pause; the open waits for the sequence to end instead.
  if (g.SequenceWaiting()) {
    g.openWaiting = true;
    return;
  }
  g.openWaiting = false;
  Launch(g, OpenPreviousGame(g));
}

void OpenWaitingGame(Game& g) {
  if (!g.openWaiting || g.SequenceWaiting()) return;
  MenuOpenGame(g);
}

}  // namespace zarvane
