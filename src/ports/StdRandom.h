#pragma once

#include <cstdint>
#include <random>

#include "ports/Ports.h"

namespace zarvane {

// The game's uniform generator in [0, 1): standard library only.
class StdRandom : public Random {
 public:
  explicit StdRandom(double seed = 0) { Seed(seed); }
  void Seed(double seed) override {
    // Hundredths of a second keep distinct start-up times distinct.
    engine_.seed(static_cast<std::uint64_t>(seed * 100.0));
  }
  double Next() override { return std::generate_canonical<double, 53>(engine_) * kBelowOne; }

 private:
  // generate_canonical may round up to 1.0 on some libraries; keep it in [0, 1).
  static constexpr double kBelowOne = 0.9999999999999999;
  std::mt19937_64 engine_;
};

}  // namespace zarvane
