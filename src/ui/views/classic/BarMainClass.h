#pragma once
// The Classic view's program bar: a painted 246 x 235 drop-down under the top
// bar's program field with the program's number, its name in two rows of 12
// characters, its category and the "Write Preset" and "Receive Preset"
// buttons. A press on a name row opens the name editor over it (every typed
// change renames the edit buffer and sends the panel); a press on the category
// line or a button is reported through ShowMenu. The top 15 rows drag the bar;
// the mouse leaving the bar closes it. While it is open the front panel takes
// no mouse input.

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>
#include <string>

#include "model/core/LabelObject.h"

class QLineEdit;

class BarMainClass : public QWidget {
  Q_OBJECT

 public:
  explicit BarMainClass(QWidget* parent = nullptr);

  static constexpr int kWidth = 246;
  static constexpr int kHeight = 235;

  std::array<LabelObject, 6> ParC;
  int64_t CurX = 0, CurY = 0;
  bool CDrag = false;
  int64_t TextIndex = 0;
  int64_t CurM = 0;
  QImage PB;  // the background, at the pixel ratio

  // The name editor (a child of the bar, so that the mouse over it stays in
  // the bar) and the canvas that is disabled while the bar is open.
  QLineEdit* RenText = nullptr;
  QWidget* MoonC = nullptr;

  void Initialize();
  // Opens the bar at (x, y) in its parent's coordinates, filled from the edit buffer.
  void ShowMe(int x, int y);
  // Stores text as element index's caption, repaints, and renames the edit
  // buffer from both name rows (one panel dump).
  void SetText(int64_t index, const QString& text, bool refresh);
  // Element index with this text; a name row or the category line keeps it as its caption.
  void Draw_Control(int64_t index, const std::string& text, bool refresh);
  float FindIndex(int64_t x, int64_t y) const;
  // Sends the whole edit buffer as one panel dump and redraws every open view.
  static void SendWholeProgram();
  void closeBar();

 signals:
  void ValueChanged(int index);
  void ShowMenu(int index);
  void MouseOver(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void makeBackground();
  void paintElement(QPainter& g, const LabelObject& e, const std::string& text, bool hover) const;
  bool pressKept_ = false;
  qreal builtRatio_ = 0;
};
