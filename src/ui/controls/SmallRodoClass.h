#pragma once
// The miniature front panel of the bank window and the small panel window:
// the edit buffer's knobs, rotaries, switches and name drawn on the blank
// panel, kept in an off-screen buffer. A press flips a switch or steps a
// rotary; a press on a knob and a drag turns it, with the parameter's caption
// and value in the display window until the release. Every change is raised
// once as paramChange(index, value); the panel shows it when the instrument's
// redraw calls DisplayControl back.

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "ui/controls/MiniPanelDraw.h"

class SmallRodoClass : public QWidget, public MiniPanelDraw {
  Q_OBJECT
 public:
  int64_t CenterX = 0;
  int64_t CenterY = 0;
  int64_t knob_Index = 0;
  int64_t RotDir = 0;
  QImage valLabPic, valLab2Pic, LabLabPic;
  int64_t CurX = 0;
  int64_t CurY = 0;
  QImage BUFF;

  explicit SmallRodoClass(QWidget* parent = nullptr);

  void Open();
  void ShowRodo(bool refresh);
  void DisplayControl(int64_t param, bool refresh);
  void PaintBUFF(bool flag = false);
  void reDraw(bool erase = false);
  void reDrawRect(int x, int y, int width, int height, bool erase = false);

  // The display window's three text lines (first, second, third).
  void LabLab(bool show, const QString& text, bool refresh);
  void ValLab(bool show, const QString& text, bool refresh);
  void ValLab2(bool show, const QString& text, bool refresh);

  // This panel as the bank window's panel: the instrument's redraws of a
  // parameter and of the whole panel come here while it exists.
  void InstallAsBankPanel();
  // This panel as the small panel window's panel.
  void InstallAsSmallPanel();

 signals:
  void paramChange(int index, int value);

 protected:
  QImage* panelTarget() override { return &BUFF; }
  int64_t panelValue(int64_t p) const override;
  void panelRefresh(const QRect& r) override { reDrawRect(r.x(), r.y(), r.width(), r.height(), false); }

  void showEvent(QShowEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool mouseDown(int x, int y);
  void mouseDrag(int x, int y);
  void mouseUp();
  void textLine(QImage& saved, int top, int baseline, QRgb colour, bool show, const QString& text, bool refresh);

  bool opened_ = false;
  bool dragging_ = false;
};
