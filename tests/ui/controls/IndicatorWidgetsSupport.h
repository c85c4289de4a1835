#pragma once
// Helpers for the tests of the list, envelope, LED and MIDI set-up widgets:
// rendering a widget the way the screen shows it, and the screens folder.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include "support/Screens.h"

namespace indicatortest {

// The widget painted onto a transparent picture at its own size (no window
// background), as its paint event draws it.
inline QImage render(QWidget& w, qreal dpr = 1.0) {
  QImage img(QSize(qRound(w.width() * dpr), qRound(w.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
  return img;
}

// build/screens/<name>.png (the test executables live in build/bin).
inline QString screenPath(const QString& name) {
  return zidtest::screensDir() + QLatin1Char('/') + name + QStringLiteral(".png");
}

inline QRgb rgbAt(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

}  // namespace indicatortest
