#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace zarvane {

// Fixed-size table indexed from 1, row first, as the game has always read its
// tables: playerHand(i, 1). An index out of range throws, so a stray write can
// never go unnoticed.
template <typename T, int Rows, int Cols = 1>
class Grid {
 public:
  static constexpr int rows = Rows;
  static constexpr int cols = Cols;

  T& operator()(int row, int col = 1) { return cells_[Index(row, col)]; }
  const T& operator()(int row, int col = 1) const { return cells_[Index(row, col)]; }

  void Fill(const T& value) { cells_.fill(value); }
  bool operator==(const Grid&) const = default;

 private:
  static std::size_t Index(int row, int col) {
    if (row < 1 || row > Rows || col < 1 || col > Cols) [[unlikely]] {
      OutOfRange(row, col);
    }
    return static_cast<std::size_t>(row - 1) * Cols + static_cast<std::size_t>(col - 1);
  }

  // Kept out of line so that the check above stays small enough to inline:
  // every read of a table goes through it.
  [[noreturn]] [[gnu::noinline]] [[gnu::cold]] static void OutOfRange(int row, int col) {
    throw std::out_of_range("table index (" + std::to_string(row) + ", " + std::to_string(col) + ") outside " +
                            std::to_string(Rows) + " x " + std::to_string(Cols));
  }

  std::array<T, static_cast<std::size_t>(Rows) * Cols> cells_{};
};

}  // namespace zarvane
