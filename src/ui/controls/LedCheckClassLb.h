#pragma once
// An LED check box that fills itself dark grey in the light appearance and
// lets the host's surface show through in the dark one. Hosts write Caption
// directly (there is no SetCaption); a press flips it and raises Clicked.

#include <QString>
#include <QWidget>

class QPainter;

class LedCheckClassLb : public QWidget {
  Q_OBJECT

 public:
  explicit LedCheckClassLb(QWidget* parent = nullptr);

  bool Value = false;
  int GroupType = 0;  // kept for the host
  QString Caption;
  unsigned fcolor = 0xFFFFFF;
  int tSize = 11;

  virtual void SetValue(bool value);

  void PaintMe(QPainter& g);
  void reDraw(bool erase);
  void Open();

 signals:
  void Clicked();
  void OpenMe();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool m_opened = false;
};
