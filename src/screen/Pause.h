#pragma once

#include <coroutine>

#include "screen/Game.h"
#include "screen/Sequence.h"

namespace zarvane {

// What co_await Pause(g, seconds) waits on: the sequence suspends and the
// clock calls it back once the time has passed. Handlers that arrive
// meanwhile see Game::SequenceWaiting() and leave the game alone.
class PauseAwaiter {
 public:
  PauseAwaiter(Game& g, double seconds) : g_(g), seconds_(seconds) {}
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<> waiting);
  void await_resume() const noexcept {}

 private:
  Game& g_;
  double seconds_;
};

// co_await Pause(g, seconds) in a sequence: waits the given seconds.
inline PauseAwaiter Pause(Game& g, double seconds) { return {g, seconds}; }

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
