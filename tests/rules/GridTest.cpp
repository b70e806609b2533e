/*
 * Grid indexes from 1 up to its bounds: on a 28 by 2 table, (28, 2) is valid, while row 0, row 29
 * or column 3 throws std::out_of_range.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "rules/Grid.h"

namespace zarvane {
namespace {

TEST(Grid, RefusesAnIndexOutsideItsTable) {
  Grid<int, 28, 2> table;
  EXPECT_NO_THROW(table(28, 2));
  EXPECT_THROW(table(0, 1), std::out_of_range);
  EXPECT_THROW(table(29, 1), std::out_of_range);
  EXPECT_THROW(table(1, 3), std::out_of_range);
}

}  // namespace
}  // namespace zarvane
