#include "play/StartUp.h"

#include <algorithm>
#include <cctype>

#include "play/GameConditions.h"
#include "play/Help.h"
#include "play/NewDeal.h"
#include "rules/Rounding.h"
#include "screen/WindowLayout.h"

namespace zarvane {

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

void EndNameEntry(Game& g) {
  std::string& name = g.Playername;
  if (name.empty()) name = "Player";
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    name[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  if (name.size() > 8) name.resize(8);
  g.ui.main.Show();
  g.ui.dialogs.CloseNamePrompt();
  MainWindowBecameActive(g);
}

}  // namespace

bool NameEntryKey(Game& g, int c) {
  if (c == kEnter) {
    EndNameEntry(g);
    return true;
  }
  // The name follows the text box: Backspace takes back the last character taken.
  if (c == kBackspace) {
    if (!g.Playername.empty()) g.Playername.pop_back();
    return false;
  }
  if (c > 122 || (c >= 14 && c <= 64)) return false;
  // The name becomes part of a file name, so the backslash stays out.
  if (c >= 65 && c <= 122 && c != '\\') g.Playername.push_back(static_cast<char>(c));
  return false;
}

void MainWindowLoads(Game& g) {
  g.ui.random.Seed(g.ui.clock.SecondsSinceMidnight());

  for (int panel = 1; panel <= 4; ++panel) g.ui.main.SetStatusPanel(panel, "");
  g.ui.main.SetLabelVisible(LabelId::ComputersSelect, false);
  g.ui.main.SetLabelVisible(LabelId::PlayerSelect, false);

  g.Restoring = false;
  g.PlayAtExpertLevel = false;
  g.PlayerCantPlay = false;
  g.ComputerCantPlay = false;
  g.PlayerHasSeven = false;
  g.ComputerHasSeven = false;

  SetConditionBox(g, ConditionBox::NovicePlayer, true);
  SetConditionBox(g, ConditionBox::EachDraws, true);
  g.WinnerReStartsGame = false;

  DisableGameMenus(g);

  const MainLayout layout = ComputeMainLayout(g.ui.main.Metrics());
  g.ui.main.ApplyLayout(layout);
  g.HandRowY = layout.HandRowY;

  g.GamesWon = 0;
  g.GamesLost = 0;

  NewDeal(g);

  SetUpHelp(g);
}

void MainWindowBecameActive(Game& g) {
  if (!g.AboutClosed) g.ui.main.SetLabelCaption(LabelId::Player, g.Playername + "'s Dominos");
  g.PlayerCantPlay = false;
  g.ComputerCantPlay = false;
  // Clearing the deal flags in the middle of a deal would make a side draw its
  // seven twice and lose the dominoes it already holds; the end of a game
  // clears them itself before the next deal.
  if (g.GameStatus != kDealing) {
    g.PlayerHasSeven = false;
    g.ComputerHasSeven = false;
  }
  if (!g.WinnerReStartsGame) g.ui.main.SetMessage(WhoPlaysFirstPrompt(g));
  SetPlayerPlayed(g, "");
  SetComputerPlayed(g, "");
}

void BoneYardMouseMove(Game& g, double x, double y) {
  g.BoneYardMouseX = x;
  g.BoneYardMouseY = RoundHalfEven(y);
}

void PlayersMouseMove(Game& g, double x, double y) {
  g.PlayersMouseX = RoundHalfEven(x);
  g.PlayersMouseY = RoundHalfEven(y);
}

void ViewMouseMove(Game& g, double x, double y) {
  g.ViewMouseX = RoundHalfEven(x);
  g.ViewMouseY = RoundHalfEven(y);
}

namespace {
void SetGameMenus(Game& g, bool enabled) {
  for (MenuId m : {MenuId::Author, MenuId::GameConditions, MenuId::GameHistory, MenuId::SaveGame,
                   MenuId::RestartTheGame}) {
    g.ui.main.SetMenuEnabled(m, enabled);
  }
}
}  // namespace

void DisableGameMenus(Game& g) { SetGameMenus(g, false); }

void EnableGameMenus(Game& g) {
  SetGameMenus(g, true);
  g.ui.main.SetMenuEnabled(MenuId::OpenGame, true);
}

void ShowBusyPointers(Game& g) { g.ui.main.SetBusyPointers(true); }
void ShowNormalPointers(Game& g) { g.ui.main.SetBusyPointers(false); }

void Pause(Game& g, double seconds) {
  struct Waiting {
    explicit Waiting(Game& game) : g(game) { ++g.PauseDepth; }
    ~Waiting() { --g.PauseDepth; }
    Game& g;
  } waiting(g);

  constexpr double kDay = 24 * 3600.0;
  Clock& clock = g.ui.clock;
  const double start = clock.SecondsSinceMidnight();
  for (;;) {
    clock.ProcessEvents();
    double elapsed = clock.SecondsSinceMidnight() - start;
    // The clock starts again at midnight.
    if (elapsed < 0) elapsed += kDay;
    // A remainder below the clock's resolution counts as done, so the wait
    // always ends even where adding it would not move the clock.
    if (elapsed >= seconds - 1e-6) return;
    clock.WaitForEvents(seconds - elapsed);
  }
}

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string text(size, ' ');
  char* out = text.data();
  for (std::string_view part : parts) out = std::copy(part.begin(), part.end(), out);
  return text;
}

std::string DominoText(int first, int second) {
  // Pips are single digits; this text is written on every move.
  if (first >= 0 && first <= 9 && second >= 0 && second <= 9) {
    return {static_cast<char>('0' + first), '-', static_cast<char>('0' + second)};
  }
  return std::to_string(first) + "-" + std::to_string(second);
}

void ShowPlayerScore(Game& g) {
  g.ui.main.SetStatusPanel(1, g.Playername + "'s Score=" + std::to_string(g.PlayerScore));
}

void ShowComputerScore(Game& g) {
  g.ui.main.SetStatusPanel(2, "Computer's Score=" + std::to_string(g.ComputerScore));
}

void SetPlayerPlayed(Game& g, const std::string& text) {
  g.LBLPlayerPlayed = text;
  g.ui.main.SetPlayedCaption(PlayedPanel::Player, text);
}

void SetComputerPlayed(Game& g, const std::string& text) {
  g.LBLComputerPlayed = text;
  g.ui.main.SetPlayedCaption(PlayedPanel::Computer, text);
}

std::string WhoPlaysFirstPrompt(const Game& g) {
  return g.Playername + ", Click on any Domino in the BoneYard to see who Plays First..";
}

}  // namespace zarvane
