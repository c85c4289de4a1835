// The Qt speaker where no speech engine can be found.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include "model/core/Speech_Module.h"
#include "ui/phantom/QtSpeaker.h"

TEST(QtSpeakerTest, WithoutEngineStaysSilentAndNeverBlocks) {
  const QStringList paths = QCoreApplication::libraryPaths();
  QCoreApplication::setLibraryPaths({});
  Speech_Module::reset();
  QtSpeaker::install();
  Speech_Module::SetSpeech(true);
  for (int i = 0; i < 10; ++i) Speech_Module::Talk("Text " + std::to_string(i));
  ASSERT_NE(QtSpeaker::speakTimer(), nullptr);
  EXPECT_EQ(QtSpeaker::speakTimer()->interval(), 10);
  QTRY_COMPARE_WITH_TIMEOUT(QString::fromStdString(Speech_Module::Texttospeech), QString("Text 9"), 2000);
  bool fired = false;
  QTimer::singleShot(10, [&] { fired = true; });
  QTRY_VERIFY_WITH_TIMEOUT(fired, 2000);
  Speech_Module::SetSpeech(false);
  QtSpeaker::uninstall();
  Speech_Module::reset();
  QCoreApplication::setLibraryPaths(paths);
}
