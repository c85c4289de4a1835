#pragma once
// The "V-Piano" window: the on-screen keyboard, a modulation wheel, a pitch
// wheel and pop-ups for the channel and the velocity. Everything it plays goes
// out on the global MIDI channel. One instance, made on first use and alive
// until closed.

#include <QWidget>

class QLabel;
class GrandPiano_Class;
class Parameter;

class VPiano : public QWidget {
  Q_OBJECT

 public:
  static VPiano* instance();
  static VPiano* existing();
  static void release();  // destroys the instance at once (tests, end of run)
  // Opens the window, or brings the open one forward.
  static void Show();

  static constexpr int kWidth = 596, kHeight = 121;

  GrandPiano_Class* GrandPiano = nullptr;
  Parameter* ModC11 = nullptr;
  Parameter* WheelC11 = nullptr;
  QLabel* midibox = nullptr;
  QLabel* LabVol = nullptr;

  void Event_Activate();

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void paintEvent(QPaintEvent*) override;
  void closeEvent(QCloseEvent*) override;

 private:
  VPiano();
  ~VPiano() override;
  void GrandPiano_Key_ON(int key);
  void GrandPiano_Key_OFF(int key);
  void midibox_MouseDown();
  void LabVol_MouseDown();
};
