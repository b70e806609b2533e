#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ports/Ports.h"
#include "ports/StdRandom.h"
#include "screen/Game.h"

namespace zarvane::testing {

// What a world of fakes keeps of what the game asks of it. The tests read
// everything back. The benchmarks keep nothing: the world then hands the game
// a main window that drops every paint and text on arrival, and keeps no
// messages or results, so that timing whole games times the game alone.
enum class Keeping { Everything, Nothing };

// What a typical desktop reports to the layout: a two-pixel border, 13-pixel text.
LayoutMetrics TypicalMetrics();

// A picture area that keeps a raster of 15-unit cells (one pixel at 96 dpi) and
// a log of every paint call since the last Clear.
class FakePictureArea : public PictureArea {
 public:
  enum class OpKind { FilledBox, OutlinedBox, Circle, Clear };
  struct Op {
    OpKind kind;
    double x1, y1, x2, y2;  // a circle keeps its centre in x1, y1 and its radius in x2
    Colour colour;          // the one colour, or the outline colour
    Colour fill;            // the fill colour at the time of the call
  };

  FakePictureArea(Colour fore, Colour back, Colour fill);

  void Resize(double width, double height);  // in the area's units
  double Width() const { return width_; }
  double Height() const { return height_; }

  void Clear() override;
  void FilledBox(double x1, double y1, double x2, double y2, Colour colour) override;
  void OutlinedBox(double x1, double y1, double x2, double y2, Colour outline) override;
  void Circle(double x, double y, double radius, Colour outline) override;
  void SetFillColour(Colour colour) override { fill_ = colour; }
  Colour FillColour() const override { return fill_; }
  Colour ForeColour() const override { return fore_; }
  Colour BackColour() const override { return back_; }
  std::optional<Colour> ColourAt(double x, double y) const override;

  const std::vector<Op>& ops() const { return ops_; }
  void ForgetOps() { ops_.clear(); }
  bool keepOps = true;

 private:
  void PaintCells(double x1, double y1, double x2, double y2, Colour colour);
  Colour fore_, back_, fill_;
  double width_ = 0, height_ = 0;
  int cols_ = 0, rows_ = 0;
  std::vector<Colour> cells_;
  std::vector<Op> ops_;
};

class FakeMainWindow : public MainWindow {
 public:
  FakeMainWindow();

  PictureArea& Picture(PictureId id) override { return Area(id); }
  FakePictureArea& Area(PictureId id);
  void SetMessage(const std::string& text) override;
  void SetStatusPanel(StatusPanel panel, const std::string& text) override;
  void SetMenuEnabled(MenuId menu, bool enabled) override { menus[menu] = enabled; }
  void SetBusyPointers(bool isBusy) override { busy = isBusy; }
  void SetLabelCaption(LabelId label, const std::string& text) override { labels[label].caption = text; }
  void SetLabelVisible(LabelId label, bool visible) override { labels[label].visible = visible; }
  void MoveLabel(LabelId label, double left, double top) override;
  double LabelWidth(LabelId label) const override;
  double LabelHeight(LabelId label) const override;
  void SetPlayedCaption(PlayedPanel panel, const std::string& text) override;
  LayoutMetrics Metrics() const override { return metrics; }
  void ApplyLayout(const MainLayout& applied) override;
  void Show() override { shown = true; }
  void Hide() override { shown = false; }

  struct Label {
    std::string caption;
    bool visible = true;
    double left = 0, top = 0;
  };

  LayoutMetrics metrics;
  std::optional<MainLayout> layout;
  std::string message;
  std::vector<std::string> messages;  // every text the message line showed, in order
  bool keepMessages = true;
  std::map<StatusPanel, std::string> panels;
  std::map<MenuId, bool> menus;
  bool busy = false;
  std::map<LabelId, Label> labels;
  std::string playerPlayed, computerPlayed;
  bool shown = false;

 private:
  FakePictureArea view_, players_, computers_, boneYard_;
};

// The picture area of a world that keeps nothing: every paint is dropped and
// no point has a colour.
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

// The main window of a world that keeps nothing: the fake's colours, metrics
// and label height, and nothing else.
class NullMainWindow : public MainWindow {
 public:
  PictureArea& Picture(PictureId id) override;
  void SetMessage(const std::string&) override {}
  void SetStatusPanel(StatusPanel, const std::string&) override {}
  void SetMenuEnabled(MenuId, bool) override {}
  void SetBusyPointers(bool) override {}
  void SetLabelCaption(LabelId, const std::string&) override {}
  void SetLabelVisible(LabelId, bool) override {}
  void MoveLabel(LabelId, double, double) override {}
  double LabelWidth(LabelId) const override { return 1800; }
  double LabelHeight(LabelId) const override { return 240; }
  void SetPlayedCaption(PlayedPanel, const std::string&) override {}
  LayoutMetrics Metrics() const override { return TypicalMetrics(); }
  void ApplyLayout(const MainLayout&) override {}
  void Show() override {}
  void Hide() override {}

 private:
  NullPictureArea view_{kBlack, kLightGrey, kGreen};
  NullPictureArea players_{kBlack, kLightGrey, kGreen};
  NullPictureArea computers_{0x000000, 0xEFEFEF, 0x000000};
  NullPictureArea boneYard_{kBlack, kLightGrey, kBlack};
};

class FakeDialogs : public Dialogs {
 public:
  explicit FakeDialogs(Keeping keeping = Keeping::Everything) : keeps_(keeping == Keeping::Everything) {}

  struct Message {
    std::string text, title;
    int style;
  };
  struct FileRequest {
    bool saving;
    FileDialogSettings settings;
  };

  void CloseNamePrompt() override { namePromptClosed = true; }
  // Clicked at once (after whileResultShown): the sequence goes straight on.
  bool ShowResult(ResultWindow window, const ResultTexts& texts, std::function<void()> closed) override;
  std::optional<std::string> ChooseFile(bool saving, const FileDialogSettings& settings) override;
  // Answered at once from yesNoAnswers: the sequence goes straight on.
  bool AskYesNo(const std::string& text, const std::string& title, std::function<void(bool)> answered) override;
  void SetConditionBox(ConditionBox box, bool checked) override {
    if (keeps_) boxes[box] = checked;
  }
  void SetConditionCaption(ConditionBox box, const std::string& caption) override {
    if (keeps_) captions[box] = caption;
  }
  // Clicked at once, as ShowConditions and ShowAbout are (after their while...Shown).
  bool ShowMessage(const std::string& text, const std::string& title, int style, std::function<void()>) override;
  bool ShowConditions(std::function<void()> closed) override;
  bool ShowAbout(std::function<void()> closed) override;
  void ShowHelp(const std::string& helpFile) override { helpShown.push_back(helpFile); }
  void CloseHelp() override { ++helpClosed; }

  bool namePromptClosed = false;
  long resultsShown = 0;  // counted even when nothing is kept
  std::vector<std::pair<ResultWindow, ResultTexts>> results;
  std::function<void()> whileResultShown;  // runs inside the modal window, before its OK
  std::vector<Message> messageBoxes;
  std::function<void()> whileMessageShown;             // runs inside the message box, before its OK
  std::deque<std::optional<std::string>> fileAnswers;  // nothing left: cancel
  std::vector<FileRequest> fileRequests;
  std::vector<Message> questions;
  std::deque<bool> yesNoAnswers;  // nothing left: No
  // With boxesStayUp a message box and the question stay up, as on the
  // screen, until the test clicks them (ClickOk, AnswerQuestion); the sequence
  // that waits for one suspends meanwhile.
  bool boxesStayUp = false;
  bool MessageUp() const { return static_cast<bool>(pendingOk_); }
  bool QuestionUp() const { return static_cast<bool>(pendingAnswer_); }
  void ClickOk();
  void AnswerQuestion(bool yes);
  std::map<ConditionBox, bool> boxes;
  std::map<ConditionBox, std::string> captions;
  // The boxes the dialog shows; a box never set shows unchecked, as Qt's does.
  ConditionBoxes ShownBoxes() const {
    const auto shown = [this](ConditionBox box) {
      const auto at = boxes.find(box);
      return at != boxes.end() && at->second;
    };
    return {shown(ConditionBox::NovicePlayer), shown(ConditionBox::ExpertPlayer), shown(ConditionBox::EachDraws),
            shown(ConditionBox::WinnerStarts), shown(ConditionBox::GameHistory)};
  }
  std::function<void()> whileConditionsShown;
  int conditionsShown = 0;
  std::function<void()> whileAboutShown;
  int aboutShown = 0;
  std::vector<std::string> helpShown;
  int helpClosed = 0;

 private:
  bool keeps_;
  std::function<void()> pendingOk_;
  std::function<void(bool)> pendingAnswer_;
};

// A virtual clock: Pause costs no real time, and a test can schedule events
// that arrive while the game waits. A pause lets its time pass at once, as
// the front end's event loop would meanwhile: the events due are handled on
// the way, and the sequence goes on without suspending, so that a handler a
// test calls has run its sequence to the end when it returns. With
// suspendPauses the pauses suspend instead, as on the screen, until
// RunUntilIdle steps the time on.
class FakeClock : public Clock {
 public:
  double SecondsSinceMidnight() override { return now; }
  bool CallBackAfter(double seconds, std::function<void()> callback) override;

  // Handles the events due now.
  void ProcessEvents();
  // Handles events as they come for the given time, moving the clock on.
  void WaitForEvents(double seconds);

  bool suspendPauses = false;
  // With suspendPauses: the time moves on to each pause's end, the events
  // due on the way are handled, and the paused sequences are resumed in
  // turn, until nothing is left to wait for.
  void RunUntilIdle();
  bool HasSuspendedPauses() const { return !callBacks_.empty(); }

  // Runs the event once the virtual clock has advanced by delay seconds (an
  // event due now runs at the next ProcessEvents).
  void After(double delay, std::function<void()> event);
  bool HasPendingEvents() const { return !scheduled_.empty(); }

  // Runs at every ProcessEvents, after the events due: a benchmark looks at
  // the game at each pause.
  std::function<void()> onProcessEvents;

  double now = 10 * 3600.0;
  int processEventsCalls = 0;
  double totalWaited = 0;

 private:
  // Out of line, so that a clock with nothing scheduled, as in the
  // benchmarks, only moves its time on.
  [[gnu::noinline]] void RunDue();
  [[gnu::noinline]] void RunDueThenLook();
  [[gnu::noinline]] void RunEventsUntil(double until);
  void MoveOn(double to) {
    now += to - elapsed_;
    // The time of day starts again at midnight.
    if (now >= kDay) WrapAtMidnight();
    totalWaited += to - elapsed_;
    elapsed_ = to;
  }
  [[gnu::noinline]] void WrapAtMidnight();
  static constexpr double kDay = 86400.0;
  double elapsed_ = 0;  // virtual time since construction, unaffected by midnight
  std::multimap<double, std::function<void()>> scheduled_;
  std::multimap<double, std::function<void()>> callBacks_;
};

// Returns the given values in turn, then falls back to a seeded generator.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(double seed = 1, Keeping keeping = Keeping::Everything)
      : keeps_(keeping == Keeping::Everything), fallback_(seed) {}
  void Seed(double seed) override {
    if (keeps_) seeds.push_back(seed);
    fallback_.Seed(seed);
  }
  double Next() override;
  std::deque<double> values;
  std::vector<double> seeds;

 private:
  bool keeps_;
  StdRandom fallback_;
};

class FakeSystem : public System {
 public:
  std::string ProgramFolder() override { return programFolder; }
  std::vector<std::string> Languages() override { return languages; }
  std::string HistoryFolder() override { return historyFolder.empty() ? programFolder : historyFolder; }
  std::string SavedGamesFolder() override { return savedGamesFolder.empty() ? programFolder : savedGamesFolder; }
  CalendarDate Today() override { return today; }
  void EndProgram() override { ++ended; }

  std::string programFolder = "/tmp";
  std::vector<std::string> languages;
  std::string historyFolder;
  std::string savedGamesFolder;
  CalendarDate today{2026, 12, 13};
  int ended = 0;
};

// All fakes together, with a game wired to them. A world that keeps nothing
// wires the game to nullMain instead of main.
struct FakeWorld {
  explicit FakeWorld(Keeping keeping = Keeping::Everything);
  FakeMainWindow main;
  NullMainWindow nullMain;
  FakeDialogs dialogs;
  FakeClock clock;
  ScriptedRandom random;
  FakeSystem system;
  Ports ports;
  Game game{ports};
};

}  // namespace zarvane::testing
