/*
 * Implements a drawn control whose picture, size and input depend on CntType through
 * ParameterRules: picture switches (20-23), horizontal sliders with tracks 10-13, a knob (3), a
 * vertical slider (4) and wheels. Open resizes the widget to its pictures once, then SetMinMax
 * derives Range, the value units per pixel that painting divides by. SetValue records the drawn
 * value in mValue and repaints. User input through Increment or a drag emits ValueChanged. Screen
 * painting and render() share paintAll.
 */
#include "ui/controls/ValueControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <array>
#include <cmath>
#include <cstdio>

#include "model/controls/ParameterRules.h"
#include "ui/resources/ImageOps.h"
#include "ui/resources/PictureGlobals.h"
#include "ui/resources/Pictures.h"

namespace {

// Any other kind has no track, so Open does not take a width from a picture.
const QImage* horizontalTrack(int64_t kind) {
  switch (kind) {
    case 10: return _x_SliderH95::SliderH95();
    case 11: return _x_SliderH100::SliderH100();
    case 12: return _x_SliderH120::SliderH120();
    case 13: return _x_SliderH160::SliderH160();
    default: return nullptr;
  }
}

// Element 0 is the picture for value 0 and element 1 the picture for value 1.
const std::array<const QImage*, 2>* switchPictures(int64_t kind) {
  switch (kind) {
    case 20: return &A_____A_Pic.SwBlue;
    case 21: return &A_____A_Pic.SwRedH;
    case 22: return &A_____A_Pic.SwRedV;
    case 23: return &A_____A_Pic.SwWhite;
    default: return nullptr;
  }
}

int widthOf(const QImage* p) { return p ? p->width() : 0; }
int heightOf(const QImage* p) { return p ? p->height() : 0; }

void drawAt(QPainter& g, double x, double y, const QImage* p) {
  if (p && !p->isNull()) g.drawImage(QPointF(x, y), *p);
}

// A position quotient that becomes a pixel: truncated, and 0 when it has no value.
int pixel(double v) { return std::isfinite(v) ? static_cast<int>(v) : 0; }

// At least 1 x 1 device pixels, so a zero size still gives a usable image. The transparent fill
// lets unpainted parts show the parent through the translucent widget.
QImage offscreen(const QWidget* w, int width, int height) {
  const qreal dpr = w->devicePixelRatioF();
  QImage img(qMax(1, qRound(width * dpr)), qMax(1, qRound(height * dpr)), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(Qt::transparent);
  return img;
}

}  // namespace

// Strong focus lets a click or Tab give the control the arrow keys.
ValueControl::ValueControl(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_TranslucentBackground);
}

// mValue = -99 makes the first non-negative SetValue differ and draw. Horizontal kinds get height
// 18, with kind 2 keeping its size. SetMinMax comes last because Range depends on the size just
// set.
void ValueControl::Open() {
  if (opened_) return;
  opened_ = true;
  mValue = -99;
  Value = Min;
  if (const QImage* track = horizontalTrack(CntType)) {
    resize(track->width(), 18);
  } else if (ParameterRules::IsHorizontal(CntType) && CntType != 2) {
    resize(width(), 18);
  } else if (auto* sw = switchPictures(CntType)) {
    if ((*sw)[0]) resize((*sw)[0]->size());
  } else if (ParameterRules::IsWheel(CntType)) {
    if (const QImage* t = _x_SliderVBlue::SliderVBlue()) resize(t->size());
  }
  SetMinMax(Min, Max);
}

// Range uses the track length minus the thumb's size. Kind 31 is set to 64 every time its limits
// are set.
void ValueControl::SetMinMax(int64_t min, int64_t max) {
  Min = min;
  Max = max;
  const int64_t k = CntType;
  if (ParameterRules::IsSwitch(k)) {
    Min = 0;
    Max = 1;
  } else if (ParameterRules::IsHorizontal(k)) {
    Range = ParameterRules::RangeFor(k, Min, Max, width() - widthOf(_x_ThumbUp::ThumbUp()));
  } else if (k == 3) {
    Range = ParameterRules::RangeFor(k, Min, Max, 0);
  } else if (k == 4) {
    Range = ParameterRules::RangeFor(k, Min, Max, height() - heightOf(_x_ThumbVUp::ThumbVUp()));
  } else if (ParameterRules::IsWheel(k)) {
    Range = ParameterRules::RangeFor(k, Min, Max, height() - heightOf(_x_ThumbBlue::ThumbBlue()));
    if (k == 31) SetValue(64);
  }
}

// Value is always stored. A negative value or one already drawn stops here. Kind 0 records without
// drawing. Kinds that ParameterRules::Draws rejects record nothing, so their mValue stays -99.
void ValueControl::SetValue(int64_t value) {
  Value = value;
  if (value < 0 || value == mValue) return;
  if (CntType == 0) {
    mValue = value;
  } else if (ParameterRules::Draws(CntType)) {
    mValue = value;
    reDraw(false);
  }
}

// With Value 5, Max 5 and step 1, the sum 6 is out of range and nothing happens. ValueChanged is
// raised before the value is drawn, and only key-taking kinds draw here.
void ValueControl::Increment(int64_t step) {
  const int64_t v = Value + step;
  if (v < Min || v > Max || v == mValue) return;
  Value = v;
  emit ValueChanged();
  if (ParameterRules::TakesKeys(CntType)) SetValue(v);
}

void ValueControl::reDraw(bool) { update(); }

void ValueControl::showEvent(QShowEvent* e) {
  Open();
  QWidget::showEvent(e);
}

QImage ValueControl::render() {
  Open();
  QImage img = offscreen(this, width(), height());
  QPainter g(&img);
  paintAll(g);
  return img;
}

void ValueControl::paintEvent(QPaintEvent*) {
  Open();
  QPainter g(this);
  paintAll(g);
}

void ValueControl::paintAll(QPainter& g) {
  const int64_t k = CntType;
  if (ParameterRules::IsSwitch(k)) PaintSwitch(g);
  else if (ParameterRules::IsHorizontal(k)) PaintSlider(g);
  else if (k == 3) PaintKnob(g);
  else if (k == 4 || ParameterRules::IsWheel(k)) PaintVertic(g);
}

// The thumb's x is (Value - Min) / Range truncated: Min 0, Value 64 and Range 1.28 give 50. A zero
// Range gives a non-finite quotient, which pixel() turns into 0.
void ValueControl::PaintSlider(QPainter& g) {
  QImage pic = offscreen(this, width(), 18);
  {
    QPainter p(&pic);
    drawAt(p, 0, 0, horizontalTrack(CntType));
    drawAt(p, pixel(static_cast<double>(Value - Min) / static_cast<double>(Range)), 0, _x_ThumbUp::ThumbUp());
  }
  g.drawImage(QPoint(0, 0), pic);
}

// (Max - Value) / Range puts Max at the top. The wheel thumb sits 4 pixels in, and the plain thumb
// 3 pixels lower.
void ValueControl::PaintVertic(QPainter& g) {
  QImage pic = offscreen(this, width(), height());
  {
    QPainter p(&pic);
    const double top = static_cast<double>(Max - Value) / static_cast<double>(Range);
    if (ParameterRules::IsWheel(CntType)) {
      drawAt(p, 0, 0, _x_SliderVBlue::SliderVBlue());
      drawAt(p, 4, pixel(top), _x_ThumbBlue::ThumbBlue());
    } else {
      drawAt(p, 0, 0, _x_SliderV100::SliderV100());
      drawAt(p, 0, pixel(top + 3.0), _x_ThumbVUp::ThumbVUp());
    }
  }
  g.drawImage(QPoint(0, 0), pic);
}

void ValueControl::PaintSwitch(QPainter& g) {
  const auto* pics = switchPictures(CntType);
  if (!pics || Value < 0 || Value > 1) return;  // a state without a picture draws nothing
  drawAt(g, 0, 0, (*pics)[static_cast<size_t>(Value)]);
}

// Frame 7 selects "Knob_SM4_07". The frame is grey-masked and scaled to 27 x 27 below the top 17
// pixels.
void ValueControl::PaintKnob(QPainter& g) {
  if (!hasKnob()) return;
  char name[16];
  std::snprintf(name, sizeof name, "Knob_SM4_%02d", static_cast<int>(ParameterRules::KnobFrame(Value, Min, Max)));
  const QImage* frame = Pictures::picture(Pictures::indexOf(name));
  if (!frame || frame->isNull()) return;
  QImage pic = *frame;
  if (const QImage* mask = _x_Knob_SM4_Mask::Knob_SM4_Mask()) pic = ImageOps::ApplyGreyMask(pic, *mask);
  g.setRenderHint(QPainter::SmoothPixmapTransform);
  g.drawImage(QRect(0, 17, 27, 27), pic);
}

// True means a drag follows. For kind 4, a press above the thumb adds one and a press below
// subtracts one, matching the top-is-Max layout. Only a press on the thumb drags.
bool ValueControl::mouseDown(int x, int y) {
  const int64_t k = CntType;
  if (k == 0) {
    if (y > 17) emit ShowMenu();
    return false;
  }
  if (ParameterRules::IsSwitch(k)) {
    Increment(Value > 0 ? -1 : 1);
    return false;
  }
  if (ParameterRules::IsHorizontal(k) || k == 3 || ParameterRules::IsWheel(k)) return true;
  if (k == 4) {
    const int64_t t = ParameterRules::VerticalThumbTop(Value, Max, Range);
    if (y < t) {
      Increment(1);
      return false;
    }
    if (y > t + heightOf(_x_ThumbVUp::ThumbVUp())) {
      Increment(-1);
      return false;
    }
    return true;
  }
  (void)x;
  return false;
}

// SetValue runs before the signal, so listeners read the new Value.
void ValueControl::mouseDrag(int x, int y) {
  const auto v = ParameterRules::DragValue(CntType, Min, Max, Range, x, y);
  if (!v || *v == mValue) return;
  SetValue(*v);
  emit ValueChanged();
}

void ValueControl::mousePressEvent(QMouseEvent* e) {
  Open();
  const QPoint p = e->position().toPoint();
  dragging_ = mouseDown(p.x(), p.y());
}

void ValueControl::mouseMoveEvent(QMouseEvent* e) {
  if (!dragging_) return;
  const QPoint p = e->position().toPoint();
  mouseDrag(p.x(), p.y());
}

void ValueControl::mouseReleaseEvent(QMouseEvent*) { dragging_ = false; }

// Left/Up lower the value and Right/Down raise it. The event is ignored even when used, so the
// window still receives it.
void ValueControl::keyPressEvent(QKeyEvent* e) {
  if (ParameterRules::TakesKeys(CntType)) {
    switch (e->key()) {
      case Qt::Key_Left:
      case Qt::Key_Up: Increment(-1); break;
      case Qt::Key_Right:
      case Qt::Key_Down: Increment(1); break;
      default: break;
    }
  }
  e->ignore();  // every key goes on to the window too
}

// Wheel kinds ignore the mouse wheel. Other kinds step once per event whatever its size: a delta
// of -120 gives Increment(-1).
void ValueControl::wheelEvent(QWheelEvent* e) {
  if (!ParameterRules::IsWheel(CntType)) {
    const int dy = e->angleDelta().y();
    if (dy < 0) Increment(-1);
    else if (dy > 0) Increment(1);
  }
  e->ignore();
}
