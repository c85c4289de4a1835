#pragma once
// Fonts of the drawn controls. "Arial" is Liberation Sans; sizes are pixel sizes.

#include <QFont>

namespace ControlFonts {

inline QFont Arial(int pixelSize, bool bold = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixelSize > 0 ? pixelSize : 1);
  f.setBold(bold);
  return f;
}

// The framework's default font at a pixel size (for texts whose font is not set).
inline QFont Default(int pixelSize) {
  QFont f;
  f.setPixelSize(pixelSize > 0 ? pixelSize : 1);
  return f;
}

}  // namespace ControlFonts
