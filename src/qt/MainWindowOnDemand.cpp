/*
 * Defers building the board window until something first asks for it. Every MainWindow call goes
 * through Window(), which makes the BoardWindow on first use and hands it the game that Attach
 * remembered, so Attach may come before or after the build. Window() is const because a read such
 * as LabelWidth or Metrics can be that first use, which is why the pointer is mutable.
 */
#include "qt/MainWindowOnDemand.h"

#include "qt/BoardWindow.h"

namespace zarvane::qt {

MainWindowOnDemand::MainWindowOnDemand() = default;

MainWindowOnDemand::~MainWindowOnDemand() = default;

void MainWindowOnDemand::Attach(Game& game) {
  game_ = &game;
  // Already built: pass the new game on now; otherwise Window() passes it when it builds.
  if (window_) window_->Attach(game);
}

BoardWindow& MainWindowOnDemand::Window() const {
  if (!window_) {
    window_ = std::make_unique<BoardWindow>();
    // Without an earlier Attach the window is built unattached, and a later Attach still reaches
    // it.
    if (game_ != nullptr) window_->Attach(*game_);
  }
  return *window_;
}

zarvane::PictureArea& MainWindowOnDemand::Picture(PictureId id) { return Window().Picture(id); }
void MainWindowOnDemand::SetMessage(const std::string& text) { Window().SetMessage(text); }
void MainWindowOnDemand::SetStatusPanel(StatusPanel panel, const std::string& text) {
  Window().SetStatusPanel(panel, text);
}
void MainWindowOnDemand::SetMenuEnabled(MenuId menu, bool enabled) { Window().SetMenuEnabled(menu, enabled); }
void MainWindowOnDemand::SetBusyPointers(bool busy) { Window().SetBusyPointers(busy); }
void MainWindowOnDemand::SetLabelCaption(LabelId label, const std::string& text) {
  Window().SetLabelCaption(label, text);
}
void MainWindowOnDemand::SetLabelVisible(LabelId label, bool visible) { Window().SetLabelVisible(label, visible); }
void MainWindowOnDemand::MoveLabel(LabelId label, double left, double top) { Window().MoveLabel(label, left, top); }
double MainWindowOnDemand::LabelWidth(LabelId label) const { return Window().LabelWidth(label); }
double MainWindowOnDemand::LabelHeight(LabelId label) const { return Window().LabelHeight(label); }
void MainWindowOnDemand::SetPlayedCaption(PlayedPanel panel, const std::string& text) {
  Window().SetPlayedCaption(panel, text);
}
LayoutMetrics MainWindowOnDemand::Metrics() const { return Window().Metrics(); }
void MainWindowOnDemand::ApplyLayout(const MainLayout& layout) { Window().ApplyLayout(layout); }
void MainWindowOnDemand::Show() { Window().Show(); }
void MainWindowOnDemand::Hide() { Window().Hide(); }

}  // namespace zarvane::qt
