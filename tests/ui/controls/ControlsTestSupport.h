#pragma once
// Shared set-up of the drawn controls' tests: the build's pictures, the
// picture globals start-up fills, and where rendered pictures go.

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include "model/core/A_____A.h"
#include "support/Screens.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/Pictures.h"
#include "ui/resources/ResourcePath.h"

namespace controlstest {

// Pictures from the build's resources (or from an empty folder).
inline void usePictures(const QString& folder = QStringLiteral(ZID_RESOURCES_DIR)) {
  Pictures::forgetAll();
  A_____A_Pic.reset();
  ZZZZA_Pic.reset();
  ResourcePath::setFolder(folder);
  A_____A_Pic.FetchPictures();
  ZZZZA_Pic.MakeMiniV();
}

inline void forgetPictures() {
  Pictures::forgetAll();
  A_____A_Pic.reset();
  ZZZZA_Pic.reset();
  ResourcePath::setFolder(QString());
}

using zidtest::screensDir;

// Pictures made on a screen of another pixel density carry it in their name.
inline void saveScreen(const QImage& img, const QString& name) {
  const qreal dpr = qApp->devicePixelRatio();
  const QString suffix = dpr > 1.0 ? QStringLiteral("-%1x").arg(dpr) : QString();
  ASSERT_TRUE(img.save(screensDir() + QLatin1Char('/') + name + suffix + QStringLiteral(".png")));
}

// Real mouse events: a press, moves with the left button held, a release.
inline void press(QWidget* w, QPoint p) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p); }
inline void release(QWidget* w, QPoint p) { QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p); }
inline void click(QWidget* w, QPoint p) {
  press(w, p);
  release(w, p);
}
inline void dragTo(QWidget* w, QPoint p) {
  QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::LeftButton,
                Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}
// One wheel step: up (away from the user) or down. Answers whether the widget took it.
inline bool wheel(QWidget* w, bool up, QPoint p = QPoint(2, 2)) {
  QWheelEvent e(QPointF(p), QPointF(w->mapToGlobal(p)), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(w, &e);
  return e.isAccepted();
}
inline bool key(QWidget* w, Qt::Key k) {
  QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
  return e.isAccepted();
}

// The first pixel (as "x,y a b") where two pictures differ, or "" when they match.
inline std::string firstDifference(const QImage& a0, const QImage& b0) {
  const QImage a = a0.convertToFormat(QImage::Format_ARGB32), b = b0.convertToFormat(QImage::Format_ARGB32);
  if (a.size() != b.size()) return "sizes differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(a.pixel(x, y)) + " " +
               std::to_string(b.pixel(x, y));
  return "";
}

inline QRgb rgbAt(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

}  // namespace controlstest
