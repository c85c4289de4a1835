#pragma once
// Pictures of windows and controls rendered by the tests go to build/screens/.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QWidget>

namespace zidtest {

// build/screens, made when missing (the test programs live in build/bin).
inline QString screensDir() {
  QDir d(QCoreApplication::applicationDirPath() + "/../screens");
  d.mkpath(".");
  return d.absolutePath();
}

// The widget rendered at its device pixel ratio, written to
// build/screens/<name> and returned, for a test to check what it shows.
inline QImage picture(QWidget* w, const QString& name) {
  QApplication::processEvents();
  const qreal dpr = w->devicePixelRatioF();
  QPixmap pm(w->size() * dpr);
  pm.setDevicePixelRatio(dpr);
  w->render(&pm);
  EXPECT_TRUE(pm.save(screensDir() + "/" + name)) << name.toStdString();
  return pm.toImage();
}

inline void saveScreen(QWidget* w, const QString& name) { picture(w, name); }

// The number of colours in the part r of a picture (all of it by default),
// counted up to most.
inline int colours(const QImage& pic, QRect r = QRect(), int most = 1000) {
  if (r.isNull()) r = pic.rect();
  QSet<QRgb> seen;
  for (int y = r.top(); y <= r.bottom() && seen.size() < most; ++y)
    for (int x = r.left(); x <= r.right() && seen.size() < most; ++x) seen.insert(pic.pixel(x, y));
  return static_cast<int>(seen.size());
}

// The mean brightness of a picture, 0 (black) to 255 (white).
inline double brightness(const QImage& pic) {
  double sum = 0;
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x) sum += qGray(pic.pixel(x, y));
  return pic.isNull() ? 0 : sum / (static_cast<double>(pic.width()) * pic.height());
}

// The part of a picture of window that shows its child c.
inline QRect partOf(const QImage& pic, const QWidget* window, const QWidget* c) {
  const qreal dpr = pic.devicePixelRatio();
  const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
  return QRect((r.topLeft() * dpr), r.size() * dpr).intersected(pic.rect());
}

}  // namespace zidtest
