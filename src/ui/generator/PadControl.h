#pragma once
// The X-Y pad: dragging over a 170 × 170 canvas sweeps up to four parameters
// of the edit buffer at once, X-A and X-B with the horizontal position, Y-A
// and Y-B with the vertical one. Axis buttons pick each axis's generator row
// from the grouped menu or with the wheel; the presets button picks a named
// set of axes from the pad's own preset store.

#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

#include "model/generator/PadPresetClass.h"
#include "ui/generator/GenControls.h"

class PadControl : public QWidget {
  Q_OBJECT
 public:
  explicit PadControl(QWidget* parent = nullptr);
  ~PadControl() override;

  // --- state
  int64_t Pad_X = 0, Pad_Y = 0;
  bool Pad_ON = false;
  int64_t Pad_ValueX = 0, Pad_ValueY = 0;
  int64_t m_Pad_ValueX = 0, m_Pad_ValueY = 0;
  int64_t XXX = 0, YYY = 0;
  std::unique_ptr<PadPresetClass> PadPC;

  // --- child controls
  GenButton* Pad_X_assign_A() const { return m_xa; }
  GenButton* Pad_Y_assign_B() const { return m_yb; }
  GenButton* Pad_X_assign_B() const { return m_xb; }
  GenButton* Pad_Y_assign_A() const { return m_ya; }
  GenButton* Presets() const { return m_presets; }
  QWidget* P_A_D() const { return m_pad; }
  QTimer* TimePar() { return &m_timer; }

  // --- what hosts call
  // Selects preset index; negative or beyond the store: nothing.
  void Set_Preset(int64_t index);
  void SetMousePad(const std::string& name, int64_t xa, int64_t xb, int64_t ya, int64_t yb);
  // Appends the record's preset and selects the first after the factory
  // presets; a record under 100 bytes: nothing.
  void LoadPad(const std::string& record);
  // The current preset as a new pad record.
  std::string SavePad() const;
  void PadPaint(QPainter& g);

  // --- axes
  void Set_PadX_A(int64_t row);
  void Set_PadX_B(int64_t row);
  void Set_PadY_A(int64_t row);
  void Set_PadY_B(int64_t row);
  // One drag step at canvas pixels x, y (0-170).
  void Pad_Drag(int64_t x, int64_t y);
  std::string Get_ParDescription(int64_t row) const;
  int64_t Get_PadPop();
  int64_t Get_GenPar_Inx(int64_t row) const;

  // --- canvas mouse (canvas coordinates)
  void P_A_D_MouseDown(int x, int y);
  void P_A_D_MouseDrag(int x, int y);
  void P_A_D_MouseUp(int x, int y);

 signals:
  void Event_Pad_Mouse_Up(int x, int y);

 protected:
  void paintEvent(QPaintEvent*) override;
  // The wheel over the axis and preset buttons steps them.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void axisClicked(int axis);
  void axisWheel(int axis, int dy);
  void presetsWheel(int dy);
  void setAxis(int axis, int64_t row);
  GenButton* axisButton(int axis) const;

  GenButton* m_xa = nullptr;
  GenButton* m_yb = nullptr;
  GenButton* m_xb = nullptr;
  GenButton* m_ya = nullptr;
  GenButton* m_presets = nullptr;
  QWidget* m_pad = nullptr;
  QTimer m_timer;
};
