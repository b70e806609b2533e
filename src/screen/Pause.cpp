#include "screen/Pause.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace zarvane {

namespace {

// The outermost sequence has ended: it goes, and a fault that ended it goes on up.
void LetEndedSequenceGo(Game& g) {
  if (!g.sequence.Ended()) return;
  const std::exception_ptr fault = g.sequence.TakeFault();
  g.sequence = Sequence();
  if (fault) std::rethrow_exception(fault);
}

}  // namespace

Waiting Pause(Game& g, double seconds) {
  return {g, [&clock = g.ui.clock, seconds](CallBack back) { return clock.CallBackAfter(seconds, std::move(back)); }};
}

Waiting UntilMessageClosed(Game& g, std::string text, std::string title, int style) {
  return {g, [&dialogs = g.ui.dialogs, text = std::move(text), title = std::move(title), style](CallBack closed) {
            return dialogs.ShowMessage(text, title, style, std::move(closed));
          }};
}

Answer::Answer(Game& g, ArrangeAnswer ask)
    : given_(std::make_shared<Given>()), waiting_(g, [given = given_, ask = std::move(ask)](CallBack back) {
        const bool later = ask([given, back = std::move(back)](bool yes) {
          given->yes = yes;
          // Answered there and then, the sequence has not suspended: nothing to resume.
          if (given->later) back();
        });
        given->later = later;
        return later;
      }) {}

bool Waiting::await_suspend(std::coroutine_handle<> waiting) {
  Game& g = g_;
  ++g.pauseDepth;
  const unsigned ticket = g.sequenceTicket;
  bool later = false;
  try {
    later = arrange_([&g, waiting, ticket] {
      // The sequence was ended meanwhile (a fault): nothing is left to resume.
      if (g.sequenceTicket != ticket) return;
      --g.pauseDepth;
      waiting.resume();
      LetEndedSequenceGo(g);
    });
  } catch (...) {
    // Nothing was arranged: the fault comes out of the co_await, the sequence not waiting.
    --g.pauseDepth;
    throw;
  }
  // A virtual clock let the time pass at once, or a fake window was closed
  // there and then: the sequence goes straight on.
  if (!later) --g.pauseDepth;
  return later;
}

void Launch(Game& g, Sequence sequence) {
  // The guards keep a second sequence from starting while one waits; were one
  // to start, the one waiting ends first, so that its call back finds nothing.
  if (!g.sequence.Ended()) EndSuspendedSequence(g);
  g.sequence = std::move(sequence);
  LetEndedSequenceGo(g);
}

void RunWithoutPause(Sequence sequence) {
  if (!sequence.Ended()) throw std::logic_error("a sequence paused where it cannot");
  if (const std::exception_ptr fault = sequence.TakeFault()) std::rethrow_exception(fault);
}

void EndSuspendedSequence(Game& g) {
  if (g.sequence.Ended() && g.pauseDepth == 0) return;
  ++g.sequenceTicket;
  g.pauseDepth = 0;
  g.sequence.Drop();
}

}  // namespace zarvane
