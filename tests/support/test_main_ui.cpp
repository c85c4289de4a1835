#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <cwchar>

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
  QApplication app(argc, argv);  // takes the user's locale
  // The locale's character conversion, loaded now, while no JACK client runs:
  // closing a client cancels its threads wherever they are, and one cancelled
  // inside the C library's locale code leaves its lock held for good, so the
  // first conversion after that (a JACK port listing compiles a pattern) would
  // wait forever.
  std::mbstate_t state{};
  wchar_t first = 0;
  std::mbrtowc(&first, "a", 1, &state);
  return RUN_ALL_TESTS();
}
