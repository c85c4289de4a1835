#pragma once
// The drawing of the miniature front panel from four inputs: the target
// picture, a value per parameter, the name halves and a refresh action. The
// editable panel draws the edit buffer into its buffer and marks what changed;
// the program thumbnail draws a stored program into its own picture and marks
// nothing. Each panel keeps its own knob dots (KX, KY) and the blank panel
// saved under each dot (TinyB), so exactly one dot per knob is ever visible.

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class MiniPanelDraw {
 public:
  std::array<int64_t, 201> KX{};
  std::array<int64_t, 201> KY{};
  std::array<QImage, 201> TinyB{};  // null until that knob is first drawn

 protected:
  // The four inputs.
  virtual QImage* panelTarget() = 0;
  virtual int64_t panelValue(int64_t p) const = 0;
  virtual void panelRefresh(const QRect&) {}

  // The blank panel (601 x 179); made once when the application has not.
  static const QImage& blankPanel();

  void KnobImg_Change10(int64_t p, int64_t cx, int64_t cy, bool refresh) { knobDot(p, true, cx, cy, refresh); }
  void KnobImg_Change7(int64_t p, int64_t cx, int64_t cy, bool refresh) { knobDot(p, false, cx, cy, refresh); }
  void Turn_Rotary4(int64_t p, int64_t position, bool refresh);
  void Turn_Rotary6(int64_t p, int64_t position, bool refresh);
  void ToggleSwitch(int64_t p, int64_t state, bool refresh);
  void drawName(const QString& n1, const QString& n2, bool refresh);
  // The yellow name strip: the inside of the display window of the blank
  // panel, wider than the design's 46 x 18 at (284, 30) so that a half of the
  // name (12 characters) fits on its line.
  static QRect nameStrip() { return QRect(280, 30, 54, 18); }

  // The element of one parameter (17-66); any other parameter draws nothing.
  void drawElement(int64_t p, bool refresh);
  // Every element in the whole-panel order.
  void drawAllElements(bool refresh);

 private:
  void knobDot(int64_t p, bool big, int64_t cx, int64_t cy, bool refresh);
  void drawPicture(const QImage* pic, int64_t x, int64_t y, bool refresh);
};
