#pragma once

#include "ports/Ports.h"

namespace zarvane::qt {

// Time of day and event handling from Qt's event loop.
class Clock : public zarvane::Clock {
 public:
  double SecondsSinceMidnight() override;
  void ProcessEvents() override;
  // Sleeps in an event loop until the time is up, handling events as they come.
  void WaitForEvents(double seconds) override;
};

}  // namespace zarvane::qt
