#pragma once
// Picture helpers the drawn controls and windows share.

#include <QImage>
#include <QSize>

namespace ImageOps {

// Every pixel's red, green and blue moved by delta (clamped to 0-255), alpha
// kept: +15 lightens a face, -30 darkens it.
QImage Brightness(const QImage& src, int delta);
inline QImage Lighten(const QImage& src) { return Brightness(src, 15); }
inline QImage Darken(const QImage& src) { return Brightness(src, -30); }

// The picture smoothly scaled to exactly size (an empty picture for an empty
// source or size).
QImage ScaleMBS(const QImage& src, const QSize& size);

// The picture with its alpha taken from a grey mask: black opaque, white
// transparent (alpha = 255 - grey). The mask is scaled to the picture first.
QImage ApplyGreyMask(const QImage& src, const QImage& mask);

// The desktop's dark appearance: the palette's window colour lightness below 128.
bool IsDarkMode();

}  // namespace ImageOps
