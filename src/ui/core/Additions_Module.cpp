/*
 * Picks the program lists' colours from the application palette. The appearance counts as dark
 * when the window background is darker than the window text, and this is checked again at every
 * call. For columns without an assigned colour, the painter keeps its current pen.
 */
#include "ui/core/Additions_Module.h"

#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRect>

namespace Additions_Module {

bool isDarkAppearance() {
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  const QColor text = QGuiApplication::palette().color(QPalette::WindowText);
  return window.lightness() < text.lightness();
}

void Lib_CellBack(QPainter& g, const QRect& cell) {
  if (isDarkAppearance()) return;
  g.fillRect(cell, QColor(0x00, 0x00, 0x00));
}

namespace {

// In the dark appearance, only columns 0 and 3 get a colour, and the selected row is not set
// apart. In the light appearance, the selected row is black in every column; otherwise column 0
// uses c0, column 1 uses c1, and column 2 uses a fixed blue.
void cellText(QPainter& g, int64_t row, int64_t selectedRow, int64_t column, QRgb c0, QRgb c1) {
  QRgb c;
  if (isDarkAppearance()) {
    if (column == 0)
      c = 0xB58B0F;
    else if (column == 3)
      c = 0x6098D7;
    else
      return;
  } else if (row == selectedRow) {
    c = 0x000000;
  } else if (column == 0) {
    c = c0;
  } else if (column == 1) {
    c = c1;
  } else if (column == 2) {
    c = 0x6098D7;
  } else {
    return;
  }
  g.setPen(QColor::fromRgb(c));
}

}  // namespace

void Kid_CellText(QPainter& g, int64_t row, int64_t selectedRow, int64_t column) {
  cellText(g, row, selectedRow, column, 0x8BBEF1, 0x5BD3F7);
}

void Top_CellText(QPainter& g, int64_t row, int64_t selectedRow, int64_t column) {
  cellText(g, row, selectedRow, column, 0xFCD381, 0xFFFFFF);
}

}  // namespace Additions_Module
