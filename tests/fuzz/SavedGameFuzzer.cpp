// Feeds any bytes to the saved-game reader. Whatever it takes must be written
// back to a file it takes again unchanged, must rebuild the window without
// reaching outside a table, and must be a game that both sides can play on to
// its end: a player whose clicks are drawn from the file's own bytes lays,
// draws and passes, sensibly or not, and the computer answers, until a result
// is shown. Nothing may throw on the way.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <random>

#include "Driving.h"
#include "FakePorts.h"
#include "play/StartUp.h"
#include "records/RestoreSavedGame.h"
#include "records/SavedGame.h"
#include "records/SavedGameFile.h"

namespace {

zarvane::testing::FakeWorld& World() {
  static zarvane::testing::FakeWorld* world = [] {
    auto* w = new zarvane::testing::FakeWorld;
    w->main.keepMessages = false;
    for (auto id : {zarvane::PictureId::View, zarvane::PictureId::Players, zarvane::PictureId::Computers,
                    zarvane::PictureId::BoneYard}) {
      w->main.Area(id).keepOps = false;
    }
    zarvane::MainWindowLoads(w->game);
    return w;
  }();
  return *world;
}

// One click of a player who mostly plays well and sometimes clicks anywhere.
void PlayerClicks(zarvane::Game& g, std::mt19937& dice) {
  using namespace zarvane;
  using namespace zarvane::testing;
  const auto roll = [&dice](int n) { return static_cast<int>(dice() % static_cast<unsigned>(n)) + 1; };
  const bool anywhere = roll(4) == 1;
  switch (g.GameStatus) {
    case kWaitingForFirstDraw:
    case kDealing: {
      const int slot = anywhere ? roll(kSetSize) : FirstFullSlot(g);
      if (slot > 0) ClickBoneYardSlot(g, slot);
      return;
    }
    case kSetDominoAwaited: ClickHandSlot(g, roll(kHandLimit)); return;
    case kPlayersTurn: break;
    default: return;
  }
  if (anywhere) {
    switch (roll(4)) {
      case 1: ClickHandSlot(g, roll(kHandLimit)); break;
      case 2: roll(2) == 1 ? ClickLeftEnd(g) : ClickRightEnd(g); break;
      case 3: ClickBoneYardSlot(g, roll(kSetSize)); break;
      default: CantPlayClick(g); break;
    }
    return;
  }
  const int left = g.gameleftarray(g.Dominoleft, 3), right = g.GameRightArray(g.DominoRight, 3);
  for (int row = 1; row <= g.Playerdom; ++row) {
    const int a = g.PlayerArray(row, 1), b = g.PlayerArray(row, 2);
    if (a == kEmptied) continue;
    if (a == left || b == left) {
      ClickHandSlot(g, row);
      return ClickLeftEnd(g);
    }
    if (a == right || b == right) {
      ClickHandSlot(g, row);
      return ClickRightEnd(g);
    }
  }
  if (const int slot = FirstFullSlot(g)) return ClickBoneYardSlot(g, slot);
  CantPlayClick(g);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zarvane;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Game& game = World().game;
  const GameState base = game.record();

  const SavedGameRead read = ReadSavedGame(bytes, base);
  if (!read.game) {
    if (read.problem.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  const SavedGameRead again = ReadSavedGame(WriteSavedGame(*read.game), base);
  if (!again.game || !(*again.game == *read.game)) std::abort();

  RestoreSavedGame(game, *read.game);

  std::mt19937 dice(static_cast<unsigned>(std::hash<std::string_view>{}(bytes)));
  World().random.values.clear();
  World().random.Seed(static_cast<double>(dice() % 1000));
  World().dialogs.results.clear();
  World().dialogs.messageBoxes.clear();
  // A whole game is well under a thousand clicks, even one played badly.
  for (int click = 0; click < 2000 && World().dialogs.results.empty(); ++click) {
    PlayerClicks(game, dice);
  }
  return 0;
}
