/*
 * Fills the who-plays-first prompt with the session's player name.
 */
#include "screen/Messages.h"

#include "texts/Catalogue.h"

namespace zarvane {

std::string WhoPlaysFirstPrompt(const GameState& s) { return text::WhoPlaysFirstPrompt(s.session.playerName); }

}  // namespace zarvane
