#pragma once

#include <vector>

#include "FakePorts.h"

namespace zarvane::testing {

// A domino half read back from a picture area's paint log: its brown square
// and the pips painted after it.
struct DrawnHalf {
  double x = 0, y = 0;     // top-left corner
  int pips = 0;            // the value shown
  bool sixAcross = false;  // a six with its lines of three running across (a horizontal domino)
};

inline std::vector<DrawnHalf> DrawnHalves(const std::vector<FakePictureArea::Op>& ops) {
  std::vector<DrawnHalf> halves;
  std::vector<double> pipXs;
  auto finish = [&] {
    if (halves.empty() || halves.back().pips != 6) return;
    int columns = 0;
    for (std::size_t i = 0; i < pipXs.size(); ++i) {
      bool seen = false;
      for (std::size_t j = 0; j < i; ++j) seen = seen || pipXs[j] == pipXs[i];
      if (!seen) ++columns;
    }
    halves.back().sixAcross = columns == 3;
  };
  for (const auto& op : ops) {
    if (op.kind == FakePictureArea::OpKind::OutlinedBox && op.colour == kBrown) {
      finish();
      halves.push_back({op.x1, op.y1, 0, false});
      pipXs.clear();
    } else if (op.kind == FakePictureArea::OpKind::Circle && !halves.empty()) {
      ++halves.back().pips;
      pipXs.push_back(op.x1);
    }
  }
  finish();
  return halves;
}

}  // namespace zarvane::testing
