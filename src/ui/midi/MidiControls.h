#pragma once
// The drawn controls the MIDI windows use, each made by one factory function:
// the LED switch, the channel selector, the page tabs of the set-up window and
// the two wheels of the V-Piano. These are plain stand-ins with the same
// behaviour the windows rely on, until the shared drawn controls take their
// place (one line per factory).

#include <QString>
#include <QWidget>

// LED switch: a press toggles it and raises Clicked; SetValue raises nothing.
class MidiLedSwitch : public QWidget {
  Q_OBJECT
 public:
  explicit MidiLedSwitch(QWidget* parent);
  bool Value() const { return m_value; }
  void SetValue(bool on);
 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  bool m_value = false;
};

// Channel selector: shows "Channel n"; a press offers the 16 channels as a
// pop-up menu and raises Changed with the one chosen (0-15).
class MidiChannelBox : public QWidget {
  Q_OBJECT
 public:
  explicit MidiChannelBox(QWidget* parent);
  void SetChannel(int channel);
  int Channel() const { return m_channel; }
  QString Caption() const { return m_caption; }
 signals:
  void Changed(int channel);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  int m_channel = -1;
  QString m_caption;
};

// Segment of a tab strip: drawn pressed while the mouse is down; the release
// raises Changed. It keeps one look whichever page is shown.
class MidiTabButton : public QWidget {
  Q_OBJECT
 public:
  MidiTabButton(const QString& caption, QWidget* parent);
  QString Caption() const { return m_caption; }
  bool Pressed() const { return m_down; }
 signals:
  void Changed();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  QString m_caption;
  bool m_down = false;
};

// Wheel (modulation or pitch), Min 0 to Max 127: dragging sets the value from
// the pointer's height and raises ValueChanged; the release raises Released.
class MidiWheel : public QWidget {
  Q_OBJECT
 public:
  enum Kind { Modulation = 30, Pitch = 31 };
  MidiWheel(Kind kind, QWidget* parent);
  int Value() const { return m_value; }
  void SetValue(int v);  // no ValueChanged
  Kind CntType() const { return m_kind; }
 signals:
  void ValueChanged(int value);
  void Released();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  void setFromY(int y);
  Kind m_kind;
  int m_value = 0;
};

namespace MidiControls {
MidiLedSwitch* makeLedSwitch(QWidget* parent);
MidiChannelBox* makeChannelBox(QWidget* parent);
MidiTabButton* makeTabButton(const QString& caption, QWidget* parent);
MidiWheel* makeWheel(MidiWheel::Kind kind, QWidget* parent);
}  // namespace MidiControls
