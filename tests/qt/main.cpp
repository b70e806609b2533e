#include <gtest/gtest.h>

#include "qt/FrontEnd.h"
#include "qt/GameApplication.h"

int main(int argc, char* argv[]) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no windows (and may run where there is no screen).
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  // The program's own application object, which catches faults at its event boundary.
  zarvane::qt::GameApplication app(argc, argv);
  zarvane::qt::SetUpApplication();
  return RUN_ALL_TESTS();
}
