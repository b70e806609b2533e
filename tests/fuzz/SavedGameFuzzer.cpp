// Feeds any bytes to the saved-game reader. Whatever it takes must be written
// back to a file it takes again unchanged, and must rebuild the window without
// reaching outside a table.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FakePorts.h"
#include "play/StartUp.h"
#include "records/SavedGame.h"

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
  return 0;
}
