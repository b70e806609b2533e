/*
 * Builds the main window and joins it to a Game. The constructor makes four picture areas (play
 * field, hand, computer's hand, boneyard), the message line, the can't-play button, two played
 * panels, the menus and a five-panel status bar with a clock. Attach routes clicks, mouse moves
 * and menu actions through GameApplication::PassGate into the game's handlers, and wires keyboard
 * play to the screen reader. The game drives the window back through the Set and Move methods.
 * Layout takes two calls: Metrics reads the measured sizes in twips, then ApplyLayout places every
 * widget from a MainLayout.
 */
#include "qt/BoardWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTime>
#include <QTimer>
#include <exception>

#include "play/About.h"
#include "play/BoneYardClick.h"
#include "play/DrawingAndPassing.h"
#include "play/EndOfGame.h"
#include "play/GameConditions.h"
#include "play/Help.h"
#include "play/PlayersMove.h"
#include "qt/DesignLook.h"
#include "qt/FitText.h"
#include "qt/Fonts.h"
#include "qt/GameApplication.h"
#include "qt/KeyboardPlay.h"
#include "qt/Language.h"
#include "qt/Placement.h"
#include "qt/ProgramEnd.h"
#include "qt/ScreenReader.h"
#include "qt/Twips.h"
#include "qt/WholePixels.h"
#include "records/History.h"
#include "records/Quit.h"
#include "records/SavedGame.h"
#include "screen/Game.h"
#include "screen/MouseMoves.h"
#include "texts/Catalogue.h"
#include "texts/Lookup.h"

namespace zarvane::qt {

namespace {

// Height in the design's units; BuildStatusBar turns it into pixels with ToPixels.
constexpr double kStatusBarHeight = 360;

// The background is filled only when one is given; with none, the widget keeps its parent's
// background and changes only its text colour.
void SetColours(QWidget* widget, const QColor& text, const QColor* background = nullptr) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, text);
  if (background != nullptr) {
    palette.setColor(QPalette::Window, *background);
    widget->setAutoFillBackground(true);
  }
  widget->setPalette(palette);
}

// A sunken, centred label that is a child of the hand area, so it is placed in that area's units.
QLabel* PlayedPanel3D(QWidget* parent, const char* name) {
  auto* panel = new BevelledLabel(SunkenPanel(), parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setAlignment(Qt::AlignCenter);
  return panel;
}

}  // namespace

// The frame carries kNoControlBox; closeEvent still handles a close that comes from the window
// manager.
BoardWindow::BoardWindow(QWidget* parent) : QMainWindow(parent, Qt::Window | kNoControlBox) {
  setObjectName(QStringLiteral("BoardWindow"));
  setWindowTitle(QString::fromStdString(text::GameName()));
  // The design's font stands in for the toolkit's default, in the menu bar
  // and the status bar too; the layout measures text heights with it.
  UseDesignLook(this);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  setCentralWidget(client);

  const QColor lightGrey = ToQColor(kLightGrey);

  // Both selection captions sit in the play field, first at its origin; MoveLabel places them
  // later in the field's units.
  viewPic_ = new PictureArea(client, kBlack, kLightGrey, kGreen);
  viewPic_->setObjectName(QStringLiteral("PlayFieldPicture"));
  AddAreaLabel(LabelId::PlayerSelect, viewPic_, "LblPlayerSelect",
               QString::fromStdString(text::PlayersSelectionCaption()));
  AddAreaLabel(LabelId::ComputersSelect, viewPic_, "LblComputersSelect",
               QString::fromStdString(text::ComputersSelectionCaption()));

  // Red text on light grey. SetMessage is the only method that changes its text.
  messageLine_ = new BevelledLabel(SunkenPanel(), client);
  messageLine_->setObjectName(QStringLiteral("MessageLine"));
  messageLine_->setFont(DesignFont(13.5));
  messageLine_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetColours(messageLine_, ToQColor(kRed), &lightGrey);

  playersPic_ = new PictureArea(client, kBlack, kLightGrey, kGreen);
  playersPic_->setObjectName(QStringLiteral("PlayerHandPicture"));
  AddAreaLabel(LabelId::Player, playersPic_, "playerCaption",
               QString::fromStdString(text::PlayersDominosDesignCaption()));
  // Over the hand, but no part of it: a screen reader must not count it among
  // the hand's dominoes.
  cantPlay_ = new QPushButton(QString::fromStdString(text::CantPlayButton()), client);
  cantPlay_->setObjectName(QStringLiteral("CantPlayButton"));
  cantPlay_->setFont(DesignFont(8.25, true));
  // The button takes no keyboard focus, so a click on it leaves the focus where it was.
  cantPlay_->setFocusPolicy(Qt::NoFocus);
  // The played panels are children of the hand area, while the can't-play button above is a child
  // of the client; ApplyLayout has to shift only the button.
  playerPlayed_ = PlayedPanel3D(playersPic_, "LBLPlayerPlayed");
  computerPlayed_ = PlayedPanel3D(playersPic_, "LBLComputerPlayed");

  // The computer's hand takes the button colours of the desktop the design
  // was drawn on: its blue caption was chosen against them.
  const QPalette design = DesignPalette();
  computersPic_ = new PictureArea(client, FromQColor(design.color(QPalette::ButtonText)),
                                  FromQColor(design.color(QPalette::Button)), kBlack);
  computersPic_->setObjectName(QStringLiteral("ComputerHandPicture"));
  computersPic_->SetPenWidth(1);
  AddAreaLabel(LabelId::Computer, computersPic_, "computerCaption",
               QString::fromStdString(text::ComputersDominosCaption()));

  boneYardPic_ = new PictureArea(client, kBlack, kLightGrey, kBlack);
  boneYardPic_->setObjectName(QStringLiteral("BoneYardPicture"));
  boneYardPic_->SetPenWidth(1);
  QLabel* lblBoneYard = AddAreaLabel(LabelId::BoneYard, boneYardPic_, "boneYardCaption",
                                     QString::fromStdString(text::BoneYardDominosCaption()));
  lblBoneYard->setAutoFillBackground(true);  // opaque, in the default background
  lblBoneYard->setBackgroundRole(QPalette::Button);
  // A background role of its own would bring the button's text colour with it.
  lblBoneYard->setForegroundRole(QPalette::WindowText);

  BuildMenus();
  BuildStatusBar();

  // The window's size is fixed, converted from the design's width and height.
  setFixedSize(ToPixels(kMainWindowWidth), ToPixels(kMainWindowHeight));
  CentreOnScreen(this);
}

// The label becomes a child of the area and starts at the area's origin. adjustSize sizes it to
// its caption, which LabelWidth and LabelHeight read back. Storing it under its id is what
// labels_.at relies on later.
QLabel* BoardWindow::AddAreaLabel(LabelId id, PictureArea* area, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, area);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(DesignFont(9.75, true));
  SetColours(label, ToQColor(kBlue));
  label->adjustSize();
  label->move(area->ToWidget(0, 0).toPoint());
  labels_[id] = label;
  return label;
}

// Each table row makes one action, in menu order. menus_ must hold every MenuId that Attach and
// SetMenuEnabled look up with at(), or at() throws.
void BoardWindow::BuildMenus() {
  QMenu* game = menuBar()->addMenu(QString::fromStdString(text::GameConditionsMenu()));
  game->setObjectName(QStringLiteral("GameMenu"));
  QMenu* help = menuBar()->addMenu(QString::fromStdString(text::HelpMenu()));
  help->setObjectName(QStringLiteral("HelpMenu"));

  const struct {
    MenuId id;
    QMenu* menu;
    const char* name;
    std::string caption;
  } entries[] = {
      {MenuId::OpenGame, game, "OpenGameAction", text::OpenGameMenu()},
      {MenuId::SaveGame, game, "SaveGameAction", text::SaveGameMenu()},
      {MenuId::RestartTheGame, game, "RestartTheGameAction", text::RestartMenu()},
      {MenuId::GameHistory, game, "GameHistoryAction", text::GameHistoryMenu()},
      {MenuId::GameConditions, game, "GameConditionsAction", text::PlayingConditionsMenu()},
      {MenuId::Quit, game, "QuitAction", text::QuitMenu()},
      {MenuId::HelpContents, help, "HelpContentsAction", text::ContentsMenu()},
      {MenuId::About, help, "AboutAction", text::AboutMenu()},
  };
  for (const auto& entry : entries) {
    QAction* action = entry.menu->addAction(QString::fromStdString(entry.caption));
    action->setObjectName(QString::fromLatin1(entry.name));
    menus_[entry.id] = action;
  }
}

// The bar's height is fixed, and it has no size grip because the window cannot be resized.
void BoardWindow::BuildStatusBar() {
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("StatusBar"));
  bar->setSizeGripEnabled(false);
  bar->setFixedHeight(ToPixels(kStatusBarHeight));
  // Design widths share out the bar; the two score panels keep their minimum.
  const struct {
    std::string text;
    double width;
    double minimum;
  } designs[] = {{text::PlayerScorePanelDesign(), 3687, 3528},
                 {text::ComputerScorePanelDesign(), 3687, 3528},
                 {text::GamesWonPanelDesign(), 2699, 0},
                 {text::GamesLostPanelDesign(), 2699, 0},
                 {"", 2699, 0}};
  // designs has one row for each of the five panels, and the fifth panel is the clock. The stretch
  // factor is width / 100, so 3687 gives 36 and 2699 gives 26. The minimum width is capped at a
  // quarter of the window: min(ToPixels(3528), window pixels / 4).
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    auto* panel = new BevelledLabel(SunkenBox(), bar);
    panel->setText(QString::fromStdString(designs[i].text));
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
    panel->setContentsMargins(4, 2, 4, 2);
    panel->setMinimumWidth(std::min(ToPixels(designs[i].minimum), ToPixels(kMainWindowWidth) / 4));
    bar->addPermanentWidget(panel, static_cast<int>(designs[i].width / 100));
    panels_[i] = panel;
    FitText(panel);
  }
  // The clock panel is centred; the other panels keep the label's default alignment.
  panels_[4]->setAlignment(Qt::AlignCenter);

  // The clock ticks once a second. The direct call fills the panel at once rather than after the
  // first tick.
  timeOfDay_ = new QTimer(this);
  connect(timeOfDay_, &QTimer::timeout, this, &BoardWindow::ShowTimeOfDay);
  timeOfDay_->start(1000);
  ShowTimeOfDay();
}

// The time is in the system locale's short form. The text is set only when the string changes,
// which with minute precision is at most once a minute.
void BoardWindow::ShowTimeOfDay() {
  const QString now = QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat);
  if (panels_[4]->text() != now) panels_[4]->setText(now);
}

// A second Attach would make a new KeyboardPlay and ScreenReader and connect the same signals
// again.
void BoardWindow::Attach(Game& game) {
  game_ = &game;
  keyboard_ = new KeyboardPlay(*this, game);
  reader_ = new ScreenReader(*this, game, *keyboard_);
  connect(keyboard_, &KeyboardPlay::FocusMoved, reader_, &ScreenReader::AnnounceFocus);
  connect(keyboard_, &KeyboardPlay::Activating, reader_, &ScreenReader::BeforeActivating);
  connect(keyboard_, &KeyboardPlay::Activated, reader_, &ScreenReader::AfterActivating);
  // Qt emits pressed before clicked, and the clicked slots run in the order they were connected.
  // So a press runs BeforeCantPlay, then CantPlayClick (connected first, below), then
  // AfterCantPlay.
  connect(cantPlay_, &QPushButton::pressed, reader_, &ScreenReader::BeforeCantPlay);
  Game* g = &game;
  // toGame wraps a handler so that it runs through HandToGame, as Input::Play unless the caller
  // says otherwise.
  auto toGame = [this](void (*handler)(Game&), Input input = Input::Play) {
    return [this, handler, input] { HandToGame(handler, input); };
  };
  // Mouse moves pass the gate as Input::AnyTime and go straight to the handler, without
  // HandToGame's check for an opened game.
  auto moveTo = [g](void (*handler)(Game&, double, double)) {
    return [g, handler](double x, double y) {
      GameApplication::PassGate(*g, Input::AnyTime, [g, handler, x, y] { handler(*g, x, y); });
    };
  };
  connect(boneYardPic_, &PictureArea::Clicked, this, toGame(BoneYardClick));
  connect(boneYardPic_, &PictureArea::MouseMoved, this, moveTo(BoneYardMouseMove));
  connect(playersPic_, &PictureArea::Clicked, this, toGame(HandClick));
  connect(playersPic_, &PictureArea::MouseMoved, this, moveTo(HandMouseMove));
  connect(viewPic_, &PictureArea::Clicked, this, toGame(PlayFieldClick));
  connect(viewPic_, &PictureArea::MouseMoved, this, moveTo(PlayFieldMouseMove));
  connect(cantPlay_, &QPushButton::clicked, this, toGame(CantPlayClick));
  connect(cantPlay_, &QPushButton::clicked, reader_, &ScreenReader::AfterCantPlay);

  struct Command {
    MenuId menu;
    void (*handler)(Game&);
    Input input;
  };
  // Three commands pass the gate as AnyTime: Open, Quit and Help Contents. The other five pass as
  // Play.
  const Command commands[] = {
      {MenuId::OpenGame, MenuOpenGame, Input::AnyTime},          {MenuId::SaveGame, MenuSaveGame, Input::Play},
      {MenuId::RestartTheGame, RestartTheGame, Input::Play},     {MenuId::GameHistory, MenuGameHistory, Input::Play},
      {MenuId::GameConditions, MenuGameConditions, Input::Play}, {MenuId::Quit, MenuQuit, Input::AnyTime},
      {MenuId::HelpContents, MenuHelpContents, Input::AnyTime},  {MenuId::About, MenuAbout, Input::Play},
  };
  for (const Command& command : commands) {
    connect(menus_.at(command.menu), &QAction::triggered, this, toGame(command.handler, command.input));
  }
}

// The count of opened saved games is taken before the handler runs. If the gate does not let the
// handler through, nothing else happens. Otherwise a changed count shows that the handler opened a
// game.
void BoardWindow::HandToGame(void (*handler)(Game&), Input input) {
  Game& g = *game_;
  const int opened = g.savedGamesOpened;
  // Also for the commands Qt calls without an event (a button's click(), an
  // action's trigger()), which the application's notify never sees.
  if (!GameApplication::PassGate(g, input, [handler, &g] { handler(g); })) return;
  GameOpenedSince(opened);
}

// This can be called before Attach, when there is no game yet.
void BoardWindow::GameOpenedSince(int opened) {
  if (game_ == nullptr) return;
  Game& g = *game_;
  // The reader is told about any opened game. The focus moves to the hand only when the opened
  // game is at the player's turn and no sequence is waiting.
  if (g.savedGamesOpened != opened) reader_->GameOpened();
  // A game opened with the player to move goes on from the hand.
  if (g.savedGamesOpened != opened && !g.SequenceWaiting() && g.position.phase == kPlayersTurn) {
    keyboard_->FocusArea(PictureId::Players);
  }
}

// Any value outside the four areas falls back to the play field.
PictureArea& BoardWindow::Area(PictureId id) const {
  switch (id) {
    case PictureId::View: return *viewPic_;
    case PictureId::Players: return *playersPic_;
    case PictureId::Computers: return *computersPic_;
    case PictureId::BoneYard: return *boneYardPic_;
  }
  return *viewPic_;
}

// Both selection captions belong to the play field, so their coordinates are in its units.
PictureArea* BoardWindow::ParentArea(LabelId label) const {
  switch (label) {
    case LabelId::PlayerSelect:
    case LabelId::ComputersSelect: return viewPic_;
    case LabelId::Player: return playersPic_;
    case LabelId::Computer: return computersPic_;
    case LabelId::BoneYard: return boneYardPic_;
  }
  return viewPic_;
}

QLabel* BoardWindow::PlayedPanelLabel(PlayedPanel panel) const {
  // Anything other than Player gives the computer's panel.
  return panel == PlayedPanel::Player ? playerPlayed_ : computerPlayed_;
}

void BoardWindow::SetMessage(const std::string& text) {
  // The reader's refresh is scheduled only after Attach; before it, reader_ is null.
  messageLine_->setText(InWritingDirection(QString::fromStdString(text)));
  if (reader_ != nullptr) reader_->ScheduleRefresh();
}

void BoardWindow::SetStatusPanel(StatusPanel panel, const std::string& text) {
  QLabel* shown = StatusPanelLabel(static_cast<int>(panel));
  shown->setText(QString::fromStdString(text));
  // The text is fitted again after each change, because panel widths are fixed by the layout.
  FitText(shown);
}

void BoardWindow::SetMenuEnabled(MenuId menu, bool enabled) { menus_.at(menu)->setEnabled(enabled); }

void BoardWindow::SetBusyPointers(bool busy) {
  // The same list serves both cases. unsetCursor hands each widget back the cursor it inherits.
  QWidget* widgets[] = {this, viewPic_, playersPic_, boneYardPic_, computersPic_, statusBar()};
  for (QWidget* widget : widgets) {
    if (busy) {
      widget->setCursor(Qt::WaitCursor);
    } else {
      widget->unsetCursor();
    }
  }
}

void BoardWindow::SetLabelCaption(LabelId label, const std::string& text) {
  QLabel* widget = labels_.at(label);
  widget->setText(QString::fromStdString(text));
  // The label is resized here so that LabelWidth and LabelHeight report the new caption's size.
  widget->adjustSize();
}

void BoardWindow::SetLabelVisible(LabelId label, bool visible) { labels_.at(label)->setVisible(visible); }

void BoardWindow::MoveLabel(LabelId label, double left, double top) {
  labels_.at(label)->move(ParentArea(label)->ToWidget(left, top).toPoint());
}

// The pixel width is scaled into the parent area's units. A label 100 pixels wide, in an area of
// 15 units per pixel, is 1500 units.
double BoardWindow::LabelWidth(LabelId label) const {
  return labels_.at(label)->width() * ParentArea(label)->UnitsPerPixelX();
}

double BoardWindow::LabelHeight(LabelId label) const {
  return labels_.at(label)->height() * ParentArea(label)->UnitsPerPixelY();
}

void BoardWindow::SetPlayedCaption(PlayedPanel panel, const std::string& text) {
  // The game keeps the domino's name in ASCII, as its saved game does; the screen writes the
  // locale's digits.
  PlayedPanelLabel(panel)->setText(QString::fromStdString(text::WithScreenDigits(text)));
}

// Only the client area, the hand area's frame, the status bar, the window font and the player
// caption are measured here. The two text heights both come from the window's font.
LayoutMetrics BoardWindow::Metrics() const {
  // The window is still hidden: have its layout place the menu bar, the client
  // area and the status bar now, so their places can be read.
  layout()->activate();
  const QWidget* client = centralWidget();
  const QFontMetrics text(font());

  LayoutMetrics m;
  m.innerWidth = ToTwips(client->width());
  // The border is the widget's size minus its contents rectangle, so it counts both sides
  // together.
  m.pictureBorderWidth = ToTwips(playersPic_->width() - playersPic_->contentsRect().width());
  m.pictureBorderHeight = ToTwips(playersPic_->height() - playersPic_->contentsRect().height());
  m.boneYardTextHeight = ToTwips(text.height());
  m.playerTextHeight = ToTwips(text.height());
  // This is measured from the client's top, not the window's, so the menu bar is not counted.
  m.statusBarTop = ToTwips(statusBar()->geometry().top() - client->geometry().top());
  m.statusBarHeight = ToTwips(statusBar()->height());
  m.playerCaptionWidth = ToTwips(labels_.at(LabelId::Player)->width());
  return m;
}

// Areas are placed in client coordinates from twips; captions and controls inside an area are
// placed in that area's units.
void BoardWindow::ApplyLayout(const MainLayout& l) {
  auto place = [](QWidget* widget, const Box& box) {
    widget->setGeometry(ToPixelRect(box.left, box.top, box.width, box.height));
  };
  // Controls inside an area are placed in that area's units.
  auto placeIn = [](PictureArea* area, QWidget* widget, const Box& box) {
    const QPointF topLeft = area->ToWidget(box.left, box.top);
    const QPointF bottomRight = area->ToWidget(box.right(), box.bottom());
    // QRect(topLeft, bottomRight) includes both corners, hence the minus one. Corners at (10,20)
    // and (110,70) give (109,69), which is 100 by 50 pixels.
    widget->setGeometry(QRect(topLeft.toPoint(), bottomRight.toPoint() - QPoint(1, 1)));
  };
  auto moveIn = [](PictureArea* area, QWidget* widget, const Point& at) {
    widget->move(area->ToWidget(at.left, at.top).toPoint());
  };

  place(boneYardPic_, l.boneYardArea);
  moveIn(boneYardPic_, labels_.at(LabelId::BoneYard), l.boneYardCaption);
  place(playersPic_, l.playerHandArea);
  moveIn(playersPic_, labels_.at(LabelId::Player), l.playerCaption);
  placeIn(playersPic_, cantPlay_, l.cantPlayButton);
  // The button's parent is the client, not the hand area, so the position placed in hand units is
  // shifted by the hand area's position. raise keeps it above the hand area.
  cantPlay_->move(cantPlay_->pos() + playersPic_->pos());
  cantPlay_->raise();
  placeIn(playersPic_, playerPlayed_, l.playerPlayedCaption);
  placeIn(playersPic_, computerPlayed_, l.computerPlayedCaption);
  place(computersPic_, l.computerHandArea);
  moveIn(computersPic_, labels_.at(LabelId::Computer), l.computerCaption);
  place(messageLine_, l.messageLine);
  place(viewPic_, l.playFieldArea);
  // The play field's scale is set after its geometry is set.
  viewPic_->SetScale(l.viewScaleWidth, l.viewScaleHeight);
}

void BoardWindow::Show() {
  // Where the platform places windows, the window is shown, raised and activated on every call.
  // Elsewhere, show is called only when the window is hidden.
  if (PlatformPlacesWindows()) {
    show();
    raise();
    activateWindow();
  } else if (!isVisible()) {
    // A newly shown window is focused by the compositor; one that stayed up
    // under a result window has the keyboard back once that closes.
    show();
  }
  // Focus setup runs only after Attach. The reader hears WindowShown, then the boneyard takes the
  // focus, then BoardComingUp.
  if (keyboard_ != nullptr) {
    reader_->WindowShown();
    // Every game opens at the boneyard.
    keyboard_->FocusArea(PictureId::BoneYard);
    reader_->BoardComingUp();
  }
}

void BoardWindow::Hide() {
  // Where the compositor places windows, a window shown again is a new one
  // that it may put anywhere: the board stays where the player had it, under
  // the result window that it owns.
  if (PlatformPlacesWindows()) hide();
}

void BoardWindow::closeEvent(QCloseEvent* event) {
  // There is no close box, but a window manager may still close the window
  // (its own close button, Alt+F4): the day's games are recorded as Quit
  // records them, and the program ends.
  event->accept();
  // The close is accepted at once. The program then ends as Quit does, through the gate as AnyTime
  // input, but only once a game is attached.
  if (game_ != nullptr) GameApplication::PassGate(*game_, Input::AnyTime, [g = game_] { ProgramEnd::EndAsQuit(*g); });
}

}  // namespace zarvane::qt
