#pragma once
// Pictures of windows and controls rendered by the tests go to build/screens/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace zidtest {

// build/screens, made when missing (the test programs live in build/bin).
inline QString screensDir() {
  QDir d(QCoreApplication::applicationDirPath() + "/../screens");
  d.mkpath(".");
  return d.absolutePath();
}

// The widget rendered at its device pixel ratio into build/screens/<name>.
inline void saveScreen(QWidget* w, const QString& name) {
  QApplication::processEvents();
  const qreal dpr = w->devicePixelRatioF();
  QPixmap pm(w->size() * dpr);
  pm.setDevicePixelRatio(dpr);
  w->render(&pm);
  ASSERT_TRUE(pm.save(screensDir() + "/" + name));
}

}  // namespace zidtest
