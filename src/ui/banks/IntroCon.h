#pragma once
// The start-up splash: a transparent panel that covers its host and shows the
// splash picture (cut to shape by its mask, with the version and three credit
// lines) centred on it. Six ticks of 400 ms after ShowIntro it brings the bank
// window to the front and hides itself 150 ms later.

#include <QImage>
#include <QWidget>

class QLabel;
class QTimer;

class IntroCon : public QWidget {
  Q_OBJECT

 public:
  explicit IntroCon(QWidget* parent);

  int g3 = 0;          // ticks of TimerStart since creation
  QImage Pic;          // the composed splash
  int Picleft = 0;     // the picture's place within the panel
  int Pictop = 0;
  bool AboutOn = false;  // a second click takes the panel out of sight
  int DblC = 0;          // clicks since creation or the last HideMe

  QLabel* SplImg = nullptr;
  QTimer* TimerClose = nullptr;
  QTimer* TimerStart = nullptr;

  // Composes the splash and shows it over width x height at the host's top
  // left. Without the splash pictures it returns before placing anything.
  void ShowIntro(int width, int height);
  // Takes the panel out of sight: hidden, parked at (-100, -1000), 10 x 10.
  void HideMe();
  // Composes Pic; false when a picture is missing.
  bool InitSplash();

  // "Version. " and the application's version.
  static QString VersionLine();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void TimerClose_Action();
  void TimerStart_Action();
};
