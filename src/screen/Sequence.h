#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace zarvane {

// A timed sequence of the game (the draw for who plays first, the deal, the
// computer's turn, the blink, the end of a game) written top to bottom as a
// coroutine: it runs at once when called, and suspends at each co_await Pause
// until the front end's timer resumes it, so no event loop runs inside it.
// A sequence that calls another co_awaits it; the caller goes on when the
// callee has ended, and a fault in the callee is rethrown in the caller.
// The outermost sequence of a handler is handed to Launch (screen/Pause.h),
// which keeps it while it is suspended.
class [[nodiscard]] Sequence {
 public:
  struct promise_type {
    std::coroutine_handle<> caller;
    std::exception_ptr fault;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    // The frame stays until its Sequence goes, so that the caller can read the fault.
    auto final_suspend() noexcept {
      struct BackToCaller {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle ended) noexcept {
          const std::coroutine_handle<> caller = ended.promise().caller;
          return caller ? caller : std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return BackToCaller{};
    }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Drop();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Drop(); }

  // Nothing to run, or run to its end.
  bool Ended() const { return !handle_ || handle_.done(); }
  // The fault that ended it, once; nothing when it ended well or runs still.
  std::exception_ptr TakeFault() {
    if (!handle_ || !handle_.done()) return nullptr;
    return std::exchange(handle_.promise().fault, nullptr);
  }
  // Ends it where it is suspended: its frames go, with everything they hold.
  void Drop() {
    if (handle_) std::exchange(handle_, {}).destroy();
  }

  // co_await in a sequence: goes on at once when the callee has already
  // ended, else when it ends.
  bool await_ready() const noexcept { return Ended(); }
  void await_suspend(std::coroutine_handle<> caller) noexcept { handle_.promise().caller = caller; }
  void await_resume() {
    if (std::exception_ptr fault = TakeFault()) std::rethrow_exception(fault);
  }

 private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace zarvane
