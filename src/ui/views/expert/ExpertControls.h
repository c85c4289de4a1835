#pragma once
// The small controls of the Expert window: the members of its control sets
// (name labels, section headers, the value-list opener, the parameter
// controls), each carrying its index, and the plain canvases and the pedal
// rectangle. None sends MIDI: each reports presses to the window.

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <cstdint>

#include "ui/controls/Parameter.h"

// A label that reports presses and releases with its index (CurPName, Parg,
// and the category label with index -1).
class ExpertLabel : public QLabel {
  Q_OBJECT
 public:
  ExpertLabel(int64_t index, QWidget* parent);
  const int64_t Index;

 signals:
  void MouseDown(int64_t index, QPoint local, QPoint global);
  void MouseUp(int64_t index, QPoint local);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// A canvas showing a backdrop picture (or nothing), reporting presses: the
// automatic-panel lamp, the close box and the value-list opener (index 98).
class ExpertCanvas : public QWidget {
  Q_OBJECT
 public:
  ExpertCanvas(int64_t index, QWidget* parent);
  const int64_t Index;
  void setBackdrop(const QImage* picture);
  const QImage* backdrop() const { return m_backdrop; }

 signals:
  void MouseDown(int64_t index);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  const QImage* m_backdrop = nullptr;
};

// The foot-pedal rectangle: a filled rectangle with a bevelled border.
class ExpertPedal : public QWidget {
  Q_OBJECT
 public:
  explicit ExpertPedal(QWidget* parent);
  void setFill(QColor fill);
  QColor fill() const { return m_fill; }

 signals:
  void MouseDown();
  void MouseUp();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QColor m_fill{0x66, 0x66, 0x66};
  bool m_down = false;
};

// A parameter control of the window, indexed by the parameter it edits.
class MMAIN_ParC : public Parameter {
  Q_OBJECT
 public:
  MMAIN_ParC(int64_t index, QWidget* parent) : Parameter(parent), Index(index) {}
  const int64_t Index;
};
