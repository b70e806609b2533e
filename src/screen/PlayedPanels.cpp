/*
 * Each setter first writes the caption into the position record and then shows the same text on
 * that side's played panel.
 */
#include "screen/PlayedPanels.h"

namespace zarvane {

void SetPlayerPlayed(Game& g, const std::string& text) {
  g.position.playerPlayedCaption = text;
  g.ui.main.SetPlayedCaption(PlayedPanel::Player, text);
}

void SetComputerPlayed(Game& g, const std::string& text) {
  g.position.computerPlayedCaption = text;
  g.ui.main.SetPlayedCaption(PlayedPanel::Computer, text);
}

}  // namespace zarvane
