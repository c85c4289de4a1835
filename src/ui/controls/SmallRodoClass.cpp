/*
 * Puts MiniPanelDraw on a widget. Open lazily sizes the widget and an off-screen buffer BUFF to
 * the blank panel and saves the three strips of the display window. Every entry point calls Open
 * first. Values are read from Module_New_Module::ParV, drawing goes into BUFF, and paintEvent
 * copies BUFF to the screen. A press finds a control with Find_Control: a switch or rotary emits
 * paramChange at once, while a knob starts a drag. That drag emits a value for each new angle and
 * writes the caption and value into the display lines, which the release restores from the saved
 * strips. The two Install methods tie ModelBridge's redraw signals to DisplayControl and ShowRodo.
 */
#include "ui/controls/SmallRodoClass.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "model/controls/uRodo_Module.h"
#include "model/core/A_____A.h"
#include "model/core/GonotGuard.h"
#include "model/core/Module_New_Module.h"
#include "ui/core/ModelBridge.h"
#include "ui/controls/ControlFonts.h"

SmallRodoClass::SmallRodoClass(QWidget* parent) : QWidget(parent) { resize(601, 179); }

// Runs once per object. A zero CntSMType[46] is taken as the sign that the small-panel tables are
// not yet set up. Without a blank panel, a 601 x 179 black buffer is used.
void SmallRodoClass::Open() {
  if (opened_) return;
  opened_ = true;
  if (uRodo_Module::CntSMType[46] == 0) uRodo_Module::InitializeSmMoon();
  const QImage& blank = blankPanel();
  const QSize size = blank.isNull() ? QSize(601, 179) : blank.size();
  resize(size);
  const qreal dpr = devicePixelRatioF();
  // The buffer is sized in device pixels with its ratio set, so painters keep using logical
  // coordinates. For example, a ratio of 2 gives a 1202 x 358 image that is addressed as 601 x
  // 179.
  BUFF = QImage(qRound(size.width() * dpr), qRound(size.height() * dpr), QImage::Format_ARGB32_Premultiplied);
  BUFF.setDevicePixelRatio(dpr);
  BUFF.fill(Qt::black);
  // Each saved strip is the 100 x 15 area at x 257 of the blank panel. It is black when no blank
  // panel exists. textLine pastes it back to erase a line.
  auto save = [&](int top) {
    QImage pic = blank.isNull() ? QImage() : blank.copy(257, top, 100, 15);
    if (pic.isNull()) {
      pic = QImage(100, 15, QImage::Format_ARGB32_Premultiplied);
      pic.fill(Qt::black);
    }
    return pic;
  };
  LabLabPic = save(102);
  valLabPic = save(119);
  valLab2Pic = save(135);
  PaintBUFF(true);
}

// An index outside 0-200, the range of the per-knob arrays, or a missing row reads as 0.
int64_t SmallRodoClass::panelValue(int64_t p) const {
  if (p < 0 || p > 200) return 0;
  const auto& row = Module_New_Module::ParV[static_cast<size_t>(p)];
  return row ? row->xValue() : 0;
}

// The flag is unused. This covers the whole buffer with the blank panel, erasing every drawn
// element and the name.
void SmallRodoClass::PaintBUFF(bool) {
  const QImage& blank = blankPanel();
  if (blank.isNull() || BUFF.isNull()) return;
  QPainter g(&BUFF);
  g.drawImage(QPoint(0, 0), blank);
}

// Draws the name, then every element, and finishes with one full-widget update when refresh is
// set.
void SmallRodoClass::ShowRodo(bool refresh) {
  Open();
  GonotGuard skip;  // the windows' change handlers do nothing while the panel is redrawn
  drawName(QString::fromLatin1(A_____A.MV_Name[0].c_str()), QString::fromLatin1(A_____A.MV_Name[1].c_str()), refresh);
  drawAllElements(refresh);
  if (refresh) reDraw(false);
}

void SmallRodoClass::DisplayControl(int64_t param, bool refresh) {
  Open();
  drawElement(param, refresh);
}

void SmallRodoClass::reDraw(bool) { update(); }

void SmallRodoClass::reDrawRect(int x, int y, int w, int h, bool) { update(QRect(x, y, w, h)); }

// The saved strip is pasted first, so the old text disappears even when show is false. The
// painter's block ends its painting on BUFF before the partial refresh is requested.
void SmallRodoClass::textLine(QImage& saved, int top, int baseline, QRgb colour, bool show, const QString& text,
                              bool refresh) {
  Open();
  {
    QPainter g(&BUFF);
    g.drawImage(QPoint(257, top), saved);
    if (show) {
      g.setPen(QColor(colour));
      g.setFont(ControlFonts::Default(10));
      const QByteArray bytes = text.toLatin1();
      // Text that fits in 100 pixels is placed at the x from LineTextX for its byte count.
      if (ControlFonts::TextWidth(g.font(), text) <= 100) {
        g.drawText(QPointF(static_cast<double>(uRodo_Module::LineTextX(bytes.size())), baseline), text);
      } else {
        // Wider than the display's 100 pixels: smaller, centred in them.
        ControlFonts::DrawLine(g, QPointF(257, baseline), text, 100, ControlFonts::Owner::Editor, Qt::AlignHCenter);
      }
    }
  }
  if (refresh) reDrawRect(257, top, 100, 15, false);
}

void SmallRodoClass::LabLab(bool show, const QString& text, bool refresh) {
  textLine(LabLabPic, 102, 114, 0x928305, show, text, refresh);
}
void SmallRodoClass::ValLab(bool show, const QString& text, bool refresh) {
  textLine(valLabPic, 119, 131, 0x00FF00, show, text, refresh);
}
void SmallRodoClass::ValLab2(bool show, const QString& text, bool refresh) {
  textLine(valLab2Pic, 135, 147, 0x007601, show, text, refresh);
}

// Returns true only for a knob, which starts a drag. knob_Index also records a miss. A switch
// toggles from the current panel value (nonzero gives 0, zero gives 1), and a rotary steps in
// direction RotDir. Neither is drawn here.
bool SmallRodoClass::mouseDown(int x, int y) {
  const uRodo_Module::Hit hit = uRodo_Module::Find_Control(x, y);
  knob_Index = hit.index;
  if (hit.index < 0) return false;
  const int64_t k = hit.index;
  if (hit.knob) {
    CenterX = hit.centerX;
    CenterY = hit.centerY;
    return true;
  }
  const int64_t kind = uRodo_Module::CntSMType[static_cast<size_t>(k)];
  if (kind >= uRodo_Module::kSwitchVertical && kind <= uRodo_Module::kSwitchHorizontal) {
    emit paramChange(static_cast<int>(k), panelValue(k) == 0 ? 1 : 0);
  } else if (kind == uRodo_Module::kRotary) {
    const int64_t c = uRodo_Module::RotaryStep(panelValue(k), A_____A.SlidMin[static_cast<size_t>(k)],
                                               A_____A.SlidMax[static_cast<size_t>(k)], RotDir);
    emit paramChange(static_cast<int>(k), static_cast<int>(c));
  }
  return false;
}

// Repeated events at the same position are skipped, and only knobs 17-45 turn. The angle value
// shows as its quotient by 256 and in full: 1280 shows "5" and "(1280)".
void SmallRodoClass::mouseDrag(int x, int y) {
  if (x == CurX && y == CurY) return;
  CurX = x;
  CurY = y;
  const int64_t k = knob_Index;
  if (k < 17 || k > 45) return;
  const auto e = uRodo_Module::KnobImg_Turn(x - CenterX, y - CenterY,
                                            static_cast<int64_t>(A_____A.SlidMax[static_cast<size_t>(k)]), 13);
  if (!e) return;  // the pointer on the knob's middle has no angle: nothing is sent
  ValLab(true, QString::number(*e / 256), true);
  ValLab2(true, QStringLiteral("(%1)").arg(*e), true);
  const auto& row = Module_New_Module::ParV[static_cast<size_t>(k)];
  LabLab(true, row ? QString::fromLatin1(row->Caption.c_str()) : QString(), true);
  emit paramChange(static_cast<int>(k), static_cast<int>(*e));
}

// Restores all three strips, clearing the display window.
void SmallRodoClass::mouseUp() {
  ValLab(false, QString(), true);
  LabLab(false, QString(), true);
  ValLab2(false, QString(), true);
}

void SmallRodoClass::showEvent(QShowEvent* e) {
  Open();
  QWidget::showEvent(e);
}

// The whole buffer is copied on every paint, whatever area was requested.
void SmallRodoClass::paintEvent(QPaintEvent*) {
  Open();
  QPainter g(this);
  g.drawImage(QPoint(0, 0), BUFF);
}

// dragging_ is set only by a knob press, so moves and releases after other presses do nothing.
void SmallRodoClass::mousePressEvent(QMouseEvent* e) {
  Open();
  const QPoint p = e->position().toPoint();
  dragging_ = mouseDown(p.x(), p.y());
}

void SmallRodoClass::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_) return;
  const QPoint p = e->position().toPoint();
  mouseDrag(p.x(), p.y());
}

void SmallRodoClass::mouseReleaseEvent(QMouseEvent*) {
  if (!dragging_) return;
  dragging_ = false;
  mouseUp();
}

// With this panel as the connection context, the connections end when the panel is destroyed.
void SmallRodoClass::InstallAsBankPanel() {
  ModelBridge& b = ModelBridge::instance();
  connect(&b, &ModelBridge::bankSmallDisplayControl, this, [this](qint64 index) { DisplayControl(index, true); });
  connect(&b, &ModelBridge::bankSmallShowRodo, this, [this] { ShowRodo(true); });
}

void SmallRodoClass::InstallAsSmallPanel() {
  ModelBridge& b = ModelBridge::instance();
  connect(&b, &ModelBridge::smallPanelDisplayControl, this, [this](qint64 index) { DisplayControl(index, true); });
  connect(&b, &ModelBridge::smallPanelShowRodo, this, [this] { ShowRodo(true); });
}
