#pragma once

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "ports/Colours.h"
#include "ports/Ports.h"
#include "ports/StdRandom.h"
#include "screen/Game.h"

namespace zarvane::bench {

// The least the ports can do: paints and texts are dropped, pauses cost no time,
// so a benchmark of whole games measures the game and nothing else.

class NullPictureArea : public PictureArea {
 public:
  NullPictureArea(Colour fore, Colour back, Colour fill) : fore_(fore), back_(back), fill_(fill) {}
  void Clear() override {}
  void FilledBox(double, double, double, double, Colour) override {}
  void OutlinedBox(double, double, double, double, Colour) override {}
  void Circle(double, double, double, Colour) override {}
  void SetFillColour(Colour colour) override { fill_ = colour; }
  Colour FillColour() const override { return fill_; }
  Colour ForeColour() const override { return fore_; }
  Colour BackColour() const override { return back_; }
  std::optional<Colour> ColourAt(double, double) const override { return std::nullopt; }

 private:
  Colour fore_, back_, fill_;
};

class NullMainWindow : public MainWindow {
 public:
  NullMainWindow() {
    // What a typical desktop reports: a two-pixel border, 13-pixel text.
    metrics_.innerWidth = 9600;
    metrics_.pictureBorderWidth = 60;
    metrics_.pictureBorderHeight = 60;
    metrics_.boneYardTextHeight = 195;
    metrics_.playerTextHeight = 195;
    metrics_.statusBarTop = 6165;
    metrics_.statusBarHeight = 360;
    metrics_.lblPlayerWidth = 1800;
  }
  PictureArea& Picture(PictureId id) override {
    switch (id) {
      case PictureId::View: return view_;
      case PictureId::Players: return players_;
      case PictureId::Computers: return computers_;
      case PictureId::BoneYard: return boneYard_;
    }
    return view_;
  }
  void SetMessage(const std::string&) override {}
  void SetStatusPanel(int, const std::string&) override {}
  void SetMenuEnabled(MenuId, bool) override {}
  void SetBusyPointers(bool) override {}
  void SetLabelCaption(LabelId, const std::string&) override {}
  void SetLabelVisible(LabelId, bool) override {}
  void MoveLabel(LabelId, double, double) override {}
  double LabelWidth(LabelId) const override { return 1800; }
  double LabelHeight(LabelId) const override { return 195; }
  void SetPlayedCaption(PlayedPanel, const std::string&) override {}
  LayoutMetrics Metrics() const override { return metrics_; }
  void ApplyLayout(const MainLayout&) override {}
  void Show() override {}
  void Hide() override {}

 private:
  LayoutMetrics metrics_;
  NullPictureArea view_{kBlack, kLightGrey, kGreen};
  NullPictureArea players_{kBlack, kLightGrey, kGreen};
  NullPictureArea computers_{kBlack, kLightGrey, kBlack};
  NullPictureArea boneYard_{kBlack, kLightGrey, kBlack};
};

// Modal windows return at once, as if their OK had been clicked.
class NullDialogs : public Dialogs {
 public:
  void CloseNamePrompt() override {}
  void ShowResult(ResultWindow, const ResultTexts&) override { ++gamesEnded; }
  void MessageBox(const std::string&, const std::string&, int) override {}
  std::optional<std::string> ChooseFile(bool, const FileDialogSettings&) override { return std::nullopt; }
  void SetConditionBox(ConditionBox, bool) override {}
  void SetConditionCaption(ConditionBox, const std::string&) override {}
  void ShowConditions() override {}
  void ShowAbout() override {}
  void ShowHelp(const std::string&) override {}
  void CloseHelp() override {}

  long gamesEnded = 0;
};

// A virtual clock: a pause moves the time on and returns at once.
class NullClock : public Clock {
 public:
  explicit NullClock(double startSeconds = 10 * 3600.0) : now_(startSeconds) {}
  double SecondsSinceMidnight() override { return now_; }
  void ProcessEvents() override {
    if (onProcessEvents) onProcessEvents();
  }
  void WaitForEvents(double seconds) override {
    double next = now_ + seconds;
    // A remainder too small to move a time of day held in a double would
    // otherwise leave a pause waiting for ever.
    if (next <= now_) next = std::nextafter(now_, 86400.0);
    now_ = next < 86400.0 ? next : next - 86400.0;
  }

  // Lets a benchmark look at the game at each pause without timing it.
  std::function<void()> onProcessEvents;

 private:
  double now_;
};

class NullSystem : public System {
 public:
  std::string ProgramFolder() override { return "/tmp"; }
  std::string HistoryFolder() override { return "/tmp"; }
  std::string SavedGamesFolder() override { return "/tmp"; }
  std::string TodayShortDate() override { return "12/13/2026"; }
  void EndProgram() override {}
};

// All null ports with a game wired to them; the seed picks the clock's start,
// which the game's start-up seeds its random source from.
struct NullWorld {
  explicit NullWorld(unsigned seed) : clock(10 * 3600.0 + seed * 0.01) {}
  NullMainWindow main;
  NullDialogs dialogs;
  NullClock clock;
  StdRandom random;
  NullSystem system;
  Ports ports{main, dialogs, clock, random, system};
  Game game{ports};
};

}  // namespace zarvane::bench
