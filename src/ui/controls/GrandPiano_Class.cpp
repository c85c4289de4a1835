/*
 * Shows a keyboard picture from an off-screen buffer and plays it with the mouse. A press or move
 * maps its point through PianoZone to a key number, and records in CurK and CurX which pressed-key
 * picture to draw and where. turnOn then marks the key in KON, draws that picture into the buffer
 * and raises Key_ON. Release raises Key_OFF for every marked key, clears the marks and redraws the
 * plain keyboard. xqx holds the last x that played, so an event at the same x plays nothing.
 */
#include "ui/controls/GrandPiano_Class.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/ControlFonts.h"
#include "ui/resources/Pictures.h"

namespace {

struct Zone {
  int zone, from, to, curX;
};
constexpr Zone kBlack[] = {{1, 10, 20, 10}, {3, 30, 40, 30}, {5, 50, 60, 50}, {8, 82, 92, 82}, {10, 102, 112, 103}};
// White ranges share their end points and the first match wins: d = 18 gives zone 0, and d = 71 or
// 72 gives zone 6, not 7.
constexpr Zone kWhite[] = {{0, 0, 18, 0},    {2, 18, 36, 19},   {4, 36, 54, 36},   {6, 54, 72, 54},
                           {7, 71, 89, 72},  {9, 89, 107, 91},  {11, 107, 125, 107}};

const QImage* keyPicture(int index) {
  switch (index) {
    case 0: case 7: return _x_keyCM::keyCM();
    case 2: case 9: return _x_keyDM::keyDM();
    case 4: return _x_keyAM::keyAM();
    case 6: case 11: return _x_keyBM::keyBM();
    case 12: return _x_keyCW::keyCW();
    default: return _x_keySH::keySH();
  }
}

}  // namespace

GrandPiano_Class::GrandPiano_Class(QWidget* parent, QColor backcolor, bool dragMe)
    : QWidget(parent), DragMe(dragMe), Backcolor(backcolor) {
  Event_Open();
}

void GrandPiano_Class::Event_Open() {
  if (const QImage* kb = _x_PianoBitmap::PianoBitmap()) {
    m_picW = kb->width();
    m_picH = kb->height();
  }
  resize(m_picW, m_picH + 10);
  setCursor(Qt::PointingHandCursor);
  const qreal dpr = devicePixelRatioF();
  // The buffer is sized in physical pixels so logical drawing stays sharp; paintEvent scales its
  // source rectangle back to match.
  BUFF = QImage(QSize(qRound(width() * dpr), qRound(height() * dpr)), QImage::Format_ARGB32_Premultiplied);
  BUFF.setDevicePixelRatio(dpr);
  BUFF.fill(Backcolor);
  drawOnBuffer(_x_PianoBitmap::PianoBitmap(), 0, 0);
}

void GrandPiano_Class::drawOnBuffer(const QImage* pic, int x, int y) {
  if (!pic) return;
  QPainter p(&BUFF);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(x, y, pic->width(), pic->height()), *pic);
}

// Example: x = 460, y = 70 gives octave 3 and d = 88. The black keys are skipped and white zone 7
// (71–89) matches. The top-C rule then makes CurK 12 and CurX 372 + 71 = 443, and the result is 36
// + 7 = 43.
int GrandPiano_Class::PianoZone(int x, int y) {
  if (x < 0 || x > 676) return -1;
  const int octave = x / 124;
  const int d = x - 124 * octave;
  const Zone* found = nullptr;
  // Black keys reach only down to y 62; below that only white ranges are tried.
  if (y <= 62)
    for (const Zone& z : kBlack)
      if (d >= z.from && d <= z.to) {
        found = &z;
        break;
      }
  if (!found)
    for (const Zone& z : kWhite)
      if (d >= z.from && d <= z.to) {
        found = &z;
        break;
      }
  if (!found) return -1;
  int zone = found->zone;
  int cx = found->curX;
  CurK = zone;
  if (octave >= 3 && zone >= 7) {
    // The top C ends the keyboard: everything right of B in the fourth octave
    // is that key.
    cx = 71;
    CurK = 12;
    zone = 7;
  }
  CurX = 124 * octave + cx;
  return 12 * octave + zone;
}

void GrandPiano_Class::PaintKey(int) {
  const QImage* pic = keyPicture(CurK);
  if (!pic) return;
  drawOnBuffer(pic, CurX, 0);
  reDrawRect(CurX, 0, pic->width(), pic->height());
}

void GrandPiano_Class::SetParamerStat(const QString& text) {
  m_stat = text;
  const int h = height();
  {
    QPainter p(&BUFF);
    QFont f = font();
    f.setPixelSize(10);
    p.setFont(f);
    p.fillRect(QRect(10, h - 10, 300, 12), Backcolor);
    p.setPen(QColor(0xFF, 0x9D, 0x3C));
    ControlFonts::DrawLine(p, QPointF(10, h - 2), text, 300);
  }
  reDrawRect(10, h - 10, 300, 12);
}

bool GrandPiano_Class::inActiveArea(int x, int y) const {
  return x >= 0 && x <= width() - 1 && y >= 0 && y <= height() - 15;
}

void GrandPiano_Class::turnOn(int key) {
  // This drops PianoZone's -1 and the key already sounding, so sliding within one key raises
  // Key_ON once; KEYON is reset only on release.
  if (key < 0 || key > 127 || key == KEYON) return;
  KEYON = key;
  KON[static_cast<size_t>(key)] = true;
  PaintKey(key);
  emit Key_ON(key);
}

void GrandPiano_Class::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  p.drawImage(e->rect(), BUFF, QRectF(e->rect().topLeft() * BUFF.devicePixelRatio(),
                                      QSizeF(e->rect().size()) * BUFF.devicePixelRatio()));
}

void GrandPiano_Class::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint pt = e->position().toPoint();
  if (DragMe) {
    // A claimed press plays the key under it at once; moves play the others.
    m_claimed = true;
    if (pt.x() != xqx && inActiveArea(pt.x(), pt.y())) {
      xqx = pt.x();
      turnOn(PianoZone(pt.x(), pt.y()));
    }
    return;
  }
  // Without dragging, the press plays once and is passed on to the parent through ignore().
  // m_claimed stays false, so release then does nothing here.
  if (pt.x() == xqx || !inActiveArea(pt.x(), pt.y())) {
    e->ignore();
    return;
  }
  xqx = pt.x();
  turnOn(PianoZone(pt.x(), pt.y()));
  e->ignore();
}

void GrandPiano_Class::mouseMoveEvent(QMouseEvent* e) {
  if (!DragMe || !m_claimed || !(e->buttons() & Qt::LeftButton)) return;
  const QPoint pt = e->position().toPoint();
  if (pt.x() == xqx || !inActiveArea(pt.x(), pt.y())) return;
  xqx = pt.x();
  turnOn(PianoZone(pt.x(), pt.y()));
}

void GrandPiano_Class::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !m_claimed) return;
  m_claimed = false;
  KEYON = -1;
  for (int key = 0; key < 128; ++key) {
    if (KON[static_cast<size_t>(key)]) {
      emit Key_OFF(key);
      KON[static_cast<size_t>(key)] = false;
    }
  }
  // Redrawing the whole keyboard picture removes every pressed-key picture; the status line below
  // it is left as it was.
  drawOnBuffer(_x_PianoBitmap::PianoBitmap(), 0, 0);
  reDrawRect(0, 0, m_picW, m_picH);
  xqx = -1;
}
