#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "TestEnv.h"

int main(int argc, char** argv) {
  zidtest::preparePreferencesFolder();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
