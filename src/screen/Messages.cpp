#include "screen/Messages.h"

#include "texts/Catalogue.h"

namespace zarvane {

std::string WhoPlaysFirstPrompt(const GameSession& s) { return text::WhoPlaysFirstPrompt(s.playerName); }

}  // namespace zarvane
