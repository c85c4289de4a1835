#pragma once
// The MIDI channel field of the MIDI set-up window: "Channel 1" to "Channel 16"
// on black, and a pop-up menu of the 16 channels. Channels are 0-15 in its
// interface.

#include <QString>
#include <QWidget>

class QPainter;

class MChannelClass : public QWidget {
  Q_OBJECT

 public:
  explicit MChannelClass(QWidget* parent = nullptr);

  QString Cap;  // empty until the first SetChannel

  void SetChannel(int channel);
  void PopChan();
  void DrawArrDown(QPainter& g, int x, int y);
  void reDraw(bool erase);
  void Paintme(QPainter& g);
  void Open();

 signals:
  void OpenMe();
  void Changed(int channel);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool m_opened = false;
};
