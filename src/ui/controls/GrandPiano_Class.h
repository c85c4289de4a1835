#pragma once
// The drawn piano keyboard played with the mouse: 44 keys from F (key 0) to
// the top C (key 43), octaves of 124 pixels from F to E. It knows nothing of
// MIDI: it raises Key_ON and Key_OFF with key numbers to its host, and shows a
// one-line status text below the keys.

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>

class GrandPiano_Class : public QWidget {
  Q_OBJECT

 public:
  explicit GrandPiano_Class(QWidget* parent, QColor backcolor = QColor(0x29, 0x29, 0x29), bool dragMe = true);

  bool DragMe = true;
  QColor Backcolor;
  int xqx = -1;
  int KEYON = -1;
  std::array<bool, 128> KON{};
  int CurX = 0;
  int CurK = 0;

  // The key under (x, y) or -1; sets CurX and CurK for the key found.
  int PianoZone(int x, int y);
  // Draws the key last located by PianoZone pressed.
  void PaintKey(int key);
  void SetParamerStat(const QString& text);
  QString ParamerStat() const { return m_stat; }
  void reDraw() { update(); }
  void reDrawRect(int x, int y, int w, int h) { update(QRect(x, y, w, h)); }

  // The off-screen picture the control shows (at the device pixel ratio).
  const QImage& buffer() const { return BUFF; }

 signals:
  void Key_OFF(int key);
  void Key_ON(int key);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  void Event_Open();
  bool inActiveArea(int x, int y) const;
  void turnOn(int key);
  void drawOnBuffer(const QImage* pic, int x, int y);
  QImage BUFF;
  int m_picW = 460, m_picH = 86;
  QString m_stat;
  bool m_claimed = false;
};
