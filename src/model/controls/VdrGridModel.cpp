/*
 * Holds the program grid's rows, selection and scroll position, and answers its presses, drags,
 * wheel turns and arrow keys. Set_Style sets Cols before copying widths. SetPosition is the one
 * place the scroll Value moves, and it carries TopIndex along with it. Presses on the rightmost 20
 * pixels go to the scroll strip, whose thumb drag continues in MouseDrag. Selection changes go out
 * through onValueChanged and reDraw.
 */
#include "model/controls/VdrGridModel.h"

#include <algorithm>
#include <cmath>

#include "model/controls/ControlMath.h"

namespace {

// Copies as many values as both sides hold; entries past the end of a short source keep their old
// values.
template <size_t N>
void copyInto(std::array<int, N>& to, const std::vector<int>& from) {
  for (size_t i = 0; i < from.size() && i < N; ++i) to[i] = from[i];
}

}  // namespace

using ControlMath::truncToInt;

void VdrGridModel::Set_Style(int style) {
  Style = style;
  // Any other style is stored but leaves the layout as it was.
  if (style != 0 && style != 1) return;
  if (style == 0) {
    // Cols is the last column index, so this layout has six columns (0-5) and 128 rows of 46
    // pixels. Style 1 has two columns and 127 rows of 22 pixels.
    Cols = 5;
    Rows = 128;
    RowHeight = 46;
    setWidths({40, 140, 140, 20, 20, 20});
    setTextSizes({12, 12, 11, 10, 10, 10});
    setTextLefts({6, 6, 116, 90, 130, 170});
    setTextTops({13, 27, 41, 13, 13, 13});
    const uint32_t fore[] = {0xEFEFEF, 0xEFEFEF, 0x61D0DA, 0xF0D6B3, 0x009FEC, 0xE85757};
    const uint32_t sel[] = {0xFFFFFF, 0xFFFFFF, 0x61D0DA, 0xFFFFFF, 0x009FEC, 0xE85757};
    for (int i = 0; i <= 5; ++i) setColors_Columns(i, fore[i], sel[i]);
  } else {
    Cols = 1;
    Rows = 127;
    RowHeight = 22;
    setWidths({40, 140});
    setTextSizes({12, 12});
    setTextLefts({4, 64});
    setTextTops({13, 13});
    setColors_Columns(0, 0xEFEFEF, 0xFFFFFF);
    setColors_Columns(1, 0x5BD3F7, 0x5BD3F7);
  }
  SetColors_Back(0x000000, 0x4E4E4E, 0x7C7C7C);
}

void VdrGridModel::setWidths(const std::vector<int>& widths) {
  // The loop is bound by Cols, which Set_Style sets first, so at most Cols + 1 widths are taken.
  for (int i = 0; i <= Cols && i < 6 && static_cast<size_t>(i) < widths.size(); ++i)
    ColWidth[static_cast<size_t>(i)] = widths[static_cast<size_t>(i)];
}
void VdrGridModel::setTextSizes(const std::vector<int>& sizes) { copyInto(TextSizes, sizes); }
void VdrGridModel::setTextTops(const std::vector<int>& tops) { copyInto(TextTops, tops); }
void VdrGridModel::setTextLefts(const std::vector<int>& lefts) { copyInto(TextLefts, lefts); }

void VdrGridModel::setColors_Columns(int column, uint32_t fore, uint32_t foreSel) {
  if (column < 0 || column > 5) return;
  Color_Fore[static_cast<size_t>(column)] = fore;
  Color_ForeSel[static_cast<size_t>(column)] = foreSel;
}

void VdrGridModel::SetColors_Back(uint32_t back, uint32_t backSel, uint32_t grid) {
  Color_Back = back;
  Color_BackSel = backSel;
  Color_Grid = grid;
}

int VdrGridModel::VisibleRows() const { return gridHeight() / std::max(RowHeight, 1); }

int VdrGridModel::LastDrawnRow() const { return std::min(Rows - 1, TopIndex + VisibleRows()); }

int VdrGridModel::get_Row(int /*x*/, int y) const {
  // TopIndex 5, y = 100 and 46-pixel rows give 5 + 2.17, which truncates to row 7. The result is
  // then clamped to the rows that exist.
  int r = truncToInt(static_cast<double>(TopIndex) + static_cast<double>(y) / std::max(RowHeight, 1));
  if (r < 0) r = 0;
  if (r > Rows - 1) r = Rows - 1;
  return r;
}

// Walks the cumulative widths. In style 1, x below 40 is column 0 and anything from 40 on is
// column 1.
int VdrGridModel::find_column(int x) const {
  int sum = 0;
  for (int i = 0; i <= Cols && i < 6; ++i) {
    sum += ColWidth[static_cast<size_t>(i)];
    if (x < sum) return i;
  }
  return Cols;
}

void VdrGridModel::ListIndex(int row) {
  if (row > Rows - 1) Row = Rows - 1;
  else if (row < 0) Row = -1;
  else Row = row;
  reDraw(false);
}

void VdrGridModel::ResetTopIndex() {
  Row = -1;
  // -999 differs from any clamped position, so the SetPosition below cannot return early and
  // always redraws.
  Value = -999;
  setTopIndex(0);
  SetPosition(TopIndex);
  Row = -1;
}

void VdrGridModel::Increment(int step) {
  if (Rows < 1) return;  // an empty grid has no row to select
  int n = Row + step;
  if (n < 0) n = 0;
  if (n > Rows - 1) n = n - 1;
  if (n == Row) return;
  if (step < 0) {
    Row = n;
    onValueChanged(n);
    if (n < TopIndex && TopIndex > 0) SetPosition(TopIndex - 1);
  } else if (step > 0) {
    // v is the visible rows less one. Moving down scrolls one row when the new row falls past them
    // or above the view, provided TopIndex + 1 stays below Max.
    const int v = truncToInt(static_cast<double>(gridHeight()) / std::max(RowHeight, 1) - 1.0);
    Row = n;
    onValueChanged(n);
    if ((n - TopIndex > v || n < TopIndex) && TopIndex + 1 < Max) SetPosition(TopIndex + 1);
  } else {
    Row = n;
    onValueChanged(n);
  }
  reDraw(false);
}

void VdrGridModel::SetMax() {
  Max = Rows - 1;
  const int visible = VisibleRows();
  // 128 rows with 10 visible give Max = 119. When every row fits, the strip is hidden.
  if (Max < visible) {
    scrollVisible = false;
  } else {
    scrollVisible = true;
    Max = Rows + 1 - visible;
  }
}

void VdrGridModel::setTopIndex(int top) {
  const int visible = VisibleRows();
  if (Rows < visible || top < 0) TopIndex = 0;
  else TopIndex = std::min(top, Rows + 1 - visible);
  SetMax();
}

void VdrGridModel::SetPosition(int position) {
  if (position == Value) return;
  // Value is checked again after clamping, so a request past either end that lands on the current
  // position does nothing.
  position = std::max(std::min(position, Max), 0);  // never a row above the first
  if (position == Value) return;
  Value = position;
  SetMax();
  TopIndex = Value;
  reDraw(false);
}

void VdrGridModel::Increase(int step) {
  SetPosition(std::max(std::min(Value + step, Max), 0));
}

float VdrGridModel::stripRatio() const {
  return static_cast<float>(static_cast<double>(gridHeight() - 74) / std::max(Max, 1));
}

int VdrGridModel::CalculateTop() const {
  return truncToInt(static_cast<double>(Value) * static_cast<double>(stripRatio()));
}

bool VdrGridModel::Scroll_MouseDown(int y) {
  if (!scrollVisible) return false;
  SetMax();
  const int top = 16 + CalculateTop();
  // The arrows move by LargeChange and the track on either side of the thumb moves by 10. Only a
  // press on the thumb (top to top + 42) starts a drag and answers true.
  if (y < 16) Increase(-LargeChange);
  else if (y > gridHeight() - 16) Increase(LargeChange);
  else if (y < top) Increase(-10);
  else if (y <= top + 42) {
    drag_On = true;
    return true;
  } else Increase(10);
  return false;
}

bool VdrGridModel::MouseDown(int x, int y, bool contextual, bool modifier) {
  drag_On = false;
  drag_OBJ = false;
  if (isDoubleClick(x, y)) {
    onDoubleClick();
    return false;
  }
  takeFocus();
  if (Rows == 0) return false;
  if (x > gridWidth() - 20) return Scroll_MouseDown(y);
  clearHelpTag();
  const int r = get_Row(x, y);
  if (Style == 0) {
    if (contextual) {
      onPopMenu(r, find_column(x), x, y);
      reDraw(false);
      return false;
    }
    const int rh = std::max(RowHeight, 1);
    // In style 0, a press right of TextLefts[3] and more than 30 pixels into its row opens column
    // 2's pop-up. With 46-pixel rows, y = 78 lies 32 pixels into row 1.
    if (x > TextLefts[3] && y - rh * (y / rh) > 30) {
      onPop(r, 2, x, y);
      return false;
    }
  }
  Row = r;
  onValueChanged(r);
  reDraw(false);
  drag_OBJ = modifier;
  return true;
}

void VdrGridModel::MouseDrag(int /*x*/, int y) {
  if (!drag_On) return;
  const float q = static_cast<float>(y - 37) / stripRatio();
  SetPosition(truncToInt(static_cast<double>(q)));
}

bool VdrGridModel::MouseWheel(int deltaY) {
  if (!scrollVisible) return true;
  // The last MouseMove x decides what the wheel does. Over the strip it steps Value; elsewhere it
  // steps TopIndex and then brings Value along. The answer is true either way.
  if (msX > gridWidth() - 20) {
    if (deltaY < 0) Increase(1);
    else if (deltaY > 0) Increase(-1);
  } else {
    if (deltaY < 0) setTopIndex(TopIndex - 1);
    else if (deltaY > 0) setTopIndex(TopIndex + 1);
    SetPosition(TopIndex);
  }
  return true;
}

bool VdrGridModel::KeyDown(int key) {
  // Keys 28 and 30 select the previous row; keys 29 and 31 select the next.
  if (key == 28 || key == 30) Increment(-1);
  else if (key == 29 || key == 31) Increment(1);
  else return false;
  return true;
}
