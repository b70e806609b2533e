#include "qt/ScreenReader.h"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "qt/Announcer.h"
#include "qt/BoardAccessible.h"
#include "qt/BoardItems.h"
#include "qt/BoardWindow.h"
#include "qt/KeyboardPlay.h"
#include "qt/PictureArea.h"
#include "screen/Game.h"
#include "texts/Catalogue.h"

namespace zarvane::qt {

namespace {

constexpr int kAllDominoes = 28;

constexpr PictureId kReadAreas[] = {PictureId::BoneYard, PictureId::Players, PictureId::View, PictureId::Computers};

// No domino moved.
bool SameDominoes(const BoardView& a, const BoardView& b) {
  return a.hand == b.hand && a.computerHolds == b.computerHolds && a.boneYardHolds == b.boneYardHolds &&
         a.left == b.left && a.right == b.right;
}

// Dominoes that moved, or a selection made: the act was not refused.
bool SameBoard(const BoardView& a, const BoardView& b) { return SameDominoes(a, b) && a.selected == b.selected; }

// The player's hand lost or gained a domino: the player's own act.
bool HandChanged(const BoardView& a, const BoardView& b) {
  if (a.hand.size() != b.hand.size()) return true;
  for (auto x = a.hand.begin(), y = b.hand.begin(); x != a.hand.end(); ++x, ++y) {
    if (x->first != y->first || x->second.a != y->second.a || x->second.b != y->second.b) return true;
  }
  return false;
}

// One utterance of several sentences.
QString Sentences(const std::vector<std::string>& parts) {
  QString joined;
  for (const std::string& part : parts) {
    QString sentence = QString::fromStdString(part).simplified();
    if (sentence.isEmpty()) continue;
    if (!sentence.endsWith(QLatin1Char('.')) && !sentence.endsWith(QLatin1Char('!'))) sentence += QLatin1Char('.');
    if (!joined.isEmpty()) joined += QLatin1Char(' ');
    joined += sentence;
  }
  return joined;
}

// The menus' keyboard stops on a greyed entry too, so that a screen reader
// reads it as unavailable rather than Down passing it in silence; Enter on
// it still does nothing.
class GreyedEntriesReached : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == QStyle::SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace

// One area as its accessible view sees it.
class ScreenReader::Reading final : public AreaReading {
 public:
  Reading(ScreenReader& reader, PictureArea& shownIn, PictureId area)
      : reader_(reader), shownIn_(&shownIn), area_(area) {
    shownIn.SetReading(this);
  }
  // The window deletes its areas before the reader; an area that outlives
  // the reader must not keep a reading that is gone.
  ~Reading() override {
    if (shownIn_) shownIn_->SetReading(nullptr);
  }

  PictureId Area() const override { return area_; }
  std::string Name() const override { return reader_.AreaName(area_); }
  std::vector<BoardItem> Items() const override { return BoardItems(reader_.game_, area_); }
  std::optional<int> FocusedKey() const override {
    const std::optional<BoardItem> item = reader_.keyboard_.FocusedItem(area_);
    return item ? std::optional<int>(item->key) : std::nullopt;
  }
  void Focus(int key) override { reader_.keyboard_.FocusItem(area_, key); }
  void Press(int key) override { reader_.keyboard_.Activate(area_, key); }

 private:
  ScreenReader& reader_;
  QPointer<PictureArea> shownIn_;
  PictureId area_;
};

ScreenReader::ScreenReader(BoardWindow& window, const Game& game, KeyboardPlay& keyboard)
    : QObject(&window), window_(window), game_(game), keyboard_(keyboard), voice_(new Announcer(window)) {
  heard_ = View();
  for (PictureId id : kReadAreas) {
    PictureArea& area = window_.Area(id);
    readings_[id] = std::make_unique<Reading>(*this, area, id);
    area.installEventFilter(this);
    connect(&area, &PictureArea::Painted, this, &ScreenReader::ScheduleRefresh);
  }
  window_.CantPlayButton()->installEventFilter(this);
  window_.installEventFilter(this);
  connect(&keyboard_, &KeyboardPlay::Laying, this, &ScreenReader::BeforeLaying);
  connect(&keyboard_, &KeyboardPlay::Laid, this, &ScreenReader::AfterLaying);
  connect(&keyboard_, &KeyboardPlay::EndToChoose, this, &ScreenReader::ChooseEnd);
  connect(&keyboard_, &KeyboardPlay::NothingFits, this, &ScreenReader::NothingFits);
  connect(&keyboard_, &KeyboardPlay::StillOn, this, [this](int row) { SayNow(HandItemName(View(), row)); });
  for (QMenu* menu : window_.menuBar()->findChildren<QMenu*>()) {
    auto* style = new GreyedEntriesReached;
    style->setParent(menu);
    menu->setStyle(style);
  }
  // What Restart and Quit did, which the screen shows only by what goes.
  // Restart is told once its handler, connected after this, has run.
  connect(
      window_.Menu(MenuId::RestartTheGame), &QAction::triggered, this,
      [this] {
        if (View().boneYardHolds == kAllDominoes) SayNow(text::SpokenNewGame());
      },
      Qt::QueuedConnection);
  connect(window_.Menu(MenuId::Quit), &QAction::triggered, this, [this] {
    SayNow(game_.options.keepHistory && (game_.session.gamesWon > 0 || game_.session.gamesLost > 0)
               ? text::SpokenQuittingRecorded()
               : text::SpokenQuitting());
  });
}

ScreenReader::~ScreenReader() = default;

bool ScreenReader::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    // A screen reader may take the focus that comes with the window's
    // activation for the window's own and keep it: the domino or slot the
    // keyboard stands on is told again once the activation is through.
    if (event->type() == QEvent::WindowActivate) {
      QTimer::singleShot(0, this, [this] {
        for (PictureId id : kReadAreas) {
          PictureArea& area = window_.Area(id);
          if (!QAccessible::isActive() || !area.hasFocus()) continue;
          if (keyboard_.FocusedItem(id)) {
            AnnounceFocus(id);
          } else {
            QAccessibleEvent focus(&area, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
          }
        }
        if (comingUp_) SayWhereTheKeyboardIs();
      });
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto& key = *static_cast<const QKeyEvent*>(event);
  if (!IsPlainKey(key) || key.isAutoRepeat()) return false;
  if (key.key() == Qt::Key_S) {
    SayStatus();
    return true;
  }
  if (key.key() == Qt::Key_M) {
    SayMessage();
    return true;
  }
  const BoardView now = View();
  switch (key.key()) {
    case Qt::Key_E: SayNow(EndsSentence(now)); return true;
    case Qt::Key_H: SayNow(HandSentence(now)); return true;
    case Qt::Key_B: SayNow(BoneYardSentence(now)); return true;
    case Qt::Key_C: SayNow(ComputerSentence(now)); return true;
    default: return false;
  }
}

void ScreenReader::SayNow(const std::string& sentence) { voice_->Say(Sentences({sentence})); }

void ScreenReader::BoardComingUp() {
  comingUp_ = true;
  if (window_.isActiveWindow()) QTimer::singleShot(0, this, [this] { SayWhereTheKeyboardIs(); });
}

// A screen reader that meets a key while the window it knew is going (the
// name prompt's or a result's Enter) may take the board's focused item for
// its own without a word, and a focus told again then changes nothing for it:
// Orca 48 did so, saying the frame alone. Said as well, the player hears
// where the keyboard stands whichever the screen reader took first.
void ScreenReader::SayWhereTheKeyboardIs() {
  if (!comingUp_ || !window_.isActiveWindow()) return;
  comingUp_ = false;
  for (PictureId id : kReadAreas) {
    if (!window_.Area(id).hasFocus()) continue;
    const std::optional<BoardItem> item = keyboard_.FocusedItem(id);
    voice_->Say(Sentences({item ? AreaName(id) + ", " + item->name : AreaName(id)}));
    return;
  }
}

void ScreenReader::ScheduleRefresh() {
  if (refreshPending_) return;
  refreshPending_ = true;
  QTimer::singleShot(0, this, &ScreenReader::Refresh);
}

void ScreenReader::Refresh() {
  refreshPending_ = false;
  BoardView now = View();
  if (now.turn == BoardView::Turn::Waiting) {
    // A sequence is under way, the computer's turn or the draw for who
    // starts: the player's own act and the draw are told at once, the rest
    // in one go once the sequence is through, without the messages the
    // screen showed meanwhile.
    std::vector<std::string> said;
    if (!now.firstDraw.empty() && now.firstDraw != heard_.firstDraw) {
      said.push_back(now.firstDraw);
      heard_.firstDraw = now.firstDraw;
    }
    if (HandChanged(heard_, now)) {
      now.message = heard_.message;
      const std::vector<std::string> acted = Narrate(heard_, now);
      said.insert(said.end(), acted.begin(), acted.end());
      heard_ = now;
    }
    said.insert(said.end(), toSay_.begin(), toSay_.end());
    toSay_.clear();
    voice_->Say(Sentences(said));
    AnnounceSummaries();
    QTimer::singleShot(100, this, &ScreenReader::ScheduleRefresh);
    return;
  }
  std::vector<std::string> said = Narrate(heard_, now);
  heard_ = now;
  said.insert(said.end(), toSay_.begin(), toSay_.end());
  toSay_.clear();
  voice_->Say(Sentences(said));
  AnnounceSummaries();
}

BoardView ScreenReader::View() const { return ViewOf(game_, window_.MessageLine()->text().toStdString()); }

void ScreenReader::ExplainIfRefused(const BoardView& before, Act act, int handRow) {
  if (!SameBoard(before, View())) return;
  // Why a draw or Can't Play changed nothing is the rules' answer, asked of the
  // record the game's handler has just read without fault; never while the
  // computer plays, whose words need no reason.
  DrawOrPass rule = DrawOrPass::Allowed;
  const bool computerPlays = before.turn == BoardView::Turn::Waiting || before.turn == BoardView::Turn::Computers;
  if (!computerPlays && act == Act::BoneYardSlot) rule = CanDraw(game_.position);
  if (!computerPlays && act == Act::CantPlay) rule = CanPass(game_.position);
  std::string why = Refusal(before, act, handRow, rule);
  if (!why.empty()) toSay_.push_back(std::move(why));
}

void ScreenReader::GameOpened() {
  const BoardView now = View();
  heard_ = now;
  toSay_.push_back(
      text::SpokenSavedGameOpened(static_cast<int>(now.hand.size()), now.computerHolds, now.boneYardHolds));
  // The saved message line, unless it is the mouse's prompt: then what it means.
  if (!IsMousePrompt(now.message)) {
    if (!now.message.empty()) toSay_.push_back(now.message);
  } else if (now.turn == BoardView::Turn::Players) {
    toSay_.push_back(text::SpokenYourTurn());
  }
  ScheduleRefresh();
}

void ScreenReader::BeforeCantPlay() { beforeCantPlay_ = View(); }

void ScreenReader::AfterCantPlay() {
  if (beforeCantPlay_) ExplainIfRefused(*beforeCantPlay_, Act::CantPlay, 0);
  beforeCantPlay_.reset();
  ScheduleRefresh();
}

void ScreenReader::BeforeActivating(PictureId, int) { beforeActivating_ = View(); }

void ScreenReader::AfterActivating(PictureId area, int key) {
  const Act act = area == PictureId::BoneYard  ? Act::BoneYardSlot
                  : area == PictureId::Players ? Act::HandDomino
                  : key == kLeftEnd            ? Act::LeftEnd
                                               : Act::RightEnd;
  if (beforeActivating_) ExplainIfRefused(*beforeActivating_, act, key);
  beforeActivating_.reset();
  ScheduleRefresh();
}

void ScreenReader::BeforeLaying(int, int) { beforeLaying_ = View(); }

void ScreenReader::AfterLaying(int row, int end) {
  if (!beforeLaying_) return;
  const BoardView now = View();
  if (SameDominoes(*beforeLaying_, now)) {
    // Refused: said in the words of the two clicks' refusal, without the
    // selection and the screen's message that the first click made.
    BoardView asSelected = *beforeLaying_;
    if (asSelected.turn == BoardView::Turn::Players) asSelected.selected = row;
    std::string why = Refusal(asSelected, end == kLeftEnd ? Act::LeftEnd : Act::RightEnd, row);
    if (!why.empty()) {
      heard_.selected = now.selected;
      heard_.message = now.message;
      toSay_.push_back(std::move(why));
    }
  }
  beforeLaying_.reset();
  ScheduleRefresh();
}

void ScreenReader::ChooseEnd(int row) {
  std::string said = ChooseEndSentence(View(), row);
  if (!said.empty()) toSay_.push_back(std::move(said));
  ScheduleRefresh();
}

void ScreenReader::NothingFits() {
  const BoardView now = View();
  if (now.turn == BoardView::Turn::Waiting || now.turn == BoardView::Turn::Computers) {
    SayNow(Refusal(now, Act::HandDomino));
  } else if (now.turn != BoardView::Turn::Players) {
    SayNow(text::SpokenNotYourTurnToLay());
  } else {
    SayNow(now.boneYardHolds > 0 ? text::SpokenNothingFitsDraw() : text::SpokenNothingFitsCantPlay());
  }
}

void ScreenReader::WindowShown() {
  if (!QAccessible::isActive()) return;
  for (QWidget* widget : window_.findChildren<QWidget*>()) {
    if (!widget->isVisible() || widget->isWindow()) continue;
    if (qobject_cast<QLabel*>(widget) == nullptr && qobject_cast<QStatusBar*>(widget) == nullptr) continue;
    QAccessibleEvent shown(widget, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }
}

void ScreenReader::SayStatus() {
  std::vector<std::string> panels;
  for (StatusPanel panel : kStatusPanels) {
    panels.push_back(window_.StatusPanelLabel(static_cast<int>(panel))->text().toStdString());
  }
  const QString status = Sentences(panels);
  voice_->Say(status.isEmpty() ? QString::fromStdString(text::SpokenNoScoresYet()) : status);
}

void ScreenReader::SayMessage() {
  const QString message = window_.MessageLine()->text().simplified();
  voice_->Say(message.isEmpty() ? QString::fromStdString(text::SpokenMessageLineEmpty()) : message);
}

std::string ScreenReader::AreaName(PictureId area) const {
  switch (area) {
    case PictureId::BoneYard: return BoardSummary(game_, area, window_.Label(LabelId::BoneYard)->text().toStdString());
    case PictureId::Players: return BoardSummary(game_, area, window_.Label(LabelId::Player)->text().toStdString());
    case PictureId::Computers: return BoardSummary(game_, area, window_.Label(LabelId::Computer)->text().toStdString());
    case PictureId::View: return BoardSummary(game_, area, text::SpokenPlayFieldCaption());
  }
  return {};
}

int ScreenReader::ReaderIndex(PictureId area, int key) const {
  const std::vector<BoardItem> items = BoardItems(game_, area);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].key == key) return static_cast<int>(i);
  }
  return -1;
}

void ScreenReader::AnnounceFocus(PictureId area) {
  if (!QAccessible::isActive() || !window_.Area(area).hasFocus()) return;
  const std::optional<BoardItem> item = keyboard_.FocusedItem(area);
  if (!item) return;
  QAccessibleEvent focus(&window_.Area(area), QAccessible::Focus);
  focus.setChild(ReaderIndex(area, item->key));
  QAccessible::updateAccessibility(&focus);
}

void ScreenReader::AnnounceSummaries() {
  for (PictureId id : kReadAreas) {
    std::string name = AreaName(id);
    if (summaries_[id] == name) continue;
    summaries_[id] = std::move(name);
    if (!QAccessible::isActive()) continue;
    QAccessibleEvent changed(&window_.Area(id), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

}  // namespace zarvane::qt
