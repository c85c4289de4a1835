/*
 * Prepares the preferences folder, then runs every registered Google Test.
 */
#include <gtest/gtest.h>

#include "TestEnv.h"

int main(int argc, char** argv) {
  zidtest::preparePreferencesFolder();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
