#include "qt/ProgramEnd.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "play/Help.h"
#include "qt/Dialogs.h"
#include "records/History.h"
#include "records/Quit.h"
#include "screen/Game.h"

namespace zarvane::qt {

namespace {

// A signal handler may only write to a file descriptor; the event loop reads
// the other end and ends the program from there, on the game's one thread.
volatile std::sig_atomic_t signalPipe = -1;

const int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// When the display goes away with the session, Qt leaves through exit(); the
// game is still there then, since exit() does not unwind main's stack. Quit
// itself leaves through _Exit and never comes here.
Game* gameAtExit = nullptr;

extern "C" void RecordAtExit() {
  if (Game* game = gameAtExit) {
    gameAtExit = nullptr;
    // The display may be gone already: a problem is told on standard error,
    // never in a box that would wait for ever.
    if (auto* dialogs = dynamic_cast<Dialogs*>(&game->ui.dialogs)) dialogs->WindowsGone();
    MenuQuit(*game);
  }
}

extern "C" void OnEndSignal(int signal) {
  const int fd = signalPipe;
  if (fd < 0) return;
  const auto byte = static_cast<unsigned char>(signal);
  const int saved = errno;
  [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
  errno = saved;
}

}  // namespace

ProgramEnd::ProgramEnd(Game& game) : game_(game) {
  static const bool atExit = std::atexit(RecordAtExit) == 0;
  if (atExit) gameAtExit = &game;
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &ProgramEnd::SignalArrived);
  signalPipe = pipe_[1];
  struct sigaction action = {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kEndSignals) sigaction(signal, &action, nullptr);
}

ProgramEnd::~ProgramEnd() {
  if (gameAtExit == &game_) gameAtExit = nullptr;
  if (pipe_[0] < 0) return;
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signal : kEndSignals) sigaction(signal, &action, nullptr);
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
  EndAsQuit(game_);
}

}  // namespace zarvane::qt
