#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ports/Colours.h"
#include "ports/Geometry.h"

namespace zarvane {

// Everything the game asks of the window toolkit, the clock, the random source
// and the system. The Qt front end implements these; tests use an in-memory fake.

enum class PictureId { View, Players, Computers, BoneYard };

// A picture area keeps what is painted until cleared. Positions are in the
// area's own units (twips, or the play field's scale); the scale origin is 0, 0.
class PictureArea {
 public:
  virtual ~PictureArea() = default;
  virtual void Clear() = 0;
  // Outline and inside in the one colour.
  virtual void FilledBox(double x1, double y1, double x2, double y2, Colour colour) = 0;
  // Outline in the colour given, inside in the area's current fill colour.
  virtual void OutlinedBox(double x1, double y1, double x2, double y2, Colour outline) = 0;
  // Outline in the colour given, inside in the area's current fill colour.
  virtual void Circle(double x, double y, double radius, Colour outline) = 0;
  virtual void SetFillColour(Colour colour) = 0;
  virtual Colour FillColour() const = 0;
  virtual Colour ForeColour() const = 0;
  virtual Colour BackColour() const = 0;
  // The colour shown at a point; nothing for a point outside the area.
  virtual std::optional<Colour> ColourAt(double x, double y) const = 0;
};

enum class MenuId {
  OpenGame,
  SaveGame,
  RestartTheGame,
  GameHistory,
  GameConditions,
  Quit,
  HelpContents,
  About,
};

// Labels the game moves, captions or measures.
enum class LabelId {
  PlayerSelect,     // over the player's domino of the draw for who plays first, in the play field (its units)
  ComputersSelect,  // over the computer's, in the play field
  Player,           // the player's hand caption, in the hand's picture
  Computer,         // the computer's hand caption, in its hand's picture
  BoneYard,         // the boneyard's caption, in the boneyard's picture
};

// The status bar's panels the game writes, left to right; the front end's
// clock follows them and is not the game's to write.
enum class StatusPanel { PlayerScore = 1, ComputerScore, GamesWon, GamesLost };
inline constexpr StatusPanel kStatusPanels[] = {StatusPanel::PlayerScore, StatusPanel::ComputerScore,
                                                StatusPanel::GamesWon, StatusPanel::GamesLost};

enum class PlayedPanel { Player, Computer };  // playerPlayedCaption, computerPlayedCaption

class MainWindow {
 public:
  virtual ~MainWindow() = default;
  virtual PictureArea& Picture(PictureId id) = 0;
  virtual void SetMessage(const std::string& text) = 0;  // the message line over the hand
  virtual void SetStatusPanel(StatusPanel panel, const std::string& text) = 0;
  virtual void SetMenuEnabled(MenuId menu, bool enabled) = 0;
  // Hourglass or default pointer on the window, the four picture areas and the status bar.
  virtual void SetBusyPointers(bool busy) = 0;
  virtual void SetLabelCaption(LabelId label, const std::string& text) = 0;
  virtual void SetLabelVisible(LabelId label, bool visible) = 0;
  virtual void MoveLabel(LabelId label, double left, double top) = 0;
  // Labels size to their text; sizes in the units of the label's parent area.
  virtual double LabelWidth(LabelId label) const = 0;
  virtual double LabelHeight(LabelId label) const = 0;
  virtual void SetPlayedCaption(PlayedPanel panel, const std::string& text) = 0;
  virtual LayoutMetrics Metrics() const = 0;
  virtual void ApplyLayout(const MainLayout& layout) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

enum class ResultWindow { Winner, Loser, PlayerScoreWins, ComputerScoreWins, PlayerScoreTies };

struct ResultTexts {
  std::string caption;
  std::string line1;  // the result window's first line, or the tie panel's text
  std::string line2;  // the score text
  // What a screen reader says as the window opens: the outcome, why, and
  // both pip totals; no part of the window's picture.
  std::string spoken = {};
};

enum class ConditionBox { NovicePlayer, ExpertPlayer, EachDraws, WinnerStarts, GameHistory };

struct FileDialogSettings {
  std::string title;
  std::string filter;  // as the game names it: "All Files (*.txt*) | *.txt"
  std::string defaultExtension;
  std::string initialFolder;
  int flags = 0;  // 2: ask before replacing, 4: hide read-only box
};

// Message box styles.
constexpr int kMessageOk = 0;
constexpr int kMessageStop = 16;

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The name prompt is done: it goes away for good.
  virtual void CloseNamePrompt() = 0;
  // Modal, without waiting for it: returns true at once, and calls closed once the window's OK has
  // been clicked (the window is then hidden or gone). A fake may have it clicked there and then
  // and return false without calling back.
  virtual bool ShowResult(ResultWindow window, const ResultTexts& texts, std::function<void()> closed) = 0;
  // A message box, modal, shown without waiting for it as the result window is: returns true at
  // once and calls closed once its OK has been clicked (a fake may have it clicked there and then
  // and return false without calling back). Line breaks in the text are carriage returns.
  virtual bool ShowMessage(const std::string& text, const std::string& title, int style,
                           std::function<void()> closed) = 0;
  // A modal question with Yes and No, No the default, shown the same way: returns true at once and
  // calls answered with the answer (true for Yes) at its close. A fake may answer there and then:
  // it calls answered before it returns false.
  virtual bool AskYesNo(const std::string& text, const std::string& title, std::function<void(bool)> answered) = 0;
  // Modal file dialog, waited for in an event loop of its own, so asked for only where nothing of
  // the game is suspended; the chosen file's full path, or nothing when cancelled.
  virtual std::optional<std::string> ChooseFile(bool saving, const FileDialogSettings& settings) = 0;
  // The playing conditions dialog mirrors the game's boxes.
  virtual void SetConditionBox(ConditionBox box, bool checked) = 0;
  virtual void SetConditionCaption(ConditionBox box, const std::string& caption) = 0;
  // Modal until its OK hides it, waited for as the result window is.
  virtual bool ShowConditions(std::function<void()> closed) = 0;
  virtual bool ShowAbout(std::function<void()> closed) = 0;
  virtual void ShowHelp(const std::string& helpFile) = 0;
  virtual void CloseHelp() = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double SecondsSinceMidnight() = 0;  // with hundredths
  // Calls back once the given seconds have passed, from the event loop, and
  // returns true at once: a paused sequence is resumed so. A virtual clock may
  // instead let the time pass there and then, handling what falls due
  // meanwhile, and return false without calling back.
  virtual bool CallBackAfter(double seconds, std::function<void()> callback) = 0;
};

// Uniform in [0, 1).
class Random {
 public:
  virtual ~Random() = default;
  virtual void Seed(double seed) = 0;
  virtual double Next() = 0;
};

// A day of the calendar, as plain numbers: year, month 1..12, day 1..31.
struct CalendarDate {
  int year = 1;
  int month = 1;
  int day = 1;
};

class System {
 public:
  virtual ~System() = default;
  // The program's own folder, where its help document is: beside the program file, or for an
  // installed program the install's data folder.
  virtual std::string ProgramFolder() = 0;
  // The desktop's languages, most wanted first, as language tags ("pt-BR", "es"): the help
  // document is shown in the first one it has a copy in.
  virtual std::vector<std::string> Languages() = 0;
  // Where history files live: the program's folder when it can be written.
  virtual std::string HistoryFolder() = 0;
  // Where the file dialog starts.
  virtual std::string SavedGamesFolder() = 0;
  // Today, on the local calendar.
  virtual CalendarDate Today() = 0;
  // Ends the program at once.
  virtual void EndProgram() = 0;
};

struct Ports {
  MainWindow& main;
  Dialogs& dialogs;
  Clock& clock;
  Random& random;
  System& system;
};

}  // namespace zarvane
