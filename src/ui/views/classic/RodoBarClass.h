#pragma once
// The Classic view's top bar: the program field, the status line, the MIDI
// lamps and the "Advanced Settings" button, 1000 x 20 on a dark rounded strip.

#include <QString>
#include <QWidget>

class LabelClass;
class MIDIIndicator;

class RodoBarClass : public QWidget {
  Q_OBJECT

 public:
  explicit RodoBarClass(QWidget* parent = nullptr);

  LabelClass* Stat = nullptr;
  MIDIIndicator* M_INDI = nullptr;
  QString PatchName = QStringLiteral("U-000  ");
  int CurM = 0;  // the control under the mouse: 0, 1 or 10

  void SetPatchName(const QString& text);
  void SetParamerStat(const QString& text);

 signals:
  void ShowMenu(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
};
