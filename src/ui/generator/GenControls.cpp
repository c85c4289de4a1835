#include "ui/generator/GenControls.h"

#include <QPainter>

#include "model/generator/New_Generat_Module.h"
#include "ui/resources/Pictures.h"

namespace GenControls {

GenButton* makeButton(QWidget* parent) { return new GenButton(parent); }
GenScroll* makeScroll(QWidget* parent) { return new GenScroll(parent); }

QFont font(int pixelSize, bool bold) {
  QFont f("Liberation Sans");
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

void MakeBackGround(QPainter& g, int width, int height) {
  const QImage* tile = _x_ParGBack::ParGBack();
  if (!tile || tile->isNull()) return;
  for (const auto& [x, y] : New_Generat_Module::BackGroundTiles(width, height))
    g.drawImage(QRect(x, y, 100, 100), *tile, QRect(0, 0, 100, 100));
}

}  // namespace GenControls
