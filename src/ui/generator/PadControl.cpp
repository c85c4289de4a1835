/*
 * Builds the pad from four axis buttons, a presets button and a PadCanvas, all working from a
 * PadPresetClass store made at construction. Selecting a preset copies its name and its four
 * generator rows onto the buttons. A click on a button picks from a popup at the cursor, and the
 * wheel steps the row or the preset index held in the button's tag. A drag on the canvas clamps
 * the point, turns the X and Y positions into values scaled to each axis parameter's range, and
 * writes the changed ones into Module_New_Module::ParV before repainting the crosshair. SavePad
 * and LoadPad move a preset out and in as a string record.
 */
#include "ui/generator/PadControl.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "model/core/Module_New_Module.h"
#include "model/generator/GenConstModule.h"
#include "model/generator/New_Generat_Module.h"
#include "ui/controls/ControlFonts.h"
#include "ui/generator/GenControls.h"
#include "ui/resources/Pictures.h"

namespace {

enum Axis { kXA, kXB, kYA, kYB };

// Where a pad value enters the parameter model: stored and sent at once.
void storeParameter(int64_t index, int64_t value) {
  // An index out of range or an empty slot stores nothing.
  if (index < 0 || index >= static_cast<int64_t>(Module_New_Module::ParV.size())) return;
  if (auto& entry = Module_New_Module::ParV[static_cast<size_t>(index)]) entry->setValue(value, true);
}

int64_t parameterMax(int64_t index) {
  // A missing parameter reports a maximum of 0, and that 0 is what Scale then receives.
  if (index < 0 || index >= static_cast<int64_t>(Module_New_Module::ParV.size())) return 0;
  const auto& entry = Module_New_Module::ParV[static_cast<size_t>(index)];
  return entry ? entry->Max : 0;
}

// The pad's canvas: paints through the control and hands it the mouse.
class PadCanvas : public QWidget {
 public:
  explicit PadCanvas(PadControl* owner) : QWidget(owner), m_owner(owner) {
    // The canvas needs no background fill because PadPaint covers the whole 170×170 area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    m_owner->PadPaint(p);
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Only the left button reaches the pad, in canvas-local coordinates.
    if (e->button() == Qt::LeftButton) m_owner->P_A_D_MouseDown(e->position().toPoint().x(), e->position().toPoint().y());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (e->buttons() & Qt::LeftButton) m_owner->P_A_D_MouseDrag(e->position().toPoint().x(), e->position().toPoint().y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) m_owner->P_A_D_MouseUp(e->position().toPoint().x(), e->position().toPoint().y());
  }

 private:
  PadControl* m_owner;
};

}  // namespace

PadControl::PadControl(QWidget* parent) : QWidget(parent) {
  resize(184, 372);
  setAttribute(Qt::WA_TranslucentBackground);
  setFocusPolicy(Qt::NoFocus);

  auto button = [this](const char* name, int x, int y, int w) {
    GenButton* b = GenControls::makeButton(this);
    b->setObjectName(name);
    b->setGeometry(x, y, w, 18);
    b->SetMe("", 9999, 203);  // style 203: 17 pixels high
    return b;
  };
  m_xa = button("Pad_X_assign_A", 34, 234, 140);
  m_yb = button("Pad_Y_assign_B", 34, 312, 140);
  m_xb = button("Pad_X_assign_B", 34, 258, 140);
  m_ya = button("Pad_Y_assign_A", 34, 288, 140);
  m_presets = button("Presets", 10, 201, 164);
  m_pad = new PadCanvas(this);
  m_pad->setObjectName("P_A_D");
  m_pad->setGeometry(10, 8, 100, 100);
  // On each 100 ms timeout the last clamped drag point XXX, YYY is applied again.
  m_timer.setInterval(100);

  for (int axis : {kXA, kXB, kYA, kYB}) {
    GenButton* b = axisButton(axis);
    connect(b, &GenButton::Changed, this, [this, axis] { axisClicked(axis); });
    // The filter lets eventFilter take wheel events before the button gets them.
    b->installEventFilter(this);
  }
  connect(m_presets, &GenButton::Changed, this, [this] {
    const QPoint at = QCursor::pos();
    // The preset popup opens at the cursor's global position, and its result still passes
    // Set_Preset's range check.
    Set_Preset(PadPC->Select_Preset(at.x(), at.y()));
  });
  m_presets->installEventFilter(this);
  connect(&m_timer, &QTimer::timeout, this, [this] { Pad_Drag(XXX, YYY); });

  // Opening: the preset store, the canvas's place, preset 0.
  if (!PadPC) PadPC = std::make_unique<PadPresetClass>();
  // This centres the canvas across the 184-pixel width at x = (184 − 170) / 2 = 7 and replaces the
  // geometry set earlier.
  m_pad->setGeometry(static_cast<int>((width() - 170) / 2.0), 4, 170, 170);
  Set_Preset(0);
}

PadControl::~PadControl() = default;

GenButton* PadControl::axisButton(int axis) const {
  switch (axis) {
    case kXA: return m_xa;
    case kXB: return m_xb;
    case kYA: return m_ya;
    // kYB and any other value map to the Y-B button.
    default: return m_yb;
  }
}

void PadControl::Set_Preset(int64_t index) {
  if (index < 0 || index > PadPC->Size()) return;
  // The tag holds the preset index that presetsWheel steps from.
  m_presets->tag = index;
  PadPC->set_CurPad(index);
  SetMousePad(PadPC->get_Pad_Name(), PadPC->get_Pad_XA(), PadPC->get_Pad_XB(), PadPC->get_Pad_YA(),
              PadPC->get_Pad_YB());
}

void PadControl::SetMousePad(const std::string& name, int64_t xa, int64_t xb, int64_t ya, int64_t yb) {
  m_presets->SetCaption(QString::fromStdString(name));
  Set_PadX_A(xa);
  Set_PadX_B(xb);
  Set_PadY_A(ya);
  Set_PadY_B(yb);
}

void PadControl::LoadPad(const std::string& record) {
  // The record is added to the store as a new preset, and index PST_Factory_Size + 1 is then
  // selected.
  if (record.size() < PadPresetClass::kRecordSize) return;
  PadPC->Pad_Add(record);
  Set_Preset(PadPC->PST_Factory_Size + 1);
}

std::string PadControl::SavePad() const { return PadPC->Pad_Collect(); }

void PadControl::setAxis(int axis, int64_t row) {
  switch (axis) {
    case kXA: PadPC->set_Pad_XA(row); break;
    case kXB: PadPC->set_Pad_XB(row); break;
    case kYA: PadPC->set_Pad_YA(row); break;
    default: PadPC->set_Pad_YB(row); break;
  }
  GenButton* b = axisButton(axis);
  // The tag holds the axis row that axisWheel steps from.
  b->tag = row;
  b->SetCaption(QString::fromStdString(Get_ParDescription(row)));
}

void PadControl::Set_PadX_A(int64_t row) { setAxis(kXA, row); }
void PadControl::Set_PadX_B(int64_t row) { setAxis(kXB, row); }
void PadControl::Set_PadY_A(int64_t row) { setAxis(kYA, row); }
void PadControl::Set_PadY_B(int64_t row) { setAxis(kYB, row); }

std::string PadControl::Get_ParDescription(int64_t row) const {
  const GeneratParClass& g = *PadPC->GPC;
  // Rows out of range, -1 included, read "NONE".
  if (row < 0 || row > g.GenPar_Count) return "NONE";
  const auto r = static_cast<size_t>(row);
  const int64_t group = g.GenPar_Group[r];
  // The name rows' group (100) has no short name.
  const std::string shortName =
      group >= 0 && group < static_cast<int64_t>(GenConstModule::GrpNameS.size())
          ? GenConstModule::GrpNameS[static_cast<size_t>(group)]
          : std::string();
  // A group without a short name gives a caption such as ": " followed by the description.
  return shortName + ": " + g.GenPar_Desc[r];
}

int64_t PadControl::Get_PadPop() {
  const QPoint at = QCursor::pos();
  // The row popup opens at the cursor's global position.
  return PadPC->GPC->Pad_Pop(at.x(), at.y());
}

int64_t PadControl::Get_GenPar_Inx(int64_t row) const {
  // A negative row passes through unchanged, and a row beyond the count gives -1.
  if (row < 0) return row;
  if (row > PadPC->GPC->GenPar_Count) return -1;
  return PadPC->GPC->GenPar_Inx[static_cast<size_t>(row)];
}

bool PadControl::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    const int dy = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (watched == m_presets) {
      presetsWheel(dy);
    } else {
      for (int axis : {kXA, kXB, kYA, kYB})
        if (watched == axisButton(axis)) axisWheel(axis, dy);
    }
    // Every wheel event on a filtered button is consumed here, so none reaches the button or its
    // parents.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void PadControl::axisClicked(int axis) {
  const int64_t r = Get_PadPop();
  // A popup result above 999 leaves the axis unchanged.
  if (r > 999) return;
  setAxis(axis, r);
}

void PadControl::axisWheel(int axis, int dy) {
  if (dy == 0) return;  // a sideways wheel changes nothing
  const int64_t n = axisButton(axis)->tag + (dy > 0 ? 1 : -1);
  // Wheel up adds 1 and wheel down subtracts 1; a tag of 5 stepped up gives 6, which goes through
  // AssertSize with bounds -1 and GenUsablePar_Count.
  setAxis(axis, New_Generat_Module::AssertSize(n, -1, PadPC->GPC->GenUsablePar_Count));
}

void PadControl::presetsWheel(int dy) {
  if (dy == 0) return;
  const int64_t n = m_presets->tag + (dy > 0 ? 1 : -1);
  // The preset index is stepped the same way, with AssertSize bounds of -1 and the store's size.
  Set_Preset(New_Generat_Module::AssertSize(n, -1, PadPC->Size()));
}

void PadControl::Pad_Drag(int64_t x, int64_t y) {
  Pad_X = x;
  Pad_Y = y;
  const int64_t pXA = PadPC->Par_Pad_XA(), pXB = PadPC->Par_Pad_XB();
  const int64_t pYA = PadPC->Par_Pad_YA(), pYB = PadPC->Par_Pad_YB();
  const float sXA = PadMath::Scale(pXA, parameterMax(pXA));
  const float sYA = PadMath::Scale(pYA, parameterMax(pYA));
  const float sXB = PadMath::Scale(pXB, parameterMax(pXB));
  const float sYB = PadMath::Scale(pYB, parameterMax(pYB));
  // Canvas y grows downward, so it is flipped: y = 0 at the top gives up = kPadSize and the
  // largest Y values.
  const int64_t up = PadMath::kPadSize - y;
  const int64_t vXA = PadMath::Value(x, sXA), vXB = PadMath::Value(x, sXB);
  const int64_t vYA = PadMath::Value(up, sYA), vYB = PadMath::Value(up, sYB);
  Pad_ValueX = vXA;
  Pad_ValueY = vYA;
  // A change is detected only from the A-axis values. The matching B parameter is written whenever
  // its A value changes.
  const bool xChanged = Pad_ValueX != m_Pad_ValueX;
  const bool yChanged = Pad_ValueY != m_Pad_ValueY;
  if (xChanged) {
    // An axis set to a negative row writes nothing.
    if (pXA >= 0) storeParameter(pXA, vXA);
    if (pXB >= 0) storeParameter(pXB, vXB);
  }
  if (yChanged) {
    if (pYA >= 0) storeParameter(pYA, vYA);
    if (pYB >= 0) storeParameter(pYB, vYB);
  }
  // Keeping the last values means that timer repeats at the same point write nothing.
  m_Pad_ValueX = Pad_ValueX;
  m_Pad_ValueY = Pad_ValueY;
  // The crosshair moves with Pad_X and Pad_Y, but it is repainted only when a value changed.
  if (xChanged || yChanged) m_pad->update();
}

// A press only arms dragging; no value is written until the mouse moves.
void PadControl::P_A_D_MouseDown(int, int) { Pad_ON = true; }

void PadControl::P_A_D_MouseDrag(int x, int y) {
  if (!Pad_ON) return;
  // Clamping pins a drag that leaves the canvas at its nearest edge.
  XXX = std::clamp<int64_t>(x, 0, PadMath::kPadSize);
  YYY = std::clamp<int64_t>(y, 0, PadMath::kPadSize);
  Pad_Drag(XXX, YYY);
}

// A release is only passed on to the hosts.
void PadControl::P_A_D_MouseUp(int x, int y) { emit Event_Pad_Mouse_Up(x, y); }

void PadControl::PadPaint(QPainter& g) {
  // The top-left 170×170 part of the morph picture is the backdrop, with black when there is none.
  if (const QImage* back = _x_morphpic::morphpic()) {
    g.drawImage(QPoint(0, 0), *back, QRect(0, 0, 170, 170));
  } else {
    g.fillRect(QRect(0, 0, 170, 170), Qt::black);
  }
  g.setPen(QColor(0xEEBB51));
  // The crosshair is drawn at the last drag point.
  g.drawLine(QPointF(Pad_X, 0), QPointF(Pad_X, 170));
  g.drawLine(QPointF(0, Pad_Y), QPointF(170, Pad_Y));
}

void PadControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QColor(0xF4F4F4));
  p.setFont(GenControls::font(11));
  // The caption sits 6 pixels above the presets button.
  ControlFonts::DrawLine(p, QPointF(4, m_presets->y() - 6), QStringLiteral("Presets:"), width() - 8);
  // The axis captions run up to their buttons.
  const std::pair<const char*, QWidget*> axes[] = {{"A-X:", m_xa}, {"B-X:", m_xb}, {"A-Y:", m_ya}, {"B-Y:", m_yb}};
  for (const auto& [text, button] : axes)
    ControlFonts::DrawLine(p, QPointF(4, button->y() + 12), QString::fromLatin1(text), button->x() - 4 - 2);
  p.setPen(QColor(0x606060));
  const QRect pad = m_pad->geometry();
  // Two grey frames surround the canvas, one 4 pixels and one 2 pixels out on the top-left.
  p.drawRect(pad.left() - 4, pad.top() - 4, 177, 177);
  p.drawRect(pad.left() - 2, pad.top() - 2, 173, 173);
}
