#include <gtest/gtest.h>

#include <QApplication>

#include "qt/FrontEnd.h"

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no windows (and may run where there is no screen).
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  zarvane::qt::SetUpApplication();
  return RUN_ALL_TESTS();
}
