#include "qt/ProgramEnd.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "play/Help.h"
#include "qt/Dialogs.h"
#include "qt/GameApplication.h"
#include "records/History.h"
#include "records/Quit.h"
#include "screen/Game.h"

namespace zarvane::qt {

namespace {

// A signal handler may only write to a file descriptor; the event loop reads
// the other end and ends the program from there, on the game's one thread.
volatile std::sig_atomic_t signalPipe = -1;

const int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The bound on the time from the first stop signal to the program's end, and
// whether its clock runs. The clock is the system's alarm, set by the signal
// handler itself, so it runs even when the event loop never comes round.
volatile std::sig_atomic_t stopBoundSeconds = 0;
volatile std::sig_atomic_t stopClockRunning = 0;
// What is said when the bound is reached; written before any signal is caught.
char overdueText[256];
volatile std::sig_atomic_t overdueLength = 0;

// When the display goes away with the session, Qt leaves through exit(); the
// game is still there then, since exit() does not unwind main's stack. Quit
// itself leaves through _Exit and never comes here.
Game* gameAtExit = nullptr;

extern "C" void RecordAtExit() {
  if (Game* game = gameAtExit) {
    gameAtExit = nullptr;
    // The display may be gone already: a problem is told on standard error,
    // never in a box that would wait for ever. A Quit under way ends the
    // program itself as its box closes; it is not started again.
    const bool quitUnderWay = game->quitting;
    if (auto* dialogs = dynamic_cast<Dialogs*>(&game->ui.dialogs)) dialogs->WindowsGone();
    if (quitUnderWay) return;
    GameApplication::PassGate(*game, Input::AnyTime, [game] { MenuQuit(*game); });
  }
}

extern "C" void OnEndSignal(int signal) {
  const int saved = errno;
  if (stopClockRunning == 0 && stopBoundSeconds > 0) {
    stopClockRunning = 1;
    ::alarm(static_cast<unsigned>(stopBoundSeconds));
  }
  const int fd = signalPipe;
  if (fd >= 0) {
    const auto byte = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
  }
  errno = saved;
}

// The bound is reached: whatever the game was doing, it ends now. A history
// being written keeps its old contents (see ReplaceFile).
extern "C" void OnStopOverdue(int) {
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, overdueText, static_cast<size_t>(overdueLength));
  ::_exit(kStopOverdueStatus);
}

void Catch(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

ProgramEnd::ProgramEnd(Game& game, std::chrono::seconds stopBound) : game_(game) {
  static const bool atExit = std::atexit(RecordAtExit) == 0;
  if (atExit) gameAtExit = &game;
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &ProgramEnd::SignalArrived);
  signalPipe = pipe_[1];
  const long long seconds = stopBound.count();
  const int length =
      std::snprintf(overdueText, sizeof overdueText,
                    "zarvane: the game had not ended %lld second%s after it was told to stop, and was ended then: "
                    "today's games may not have been recorded.\n",
                    seconds, seconds == 1 ? "" : "s");
  overdueLength = length > 0 ? std::min(length, static_cast<int>(sizeof overdueText) - 1) : 0;
  stopClockRunning = 0;
  stopBoundSeconds = static_cast<std::sig_atomic_t>(seconds);
  Catch(SIGALRM, OnStopOverdue);
  for (int signal : kEndSignals) Catch(signal, OnEndSignal);
}

ProgramEnd::~ProgramEnd() {
  if (gameAtExit == &game_) gameAtExit = nullptr;
  if (pipe_[0] < 0) return;
  for (int signal : kEndSignals) Catch(signal, SIG_DFL);
  ::alarm(0);
  Catch(SIGALRM, SIG_DFL);
  stopBoundSeconds = 0;
  stopClockRunning = 0;
  signalPipe = -1;
  delete notifier_;
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void ProgramEnd::EndAsQuit(Game& game) {
  MainWindowUnloads(game);
  MenuQuit(game);
}

void ProgramEnd::SignalArrived() {
  unsigned char drained[16];
  while (::read(pipe_[0], drained, sizeof drained) > 0) {
  }
  // Nothing from here on waits for the player: what could not be recorded is
  // said on standard error. A Quit already under way (its message was up) ends
  // the program itself as its box closes, which it does here; it is not
  // started again.
  const bool quitUnderWay = game_.quitting;
  if (auto* dialogs = dynamic_cast<Dialogs*>(&game_.ui.dialogs)) dialogs->WindowsGone();
  if (quitUnderWay) return;
  game_.stopping = true;
  GameApplication::PassGate(game_, Input::AnyTime, [this] { EndAsQuit(game_); });
}

}  // namespace zarvane::qt
