#pragma once
// The editable envelope graph of the Classic view's advanced panel: one ADSR
// envelope drawn as a filled curve over its background picture, with three
// handles to drag. Every changed value leaves as paramChange(index, value)
// (ParamWiring connects it to the instrument); the graph shows its own edits
// only when ChangeParam calls back through DrawEnvSnd.

#include <QImage>
#include <QWidget>

#include "model/controls/EnvModel.h"

class EnvClass : public QWidget, public EnvModel {
  Q_OBJECT

 public:
  explicit EnvClass(QWidget* parent = nullptr, int typeX = 0);

  QImage SLF;  // the off-screen picture, 285 × 85

  // Takes one envelope parameter from the table, renders and repaints.
  void DrawEnvSnd(int param);
  // Renders the picture style into SLF.
  void PaintMeP();
  void reDraw(bool erase);
  // Setup before the first paint: Initialize, then one render.
  void Open();

  // Routes ChangeParam's envelope redraws (37-40, 41-44) to the two graphs of
  // one panel while they live.
  static void InstallRedrawHooks(EnvClass* envF, EnvClass* envV);

 signals:
  void paramChange(int index, int value);

 protected:
  void SendParam(int param, int value) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool m_opened = false;
  bool m_tracking = false;  // this press grabbed a handle
};
