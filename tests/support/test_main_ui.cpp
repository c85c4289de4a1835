#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "TestEnv.h"
#include "ui/core/AppBase.h"

namespace {

// A test may give the windows a screen width of its own; the next test gets the
// real one back.
class ScreenWidthPutBack : public ::testing::EmptyTestEventListener {
  std::function<int(int)> saved_;
  void OnTestStart(const ::testing::TestInfo&) override { saved_ = AppBase::ScreenWidth; }
  void OnTestEnd(const ::testing::TestInfo&) override { AppBase::ScreenWidth = saved_; }
};

}  // namespace

int main(int argc, char** argv) {
  zidtest::preparePreferencesFolder();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ScreenWidthPutBack);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
