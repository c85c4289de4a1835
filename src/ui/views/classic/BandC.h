#pragma once
// "Display Controls": the Classic view's zoom of the drawn front panel (fit to
// the window, a fixed ratio of the skin's native width, or a custom ratio on
// the slider), the knobs' value labels, full screen and the window's menu bar.
// A zoom choice acts at once; Apply and OK apply it again; Cancel gives the
// panel back the width it had when the dialog opened. The dialog works on the
// view's window and canvas and tells the view by canvasWidthChanged when it has
// given the canvas a new width.

#include <QWidget>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QMainWindow;
class QSlider;
class MoonClass;

class BandC : public QWidget {
  Q_OBJECT

 public:
  // Shows the one dialog of the view's window and its canvas, creating it when needed.
  static BandC* ShowFor(QMainWindow* window, MoonClass* canvas);
  // The open dialog, or null.
  static BandC* exists();

  QCheckBox* PaintLabels = nullptr;
  QLabel* StaticText7 = nullptr;
  QCheckBox* FullScreenC = nullptr;
  QLabel* StaticText8 = nullptr;
  QCheckBox* MenuB = nullptr;
  QLabel* StaticText9 = nullptr;
  QLabel* StaticText5 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QSlider* Slider1 = nullptr;
  QPushButton* PushButton3 = nullptr;  // Apply
  QPushButton* PushButton1 = nullptr;  // Cancel
  QPushButton* PushButton2 = nullptr;  // OK

  float SC = 0;   // the width the dialog gives the canvas
  float SCm = 0;  // the canvas width at opening
  int64_t CustomAtOpening = 0;  // and the zoom that gave it

  void Updatemoonc();
  void PushButton1_Action();
  void PushButton2_Action();
  void PushButton3_Action();
  void ComboBox1_Change();
  void Slider1_ValueChanged(int value);
  void PaintLabels_Action();
  void FullScreenC_Action();
  void MenuB_Action();
  // The boxes from the window's current state.
  void Event_Activate();

 signals:
  // The canvas has a new width (the view lays itself out again).
  void canvasWidthChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  BandC(QMainWindow* window, MoonClass* canvas);
  QMainWindow* window_;
  MoonClass* canvas_;
  bool settingBoxes_ = false;
};
