/*
 * Implements the fakes that the tests and benchmarks hand the game in place of real windows,
 * dialogs, clock, random source and system. The picture area paints a coarse raster of 15-unit
 * cells and logs each call, and the main window stores every text, label and menu state and
 * resizes its four areas when a layout is applied. The dialogs either answer at once or hold the
 * continuation until the test clicks. The clock keeps virtual time in two multimaps: events a test
 * schedules, and pauses suspended under suspendPauses. Time moves only through MoveOn, which also
 * wraps the time of day at midnight.
 */
#include "FakePorts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "screen/WindowLayout.h"

namespace zarvane::testing {

namespace {
constexpr double kCell = 15;  // units per raster cell
}

FakePictureArea::FakePictureArea(Colour fore, Colour back, Colour fill) : fore_(fore), back_(back), fill_(fill) {}

void FakePictureArea::Resize(double width, double height) {
  width_ = width;
  height_ = height;
  // Rounding up covers a partial last cell: a width of 100 gives ceil(100/15) = 7 columns, the
  // last spanning 90 to 105.
  cols_ = static_cast<int>(std::ceil(width / kCell));
  rows_ = static_cast<int>(std::ceil(height / kCell));
  // Resizing wipes the raster to the back colour but leaves the op log untouched.
  cells_.assign(static_cast<std::size_t>(cols_) * rows_, back_);
}

void FakePictureArea::Clear() {
  std::fill(cells_.begin(), cells_.end(), back_);
  ops_.clear();
  // The log restarts with one Clear entry, recording the back and fill colours at that moment.
  if (keepOps) ops_.push_back({OpKind::Clear, 0, 0, 0, 0, back_, fill_});
}

void FakePictureArea::PaintCells(double x1, double y1, double x2, double y2, Colour colour) {
  if (cells_.empty()) return;
  // Corners may come in either order, and clamping keeps a box partly off the area on the raster:
  // x1 = 20, x2 = -10 gives columns 0 to 1. A box wholly off the area ends with c1 > c2 or r1 > r2
  // and paints nothing.
  int c1 = std::max(0, static_cast<int>(std::floor(std::min(x1, x2) / kCell)));
  int r1 = std::max(0, static_cast<int>(std::floor(std::min(y1, y2) / kCell)));
  int c2 = std::min(cols_ - 1, static_cast<int>(std::floor(std::max(x1, x2) / kCell)));
  int r2 = std::min(rows_ - 1, static_cast<int>(std::floor(std::max(y1, y2) / kCell)));
  for (int r = r1; r <= r2; ++r) {
    Colour* row = &cells_[static_cast<std::size_t>(r) * cols_];
    for (int c = c1; c <= c2; ++c) row[c] = colour;
  }
}

void FakePictureArea::FilledBox(double x1, double y1, double x2, double y2, Colour colour) {
  if (keepOps) ops_.push_back({OpKind::FilledBox, x1, y1, x2, y2, colour, fill_});
  PaintCells(x1, y1, x2, y2, colour);
}

void FakePictureArea::OutlinedBox(double x1, double y1, double x2, double y2, Colour outline) {
  if (keepOps) ops_.push_back({OpKind::OutlinedBox, x1, y1, x2, y2, outline, fill_});
  // The whole box takes the outline colour first, then the part one cell in from each side is
  // repainted in the fill colour, leaving a one-cell border on a box at least two cells wide and
  // high.
  PaintCells(x1, y1, x2, y2, outline);
  PaintCells(std::min(x1, x2) + kCell, std::min(y1, y2) + kCell, std::max(x1, x2) - kCell, std::max(y1, y2) - kCell,
             fill_);
}

void FakePictureArea::Circle(double x, double y, double radius, Colour outline) {
  if (keepOps) ops_.push_back({OpKind::Circle, x, y, radius, 0, outline, fill_});
  // The raster records only the one cell under the centre, in the fill colour; the radius and
  // outline colour reach the log alone.
  PaintCells(x, y, x, y, fill_);
}

std::optional<Colour> FakePictureArea::ColourAt(double x, double y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || cells_.empty()) return std::nullopt;
  int c = static_cast<int>(x / kCell);
  int r = static_cast<int>(y / kCell);
  // Truncation equals floor here, since negative points were already refused.
  if (c >= cols_ || r >= rows_) return std::nullopt;
  return cells_[static_cast<std::size_t>(r) * cols_ + c];
}

LayoutMetrics TypicalMetrics() {
  LayoutMetrics metrics;
  metrics.innerWidth = 9600;
  metrics.pictureBorderWidth = 60;
  metrics.pictureBorderHeight = 60;
  metrics.boneYardTextHeight = 195;
  metrics.playerTextHeight = 195;
  metrics.statusBarTop = 6165;
  metrics.statusBarHeight = 360;
  metrics.playerCaptionWidth = 1800;
  return metrics;
}

FakeMainWindow::FakeMainWindow()
    : metrics(TypicalMetrics()),
      view_(kBlack, kLightGrey, kGreen),
      players_(kBlack, kLightGrey, kGreen),
      computers_(0x000000, 0xEFEFEF, 0x000000),
      boneYard_(kBlack, kLightGrey, kBlack) {
  labels[LabelId::PlayerSelect] = {"Player's Selection", false, 0, 0};
  labels[LabelId::ComputersSelect] = {"Computer's Selection", false, 0, 0};
  labels[LabelId::Player] = {"Player's Dominos", true, 25, 0};
  labels[LabelId::Computer] = {"Computer's Dominos", true, 25, 0};
  labels[LabelId::BoneYard] = {"BoneYard Dominos", true, 25, 0};
  panels[StatusPanel::PlayerScore] = "Player's Score=";
  panels[StatusPanel::ComputerScore] = "Computer's Score=";
  panels[StatusPanel::GamesWon] = "Games Won=";
  panels[StatusPanel::GamesLost] = "Games Lost=";
  for (MenuId m : {MenuId::OpenGame, MenuId::SaveGame, MenuId::RestartTheGame, MenuId::GameHistory,
                   MenuId::GameConditions, MenuId::Quit, MenuId::HelpContents, MenuId::About}) {
    menus[m] = true;
  }
  // Until a layout is applied the areas have the sizes that layout gives.
  ApplyLayout(ComputeMainLayout(metrics));
  // Emptied again, so layout holds a value only after the game itself applies one.
  layout.reset();
}

FakePictureArea& FakeMainWindow::Area(PictureId id) {
  switch (id) {
    case PictureId::View: return view_;
    case PictureId::Players: return players_;
    case PictureId::Computers: return computers_;
    case PictureId::BoneYard: return boneYard_;
  }
  // Reached only by a value outside the four known ids, which falls back to the view.
  return view_;
}

void FakeMainWindow::SetMessage(const std::string& text) {
  message = text;
  if (keepMessages) messages.push_back(text);
}

void FakeMainWindow::SetStatusPanel(StatusPanel panel, const std::string& text) { panels[panel] = text; }

void FakeMainWindow::MoveLabel(LabelId label, double left, double top) {
  labels[label].left = left;
  labels[label].top = top;
}

double FakeMainWindow::LabelWidth(LabelId label) const {
  // About 6 pixels a character, bold.
  auto it = labels.find(label);
  // At 90 units a character, "Player's Dominos" (16 characters) measures 1440; an unknown label
  // measures 0.
  return it == labels.end() ? 0 : 90.0 * static_cast<double>(it->second.caption.size());
}

double FakeMainWindow::LabelHeight(LabelId) const { return 240; }

void FakeMainWindow::SetPlayedCaption(PlayedPanel panel, const std::string& text) {
  (panel == PlayedPanel::Player ? playerPlayed : computerPlayed) = text;
}

void FakeMainWindow::ApplyLayout(const MainLayout& applied) {
  layout = applied;
  const double bw = metrics.pictureBorderWidth, bh = metrics.pictureBorderHeight;
  view_.Resize(applied.viewScaleWidth, applied.viewScaleHeight);
  // The three hand and boneyard areas get their outer size less the picture border, so a 3000-wide
  // area paints 2940; the view takes the layout's scale size as it is.
  players_.Resize(applied.playerHandArea.width - bw, applied.playerHandArea.height - bh);
  computers_.Resize(applied.computerHandArea.width - bw, applied.computerHandArea.height - bh);
  boneYard_.Resize(applied.boneYardArea.width - bw, applied.boneYardArea.height - bh);
}

PictureArea& NullMainWindow::Picture(PictureId id) {
  switch (id) {
    case PictureId::View: return view_;
    case PictureId::Players: return players_;
    case PictureId::Computers: return computers_;
    case PictureId::BoneYard: return boneYard_;
  }
  return view_;
}

bool FakeDialogs::ShowResult(ResultWindow window, const ResultTexts& texts, std::function<void()>) {
  ++resultsShown;
  if (keeps_) results.emplace_back(window, texts);
  if (whileResultShown) whileResultShown();
  // False with the callback dropped: nothing stays pending, so the caller goes on without waiting.
  return false;
}

bool FakeDialogs::ShowMessage(const std::string& text, const std::string& title, int style,
                              std::function<void()> closed) {
  if (keeps_) messageBoxes.push_back({text, title, style});
  if (whileMessageShown) whileMessageShown();
  // Only when boxes stay up is the continuation kept and true returned; otherwise it is dropped as
  // for a result.
  if (!boxesStayUp) return false;
  pendingOk_ = std::move(closed);
  return true;
}

bool FakeDialogs::AskYesNo(const std::string& text, const std::string& title, std::function<void(bool)> answered) {
  // Questions are recorded whatever the keeping.
  questions.push_back({text, title, 0});
  if (boxesStayUp) {
    pendingAnswer_ = std::move(answered);
    return true;
  }
  const bool yes = !yesNoAnswers.empty() && yesNoAnswers.front();
  if (!yesNoAnswers.empty()) yesNoAnswers.pop_front();
  // The continuation runs inside AskYesNo, before it returns false.
  answered(yes);
  return false;
}

void FakeDialogs::ClickOk() {
  // Emptying the pending slot before the call lets a continuation open a new box; a ClickOk with
  // no box up does nothing.
  if (auto closed = std::exchange(pendingOk_, {})) closed();
}

void FakeDialogs::AnswerQuestion(bool yes) {
  if (auto answered = std::exchange(pendingAnswer_, {})) answered(yes);
}

std::optional<std::string> FakeDialogs::ChooseFile(bool saving, const FileDialogSettings& settings) {
  // Recorded even when the answer is a cancel, so a test can count cancelled dialogs too.
  fileRequests.push_back({saving, settings});
  if (fileAnswers.empty()) return std::nullopt;
  auto answer = fileAnswers.front();
  fileAnswers.pop_front();
  return answer;
}

bool FakeDialogs::ShowConditions(std::function<void()>) {
  ++conditionsShown;
  if (whileConditionsShown) whileConditionsShown();
  return false;
}

bool FakeDialogs::ShowAbout(std::function<void()>) {
  ++aboutShown;
  if (whileAboutShown) whileAboutShown();
  return false;
}

void FakeClock::After(double delay, std::function<void()> event) {
  // Keyed by virtual time; a multimap runs events due together in the order they were scheduled.
  scheduled_.emplace(elapsed_ + delay, std::move(event));
}

void FakeClock::RunDue() {
  while (!scheduled_.empty() && scheduled_.begin()->first <= elapsed_) {
    // Moved out and erased before running, so an event that schedules more or re-enters the clock
    // never sees itself; an event it schedules with no delay runs in this same loop.
    auto event = std::move(scheduled_.begin()->second);
    scheduled_.erase(scheduled_.begin());
    event();
  }
}

void FakeClock::RunDueThenLook() {
  RunDue();
  if (onProcessEvents) onProcessEvents();
}

void FakeClock::ProcessEvents() {
  ++processEventsCalls;
  // With nothing scheduled the out-of-line call is skipped.
  if (!scheduled_.empty()) return RunDueThenLook();
  if (onProcessEvents) onProcessEvents();
}

void FakeClock::WrapAtMidnight() { now = std::fmod(now, kDay); }

void FakeClock::RunEventsUntil(double until) {
  while (!scheduled_.empty() && scheduled_.begin()->first <= until) {
    // Each event runs with the clock moved to its own due time, so it reads the time of day it was
    // due at.
    MoveOn(scheduled_.begin()->first);
    RunDue();
  }
}

void FakeClock::WaitForEvents(double seconds) {
  const double until = elapsed_ + seconds;
  if (!scheduled_.empty()) RunEventsUntil(until);
  MoveOn(until);
}

bool FakeClock::CallBackAfter(double seconds, std::function<void()> callback) {
  if (suspendPauses) {
    // Keyed by the pause's end; true tells the caller its sequence is suspended until
    // RunUntilIdle.
    callBacks_.emplace(elapsed_ + seconds, std::move(callback));
    return true;
  }
  // The pause as the event loop lives it, reading the time of day.
  const double start = now;
  for (;;) {
    ProcessEvents();
    double passed = now - start;
    // Starting at 86390 for 20 seconds, the wait moves now to 86410, which wraps to 10; 10 - 86390
    // + 86400 = 20, so the pause ends.
    if (passed < 0) passed += kDay;  // the clock starts again at midnight
    // A remainder below the clock's resolution counts as done.
    if (passed >= seconds - 1e-6) return false;
    WaitForEvents(seconds - passed);
  }
}

void FakeClock::RunUntilIdle() {
  while (!callBacks_.empty()) {
    const auto next = callBacks_.begin();
    const double due = next->first;
    // Taken out before the wait, since the events handled on the way, or the callback itself, may
    // add pauses; the loop runs until none are left.
    std::function<void()> callback = std::move(next->second);
    callBacks_.erase(next);
    // A pause already due waits no further.
    if (due > elapsed_) WaitForEvents(due - elapsed_);
    ProcessEvents();
    callback();
  }
}

double ScriptedRandom::Next() {
  // Once the script runs out, values come from the generator seeded at construction or by the last
  // Seed.
  if (values.empty()) return fallback_.Next();
  double v = values.front();
  values.pop_front();
  return v;
}

FakeWorld::FakeWorld(Keeping keeping)
    : dialogs(keeping),
      random(1, keeping),
      ports{keeping == Keeping::Everything ? static_cast<MainWindow&>(main) : nullMain, dialogs, clock, random,
            system} {}

}  // namespace zarvane::testing
