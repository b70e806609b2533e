#pragma once

#include <memory>

#include "ports/Ports.h"

namespace zarvane {
struct Game;
}

namespace zarvane::qt {

class BoardWindow;

// The game's main window, built the first time the game or the program needs
// it. The name prompt paints before any of it is made; the main window's
// initialisation, which comes after that paint, is its first use.
class MainWindowOnDemand : public zarvane::MainWindow {
 public:
  MainWindowOnDemand();
  ~MainWindowOnDemand() override;
  MainWindowOnDemand(const MainWindowOnDemand&) = delete;
  MainWindowOnDemand& operator=(const MainWindowOnDemand&) = delete;

  // The game its clicks and menus go to, now or once the window is built.
  void Attach(Game& game);
  // The window, built now if it is not yet.
  BoardWindow& Window() const;
  // The window if it has been built, else null.
  BoardWindow* Built() const { return window_.get(); }

  zarvane::PictureArea& Picture(PictureId id) override;
  void SetMessage(const std::string& text) override;
  void SetStatusPanel(StatusPanel panel, const std::string& text) override;
  void SetMenuEnabled(MenuId menu, bool enabled) override;
  void SetBusyPointers(bool busy) override;
  void SetLabelCaption(LabelId label, const std::string& text) override;
  void SetLabelVisible(LabelId label, bool visible) override;
  void MoveLabel(LabelId label, double left, double top) override;
  double LabelWidth(LabelId label) const override;
  double LabelHeight(LabelId label) const override;
  void SetPlayedCaption(PlayedPanel panel, const std::string& text) override;
  LayoutMetrics Metrics() const override;
  void ApplyLayout(const MainLayout& layout) override;
  void Show() override;
  void Hide() override;

 private:
  Game* game_ = nullptr;
  mutable std::unique_ptr<BoardWindow> window_;
};

}  // namespace zarvane::qt
