#include "ui/controls/VdrGridCont.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "ui/controls/ControlFonts.h"
#include "ui/core/AppBase.h"
#include "ui/resources/Pictures.h"

VdrGridCont::VdrGridCont(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

void VdrGridCont::Open() {
  if (m_opened) return;
  m_opened = true;
  const bool skip = OpenMe ? OpenMe() : false;
  if (!skip) Set_Style(Style);
}

void VdrGridCont::showEvent(QShowEvent* event) {
  Open();
  QWidget::showEvent(event);
}

void VdrGridCont::reDraw(bool /*erase*/) { update(); }

bool VdrGridCont::isDoubleClick(int x, int y) {
  AppBase* app = AppBase::instance();
  return app != nullptr && app->is_DoubleClick(x, y);
}

void VdrGridCont::takeFocus() { setFocus(Qt::MouseFocusReason); }

void VdrGridCont::clearHelpTag() { setToolTip(QString()); }

static QImage newPicture(int w, int h, qreal dpr) {
  QImage img(QSize(qMax(1, qRound(w * dpr)), qMax(1, qRound(h * dpr))), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  return img;
}

// A fresh, clear picture in place of pic. One of the same size is cleared and
// kept, so its paint engine is not built again at every paint.
static void renewPicture(QImage& pic, int w, int h, qreal dpr) {
  const QSize px(qMax(1, qRound(w * dpr)), qMax(1, qRound(h * dpr)));
  if (pic.size() == px && pic.devicePixelRatio() == dpr) pic.fill(Qt::transparent);
  else pic = newPicture(w, h, dpr);
}

void VdrGridCont::drawRowAt(QPainter& g, int row, int y, int w) {
  const int rh = RowHeight;
  if (row == Row) {
    g.fillRect(QRect(0, y, w, rh), QColor(Color_BackSel));
  } else if (const QImage* bk = _x_Plistrow::Plistrow()) {
    g.drawImage(QRectF(0, y, w, rh), *bk, QRectF(0, 0, 208, 45));
  }
  if (row > Rows - 1 || row < 0) return;
  for (int i = 0; i <= Cols && i < 6; ++i) {
    const size_t c = static_cast<size_t>(i);
    const bool sel = row == Row;
    g.setFont(ControlFonts::Arial(TextSizes[c], sel));
    g.setPen(QColor(sel ? Color_ForeSel[c] : Color_Fore[c]));
    const QString text = GetCaption ? GetCaption(row, i) : QString();
    if (text.isEmpty()) continue;
    // A column's room runs to the next column's text, or to the list's edge.
    const int right = i < Cols && i < 5 && TextLefts[c + 1] > TextLefts[c] ? TextLefts[c + 1] - 2 : w - 2;
    ControlFonts::DrawLine(g, QPointF(TextLefts[c], y + TextTops[c]), text, right - TextLefts[c],
                           UserColumns[c] ? ControlFonts::Owner::User : ControlFonts::Owner::Editor);
  }
  g.setPen(QColor(Color_Grid));
  g.drawLine(0, y + rh - 1, w, y + rh - 1);
}

QImage VdrGridCont::drawRow(int row) {
  const int w = width() - 20;
  QImage img = newPicture(w, RowHeight, devicePixelRatioF());
  QPainter g(&img);
  drawRowAt(g, row, 0, w);
  return img;
}

void VdrGridCont::Make_LIst() {
  const int w = width() - 20;
  renewPicture(LIST, w, height(), devicePixelRatioF());
  if (Style != 0 && Style != 1) return;
  QPainter g(&LIST);
  int y = 0;
  const int last = LastDrawnRow();
  // Rows are drawn straight into the list picture, each where its own picture would go.
  if (RowHeight > 0)
    for (int r = FirstDrawnRow(); r <= last; ++r, y += RowHeight) {
      if (y < height()) {
        drawRowAt(g, r, y, w);
      } else if (GetCaption && r >= 0 && r < Rows) {
        // A row that starts below the picture shows nothing; its host is asked all the same.
        for (int i = 0; i <= Cols && i < 6; ++i) GetCaption(r, i);
      }
    }
  g.setBrush(Qt::NoBrush);
  if (Style == 0) {
    if (y < height()) g.fillRect(QRect(0, y, w, height() - y), QColor(Color_Back));
    g.setPen(QColor(Color_Grid));
    g.drawRect(QRect(0, 0, w - 1, height() - 1));
  } else {
    g.setPen(QColor(Color_Grid));
    g.drawRect(QRect(0, 0, w - 1, height() - 1));
    if (y < height()) g.fillRect(QRect(0, y, w, height() - y), QColor(Color_Back));
  }
}

void VdrGridCont::Make_Scroll() {
  if (!scrollVisible) return;
  const int h = qMax(1, height() - 32);
  const QImage* thumb = _x_Thumb_Ver::Thumb_Ver();
  const StripKey key{CalculateTop(), h, devicePixelRatioF(), thumb};
  if (!SLD.isNull() && key == m_strip) return;  // the same track as last time
  m_strip = key;
  renewPicture(SLD, 16, h, devicePixelRatioF());
  QPainter g(&SLD);
  g.fillRect(QRect(0, 0, 16, h), QColor(0x454545));
  g.setPen(QColor(0x858585));
  g.drawRect(QRect(0, 0, 15, h - 1));
  if (thumb) g.drawImage(QPoint(0, key.top), *thumb);
}

void VdrGridCont::RePaint(QPainter& g) {
  SetMax();
  Make_LIst();
  g.drawImage(QPoint(0, 0), LIST);
  Make_Scroll();
  if (!SLD.isNull()) g.drawImage(QPoint(width() - 16, 16), SLD);
  if (const QImage* up = _x_Top_Ver::Top_Ver()) g.drawImage(QPoint(width() - 16, 0), *up);
  if (const QImage* dn = _x_Bottom_Ver::Bottom_Ver()) g.drawImage(QPoint(width() - 16, height() - 16), *dn);
}

void VdrGridCont::paintEvent(QPaintEvent*) {
  Open();
  QPainter g(this);
  RePaint(g);
}

void VdrGridCont::mousePressEvent(QMouseEvent* event) {
  Open();
  const QPoint pt = event->position().toPoint();
  const bool contextual = event->button() == Qt::RightButton ||
                          (event->button() == Qt::LeftButton && (event->modifiers() & Qt::MetaModifier));
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  const bool modifier = held & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
  // Only a press that answers true has its moves and release acted on.
  m_tracking = MouseDown(pt.x(), pt.y(), contextual, modifier);
}

// The second press of a double click has come as a press already; the grid
// tells double clicks itself.
void VdrGridCont::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void VdrGridCont::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pt = event->position().toPoint();
  if (m_tracking) MouseDrag(pt.x(), pt.y());
  else MouseMove(pt.x(), pt.y());
}

void VdrGridCont::mouseReleaseEvent(QMouseEvent*) { m_tracking = false; }

void VdrGridCont::wheelEvent(QWheelEvent* event) {
  const int dy = event->angleDelta().y();
  msX = qRound(event->position().x());
  // One row per event, however far the wheel turned; a turn away from the user
  // (a positive angle) is +1. The two zones scroll opposite ways: over the
  // scroll strip (the right 20 pixels) a turn away scrolls one row back toward
  // the first, over the rows it scrolls one row on.
  if (dy != 0) MouseWheel(dy > 0 ? 1 : -1);
  event->accept();
}

void VdrGridCont::keyPressEvent(QKeyEvent* event) {
  int key = 0;
  switch (event->key()) {
    case Qt::Key_Left: key = 28; break;
    case Qt::Key_Right: key = 29; break;
    case Qt::Key_Up: key = 30; break;
    case Qt::Key_Down: key = 31; break;
    default: break;
  }
  if (!KeyDown(key)) event->ignore();
}
