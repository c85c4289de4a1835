#pragma once
// The about box: the project picture cut to the outline of its mask, with the
// version and three credit lines over it. Frameless and modal; it closes
// itself a tenth of a second after a click into it or after it loses the
// activation.

#include <QDialog>
#include <QImage>

class QLabel;
class QTimer;

class About : public QDialog {
  Q_OBJECT

 public:
  static About* current();
  // Creates the box and shows it modally: returns when it has closed.
  static void ShowModal();
  // The same, without waiting (tests).
  static About* ShowWindow();

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Labver = nullptr;
  QTimer* Timer1 = nullptr;
  QImage Pic;  // the picture, transparent outside its mask

  ~About() override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  About();
  void InitSplash();
};
