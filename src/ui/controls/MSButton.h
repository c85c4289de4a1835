#pragma once
// The push button of the MIDI set-up window: a face of two button pictures
// (style 16 or 18), a centred caption, 30 darker while held, and Changed on a
// release inside. It draws its face anew at every paint.

#include <QString>
#include <QWidget>

class QPainter;

class MSButton : public QWidget {
  Q_OBJECT

 public:
  explicit MSButton(QWidget* parent = nullptr);

  int CommandFlag = 0;  // kept for the host
  int Style = 0;        // 16 or 18; anything else draws nothing
  int FontSize = 12;    // the caption baseline below topOffset
  QString Caption;
  bool Down = false;
  unsigned ForeColor = 0x000000;
  int topOffset = 2;

  void SetCaption(const QString& caption);
  void PaintMe(QPainter& g);
  void Clicked() { emit Changed(); }
  void reDraw(bool erase);
  void Open();

 signals:
  void OpenMe();
  void Changed();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool m_opened = false;
};
