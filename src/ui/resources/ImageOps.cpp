/*
 * Pixel helpers that each work on an ARGB32 copy of the source, rewriting its scanlines in place,
 * and that give an empty picture for a null source. ApplyGreyMask uses ScaleMBS to fit its mask.
 */
#include "ui/resources/ImageOps.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

namespace ImageOps {

QImage Brightness(const QImage& src, int delta) {
  if (src.isNull()) return {};
  QImage out = src.convertToFormat(QImage::Format_ARGB32);
  // For example, a red of 250 with delta 15 gives 265, clamped to 255; a red of 20 with delta -30
  // gives 0.
  auto clamp = [](int v) { return std::clamp(v, 0, 255); };
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb p = line[x];
      line[x] = qRgba(clamp(qRed(p) + delta), clamp(qGreen(p) + delta), clamp(qBlue(p) + delta), qAlpha(p));
    }
  }
  return out;
}

QImage ScaleMBS(const QImage& src, const QSize& size) {
  if (src.isNull() || size.isEmpty()) return {};
  return src.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage ApplyGreyMask(const QImage& src, const QImage& mask) {
  if (src.isNull()) return {};
  QImage out = src.convertToFormat(QImage::Format_ARGB32);
  if (mask.isNull()) return out;
  // The mask is scaled only when its size differs, and it is converted so that each row reads as
  // QRgb at the same width as out.
  const QImage m = (mask.size() == out.size() ? mask : ScaleMBS(mask, out.size())).convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    const auto* mline = reinterpret_cast<const QRgb*>(m.constScanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb p = line[x];
      // A white mask pixel gives alpha 0, black gives 255, and grey 128 gives 127; the source's
      // own alpha is replaced, not combined.
      line[x] = qRgba(qRed(p), qGreen(p), qBlue(p), 255 - qGray(mline[x]));
    }
  }
  return out;
}

bool IsDarkMode() {
  // Lightness runs 0-255, so a window colour of lightness 127 counts as dark and 128 as light.
  return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

}  // namespace ImageOps
