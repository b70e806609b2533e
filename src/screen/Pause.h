#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>

#include "screen/Game.h"
#include "screen/Sequence.h"

namespace zarvane {

// Arranges for the call back once what the sequence waits for has come (the
// time has passed, a window has closed) and returns true; or returns false
// when it has come already, without calling back.
using CallBack = std::function<void()>;
using Arrange = std::function<bool(CallBack)>;

// What a sequence waits on: it suspends until the call back resumes it.
// Handlers that arrive meanwhile see Game::SequenceWaiting() and leave the
// game alone.
class Waiting {
 public:
  Waiting(Game& g, Arrange arrange) : g_(g), arrange_(std::move(arrange)) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const noexcept {}

 private:
  Game& g_;
  Arrange arrange_;
};

// co_await Pause(g, seconds) in a sequence: waits the given seconds on the clock.
Waiting Pause(Game& g, double seconds);

// co_await UntilClosed(g, show): waits while the window that show puts up
// (with the call back for its close) is open, as in a pause.
inline Waiting UntilClosed(Game& g, Arrange show) { return {g, std::move(show)}; }

// co_await UntilMessageClosed(g, text, title, style): waits while a message
// box is up (Dialogs::ShowMessage), as in a pause.
Waiting UntilMessageClosed(Game& g, std::string text, std::string title, int style);

// Arranges for the answer to be given once the question has been answered and
// returns true; or gives it there and then and returns false.
using AnswerBack = std::function<void(bool)>;
using ArrangeAnswer = std::function<bool(AnswerBack)>;

// bool yes = co_await Answer(g, ask): waits while the question that ask puts
// up is open, as in a pause, and gives its answer. The answer is kept apart
// from the sequence's frame, so one that comes after the sequence was ended
// writes nowhere it should not.
class Answer {
 public:
  Answer(Game& g, ArrangeAnswer ask);
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> waiting) { return waiting_.await_suspend(waiting); }
  bool await_resume() const noexcept { return given_->yes; }

 private:
  struct Given {
    bool yes = false;
    // The question stays up: the answer resumes the sequence when it comes.
    bool later = false;
  };
  std::shared_ptr<Given> given_;
  Waiting waiting_;
};

// Runs a handler's outermost sequence: at once up to its first pause, after
// which the game keeps it (Game::sequence) until the clock has resumed it to
// its end. A fault that ends it comes out of Launch, or out of the clock's
// call back that resumed it, which the front end hands to the game's gate.
void Launch(Game& g, Sequence sequence);

// Runs a sequence that cannot pause where it is called (the chains redrawn
// while a game is restored): a fault goes on up, and one that paused after
// all is a fault too.
void RunWithoutPause(Sequence sequence);

// A fault is to be recovered from while a sequence is suspended: the
// sequence ends where it waits, and the clock's call back for it does
// nothing when it comes.
void EndSuspendedSequence(Game& g);

}  // namespace zarvane
