#include "screen/Messages.h"

namespace zarvane {

std::string WhoPlaysFirstPrompt(const GameState& s) {
  return s.playerName + ", Click on any Domino in the BoneYard to see who Plays First..";
}

}  // namespace zarvane
