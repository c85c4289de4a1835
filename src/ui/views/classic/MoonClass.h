#pragma once
// The Classic view's drawn front panel: the 3010 x 888 skin scaled to the
// canvas width, the 50 controls (29 knobs, 10 rotary selectors, 11 switches)
// drawn from their pictures, the LCD with the program name and category, and the
// touch surface. The user turns knobs and selectors by dragging around them,
// flips switches, steps any control with the wheel, plays the touch surface
// (which sends its controllers at once) and drags the panel by its edge.
//
// Everything is drawn into the off-screen picture BUFF (made at the screen's
// pixel ratio); the paint event only copies it. Values set from outside raise no
// event; only the user's own changes raise ValueChanged.

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "model/views/classic/FrontPanelRules.h"
#include "model/views/classic/MoonCnt.h"

class QLabel;

class MoonClass : public QWidget {
  Q_OBJECT

 public:
  explicit MoonClass(QWidget* parent = nullptr);
  ~MoonClass() override;

  // The control table: entries 17 to 66 hold the controls, every other entry is empty.
  std::array<std::unique_ptr<MoonCnt>, 100> ParC;
  // Native left and top of each control on the skin.
  std::array<int64_t, 257> ConL{}, conT{};

  float mTotalWidth = 0;
  int64_t mTotalHeight = 0;
  int64_t mLCDLeft = 0, mLCDtop = 0, mLCDwidth = 0, mLCDHeight = 0;
  float ScaleD = 0;
  int64_t Labelsize = 0;
  int64_t Custom = 0;
  int64_t TCLeft = 0, TCTop = 0, TCWidth = 0, TCHeight = 0;
  int64_t CurPar = 0, CurX = 0, CurY = 0;
  bool CDrag = false, TCON = false, CMC = false;
  int64_t SendX = 0, SendY = 0, sendA = 0, sendG = 0;
  int64_t msX = 0, msY = 0;
  bool BlockMe = false;
  bool BlockLCD = false;
  std::array<std::string, 2> CName;

  // The scaled pictures.
  std::array<QImage, 60> KnobBIG;
  std::array<QImage, 63> KnobSm;
  std::array<QImage, 6> RotBIG;
  std::array<QImage, 2> SwitchBlue, SwitchRedKBD, SwitchRedLoHi, SwitchRedOFFON, SwitchRedONOFF, SwitchRedPASS;
  QImage BUFF;  // the whole panel, at the pixel ratio
  QImage LCD;   // the bare LCD background

  // The host's read-out under the touch surface and its top bar; either may be null.
  QLabel* TCText = nullptr;
  QWidget* MoonBarC = nullptr;
  // The read-out's last text as written (lines separated by the editor's line break).
  std::string TCTextValue;

  // Value interface.
  void SetValue(int64_t index, int64_t value, bool refresh);
  void SetValueKB(int64_t index, int64_t value, bool refresh);
  void SetValueCN(int64_t index, int64_t value, bool refresh);
  void Increment(int64_t index, int64_t step);
  void ChangeValue(int64_t index);
  void reDraw(bool eraseBackground);
  void reDrawRect(int64_t x, int64_t y, int64_t width, int64_t height, bool eraseBackground);

  // Scaling and whole-panel painting.
  void Resize(int64_t width);
  void ScaleDown();
  void Paint_SKIN();
  void SetLCD(const std::string& line1, const std::string& line2, bool refresh);

  // Painting of one control into BUFF.
  void PaintKnob(int64_t index, bool refresh);
  void PaintSwitch(int64_t index, bool refresh);
  void PaintLabel(int64_t index, bool refresh);

  // The index of the control under the point, or -1.
  float FindContIndex(int64_t x, int64_t y) const;

  // Touch-surface output for the pointer relative to the surface's corner.
  void TCMove(int64_t x, int64_t y);

  // The handlers of the canvas's mouse events, in canvas pixels.
  bool Event_MouseDown(int64_t x, int64_t y, bool contextual);
  void Event_MouseDrag(int64_t x, int64_t y);
  void Event_MouseUp(int64_t x, int64_t y);
  bool Event_MouseWheel(int64_t x, int64_t y, int64_t deltaX, int64_t deltaY);
  void Event_MouseMove(int64_t x, int64_t y);

  // The width the pictures were last built for (0 before the first rescale).
  int64_t builtWidth() const { return builtWidth_; }

 signals:
  void ValueChanged(int index);
  void ShowMenu(int index);
  void ShowCnt(int index, int x, int y);
  void HideCnt();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void Initialize();
  void LoadScale();
  void ParCLTWH();
  void buildPictures();
  void paintControls();
  void drawPicture(const QImage& pic, int64_t left, int64_t top);
  // Stores value in the control's record; the record when it is a knob whose
  // value is new (to be painted), else nullptr.
  MoonCnt* storeKnobValue(int64_t index, int64_t value);
  // Draws a knob's face for its KnobIndex; shows it at once when refresh.
  void drawKnobFace(const MoonCnt& c, bool refresh);
  void setReadout(const std::string& text);
  static bool isContextual(const QMouseEvent* event);

  QImage skin_;  // the skin at the current width, at the pixel ratio
  qreal builtRatio_ = 0;
  int64_t builtWidth_ = 0;
  bool pressKept_ = false;
};
