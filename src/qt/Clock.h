#pragma once

#include <QObject>
#include <functional>

#include "ports/Ports.h"

namespace zarvane::qt {

// Time of day, and the timers that resume a paused sequence from Qt's event loop.
class Clock : public zarvane::Clock {
 public:
  double SecondsSinceMidnight() override;
  // A single-shot timer; its call back goes through the gate, when one is set.
  bool CallBackAfter(double seconds, std::function<void()> callback) override;

  // The game's way in (GameApplication::PassGate), through which a timer's call back reaches the game.
  void SetGate(std::function<void(const std::function<void()>&)> gate) { gate_ = std::move(gate); }

 private:
  std::function<void(const std::function<void()>&)> gate_;
  // The timers die with the clock.
  QObject timers_;
};

}  // namespace zarvane::qt
