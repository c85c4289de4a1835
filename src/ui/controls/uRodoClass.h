#pragma once
// The program thumbnail of the "Bank Select" window: one stored program of the
// bank array drawn as a read-only miniature panel under a one-line title,
// scaled to the control's height; the current program's thumbnail is framed.
// Everything is composed once by GetURodo; a paint copies that picture.

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "ui/controls/MiniPanelDraw.h"

class uRodoClass : public QWidget, public MiniPanelDraw {
  Q_OBJECT
 public:
  QImage uMP;                  // the panel at its own size
  std::array<float, 257> uPAR{};
  QString U_name1;
  QString U_name2;
  int64_t G_Bank = 0;
  int64_t G_Prog = 0;
  QImage uMv;                  // the composed thumbnail; null until the first GetURodo
  bool Sel = false;

  explicit uRodoClass(QWidget* parent = nullptr) : QWidget(parent) {}

  void GetURodo(int64_t bank, int64_t program);
  void PaintMe() { update(); }
  void ShowRodo();

  // The thumbnail as the next paint draws it (tests, gallery).
  QImage render();
  using QWidget::render;

 protected:
  QImage* panelTarget() override { return &uMP; }
  int64_t panelValue(int64_t p) const override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void paintOn(QPainter& g);
};
