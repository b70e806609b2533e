#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "screen/Game.h"

namespace zarvane {

// Name prompt: a key pressed in Text1 with its character code. Returns true
// when the key ended the entry (Enter): the main window is then up.
bool NameEntryKey(Game& g, int charCode);

// The main window's initialisation when it loads, in its order.
void MainWindowLoads(Game& g);

// The reset each time the main window becomes the program's active window.
void MainWindowBecameActive(Game& g);

void BoneYardMouseMove(Game& g, double x, double y);
void PlayersMouseMove(Game& g, double x, double y);
void ViewMouseMove(Game& g, double x, double y);

void DisableGameMenus(Game& g);
void EnableGameMenus(Game& g);
void ShowBusyPointers(Game& g);
void ShowNormalPointers(Game& g);

// Waits the given seconds while the window keeps handling events.
void Pause(Game& g, double seconds);

// Texts the game writes in several places.
// The parts one after another, built with a single allocation: the deal's
// count-downs rewrite the message line for every domino drawn.
std::string Joined(std::initializer_list<std::string_view> parts);
std::string DominoText(int first, int second);  // "5-3"
void ShowPlayerScore(Game& g);                  // status panel 1
void ShowComputerScore(Game& g);                // status panel 2
void SetPlayerPlayed(Game& g, const std::string& text);
void SetComputerPlayed(Game& g, const std::string& text);
std::string WhoPlaysFirstPrompt(const Game& g);

}  // namespace zarvane
