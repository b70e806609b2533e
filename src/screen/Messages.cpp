#include "screen/Messages.h"

namespace zarvane {

std::string WhoPlaysFirstPrompt(const GameState& s) {
  return s.Playername + ", Click on any Domino in the BoneYard to see who Plays First..";
}

}  // namespace zarvane
