#pragma once

#include <QMainWindow>
#include <array>
#include <map>

#include "ports/Ports.h"
#include "qt/GameApplication.h"
#include "qt/PictureArea.h"

class QAction;
class QLabel;
class QPushButton;
class QTimer;

namespace zarvane {
struct Game;
}

namespace zarvane::qt {

class KeyboardPlay;
class ScreenReader;

// The main window: the play field, the message line, both hands, the boneyard
// row, the status bar and the menus. It carries out what the game asks and turns
// clicks and menu commands into calls of the game's handlers.
class BoardWindow : public QMainWindow, public zarvane::MainWindow {
  Q_OBJECT

 public:
  explicit BoardWindow(QWidget* parent = nullptr);

  // Connects clicks, mouse moves, the button and the menus to the game.
  void Attach(Game& game);
  // The game attached, or null.
  Game* AttachedGame() const { return game_; }
  // After an input: a game opened since the count given is told to the
  // screen reader, and with the player to move the keyboard goes on from the hand.
  void GameOpenedSince(int opened);

  zarvane::PictureArea& Picture(PictureId id) override { return Area(id); }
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

  PictureArea& Area(PictureId id) const;
  QAction* Menu(MenuId menu) const { return menus_.at(menu); }
  QLabel* MessageLine() const { return messageLine_; }
  QLabel* StatusPanelLabel(int panel) const { return panels_.at(static_cast<std::size_t>(panel - 1)); }
  QLabel* Label(LabelId label) const { return labels_.at(label); }
  QPushButton* CantPlayButton() const { return cantPlay_; }
  QLabel* PlayedPanelLabel(PlayedPanel panel) const;
  // Play from the keyboard; there is none before Attach.
  KeyboardPlay* Keyboard() const { return keyboard_; }
  // The window as a screen reader meets it; there is none before Attach.
  ScreenReader* Reader() const { return reader_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildStatusBar();
  QLabel* AddAreaLabel(LabelId id, PictureArea* area, const char* name, const QString& caption);
  PictureArea* ParentArea(LabelId label) const;
  void ShowTimeOfDay();
  // Runs one of the game's handlers for an event of this window, through the
  // game's gate (GameApplication::PassGate).
  void HandToGame(void (*handler)(Game&), Input input);

  Game* game_ = nullptr;
  KeyboardPlay* keyboard_ = nullptr;
  ScreenReader* reader_ = nullptr;
  PictureArea* viewPic_ = nullptr;
  PictureArea* playersPic_ = nullptr;
  PictureArea* computersPic_ = nullptr;
  PictureArea* boneYardPic_ = nullptr;
  QLabel* messageLine_ = nullptr;
  QPushButton* cantPlay_ = nullptr;
  QLabel* playerPlayed_ = nullptr;
  QLabel* computerPlayed_ = nullptr;
  std::map<LabelId, QLabel*> labels_;
  std::map<MenuId, QAction*> menus_;
  std::array<QLabel*, 5> panels_{};
  QTimer* timeOfDay_ = nullptr;
};

}  // namespace zarvane::qt
