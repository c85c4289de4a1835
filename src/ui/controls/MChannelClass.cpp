/*
 * Shows the channel caption in a bordered black box with a drawn down arrow. A press opens a
 * pop-up of the 16 channels at the cursor through UserDialogs and applies the pick.
 */
#include "ui/controls/MChannelClass.h"

#include <QCursor>
#include <QFontDatabase>
#include <QPainter>
#include <vector>

#include "model/core/UserDialogs.h"
#include "ui/controls/ControlFonts.h"

MChannelClass::MChannelClass(QWidget* parent) : LampControl(parent) {}

void MChannelClass::opened() {
  LampControl::opened();  // OpenMe
  resize(110, 18);
}

void MChannelClass::SetChannel(int channel) {
  Cap = QStringLiteral("Channel ") + QString::number(channel + 1);
  reDraw(false);
}

void MChannelClass::PopChan() {
  std::vector<PopUpEntry> items;
  // Tags are channel + 100. A negative tag, or one outside 100–115, returns without any change.
  for (int i = 0; i <= 15; ++i) items.emplace_back("Channel " + std::to_string(i + 1), i + 100);
  const QPoint at = QCursor::pos();
  const int tag = UserDialogs::current().popUpMenu(items, at.x(), at.y());
  if (tag < 0) return;
  const int k = tag - 100;
  if (k < 0 || k > 15) return;
  // Changed carries the 0-based channel and is raised before the caption updates.
  emit Changed(k);
  SetChannel(k);
}

void MChannelClass::DrawArrDown(QPainter& g, int x, int y) {
  // Five lines, each 2 shorter, make a 9-pixel-wide triangle with its tip at y + 4.
  for (int i = 0; i <= 4; ++i) g.drawLine(x + i, y + i, x + 8 - i, y + i);
}

void MChannelClass::Paintme(QPainter& g) {
  const int w = width(), h = height();
  g.fillRect(QRect(0, 0, w, h), QColor(Qt::black));
  g.setPen(QColor(0xB6B6B6));
  g.setBrush(Qt::NoBrush);
  g.drawRect(QRect(0, 0, w - 1, h - 1));
  QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  f.setPixelSize(12);
  g.setFont(f);
  g.setPen(QColor(0xFFFFFF));
  ControlFonts::DrawLine(g, QPointF(5, 14), Cap, 96 - 5 - 3);  // up to the arrow
  g.setPen(QColor(0xC0C0C0));
  DrawArrDown(g, 96, 7);
}
