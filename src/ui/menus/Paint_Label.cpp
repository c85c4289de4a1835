/*
 * Draws a label field: a left background image stretched to width minus 10, a right end image 20
 * px from the right edge, and the text in gold Arial 11 on top. Text that fits in width minus 8 is
 * centred by hand. Wider text goes to ControlFonts::DrawLine, which fits it inside that room,
 * starting 4 px in.
 */
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include "ui/controls/ControlFonts.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/Pictures.h"

void ZZZZA_Pictures::Paint_Label(QPainter& g, const QString& text, int64_t x, int64_t y, int64_t width) const {
  if (const QImage* l = _x_LabelBackL::LabelBackL()) {
    g.drawImage(QRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width - 10), 18), *l);
  }
  if (const QImage* r = _x_LabelBackR::LabelBackR()) {
    g.drawImage(QPoint(static_cast<int>(x + width - 20), static_cast<int>(y)), *r);
  }
  const QFont f = ControlFonts::Arial(11);
  g.setFont(f);
  g.setPen(QColor(0xF0, 0xB8, 0x0D));
  const double measured = QFontMetricsF(f, g.device()).horizontalAdvance(text);
  const double room = static_cast<double>(width) - 8;
  if (measured <= room) {
    // With width 100 and text 60 px wide, the offset is 20, so the text starts 20 px in; the
    // baseline is 13 px below y.
    const auto offset = static_cast<int64_t>((static_cast<double>(width) - measured) / 2.0);
    g.drawText(QPointF(static_cast<double>(x + offset), static_cast<double>(y + 13)), text);
  } else {
    // Too wide for the field: a pixel or two smaller, centred inside its ends.
    ControlFonts::DrawLine(g, QPointF(static_cast<double>(x + 4), static_cast<double>(y + 13)), text, room,
                           ControlFonts::Owner::Editor, Qt::AlignHCenter);
  }
}
