#include "ui/generator/GenControls.h"

namespace GenControls {

GenButton* makeButton(QWidget* parent) { return new GenButton(parent); }
GenScroll* makeScroll(QWidget* parent) { return new GenScroll(parent); }

QFont font(int pixelSize, bool bold) {
  QFont f("Liberation Sans");
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

}  // namespace GenControls
