#pragma once
// A label of the category column: the name (CatN) or the count (CatNu) of
// category Index. It reports mouse presses and the mouse entering and leaving.

#include <QLabel>

class CatLabel : public QLabel {
  Q_OBJECT

 public:
  CatLabel(int index, QWidget* parent) : QLabel(parent), Index(index) {}
  const int Index;

 signals:
  void MouseDown(CatLabel* label, int x, int y);
  void MouseEnter(CatLabel* label);
  void MouseExit(CatLabel* label);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
};
