#pragma once
// An LED check box over the textured background picture: a press flips it
// and raises Clicked; SetValue and SetCaption store and repaint quietly.

#include <QString>
#include <QWidget>

class QPainter;

class LedCheckClass : public QWidget {
  Q_OBJECT

 public:
  explicit LedCheckClass(QWidget* parent = nullptr);

  bool Value = false;
  int GroupType = 0;  // kept for the host
  QString Caption;
  unsigned fcolor = 0xFFFFFF;
  int tSize = 11;

  virtual void SetValue(bool value);
  void SetCaption(const QString& text);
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
