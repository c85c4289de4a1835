#pragma once
// The shared globals that hold pictures. The model's A_____A and ZZZZA cannot
// hold a picture (no Qt in the model), so these live here beside the accessors:
// A_____A_Pic.SwBlue stands for A_____A.SwBlue, ZZZZA_Pic.MiniV for ZZZZA.MiniV.

#include <QImage>
#include <array>
#include <cstdint>

class QPainter;
class QString;

struct A_____A_Pictures {
  // The two position pictures (entry 0 for value 0, entry 1 for value 1) of the
  // parameter controls' blue, horizontal red, vertical red and white switches.
  std::array<const QImage*, 2> SwBlue{}, SwRedH{}, SwRedV{}, SwWhite{};
  // Off (0) and on (1) pictures of the miniature panels' small vertical,
  // horizontal and black switches.
  std::array<const QImage*, 2> SwSmRV{}, SwSmRH{}, SwSmBL{};
  // The six positions of the miniature six-position selector in entries 2-7;
  // entries 0, 1 and 8-10 stay empty.
  std::array<const QImage*, 11> rotar6{};
  // The four positions of the miniature four-position selector.
  std::array<const QImage*, 4> rotar4{};

  // Start-up: fetches the switch and rotary pictures into the arrays above.
  void FetchPictures();
  void reset();
};

struct ZZZZA_Pictures {
  // The blank miniature panel, 601 x 179: newmoon stretched over all of it and
  // SmallLcd in the 61 x 28 rectangle at (276, 25). Null until MakeMiniV.
  QImage MiniV;

  // Start-up: draws MiniV. A missing picture leaves its area black.
  void MakeMiniV();
  // One list-type value box of the advanced panels at (x, y), width wide:
  // LabelBackL stretched to width - 10 by 18, LabelBackR at its own size at
  // x + width - 20, then the text centred in Arial 11 px, colour F0B80D, its
  // baseline at y + 13. The painter keeps that font and pen afterwards
  // (defined in ui/menus/Paint_Label.cpp).
  void Paint_Label(QPainter& g, const QString& text, int64_t x, int64_t y, int64_t width) const;
  void reset();
};

extern A_____A_Pictures A_____A_Pic;
extern ZZZZA_Pictures ZZZZA_Pic;
