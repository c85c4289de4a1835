#pragma once
// The program grid without its pixels: rows, selection, the two layouts, the
// scroll position and the press zones of its scroll strip. VdrGridCont paints
// it and turns the hooks below into its signals; tests drive it directly.

#include <array>
#include <cstdint>
#include <vector>

struct VdrGridModel {
  virtual ~VdrGridModel() = default;

  // The control's size for a grid without a widget; VdrGridCont answers
  // gridWidth() and gridHeight() from the widget itself.
  int Width = 0;
  int Height = 0;
  virtual int gridWidth() const { return Width; }
  virtual int gridHeight() const { return Height; }

  int Rows = 0;
  int RowHeight = 0;
  uint32_t Color_Grid = 0x000000;
  int Row = -1;
  int Cols = 0;
  std::array<int, 6> ColWidth{};
  uint32_t Color_Back = 0x000000;
  uint32_t Color_BackSel = 0x000000;
  std::array<uint32_t, 6> Color_Fore{};
  std::array<uint32_t, 6> Color_ForeSel{};
  int TopIndex = 0;
  std::array<int, 6> TextSizes{};
  int LargeChange = 10;
  int Max = 100;
  int Value = 0;
  bool scrollVisible = false;
  int Style = 0;
  std::array<int, 6> TextTops{};
  std::array<int, 6> TextLefts{};
  std::vector<int> BN;  // bank and program of each row, kept for the host
  std::vector<int> PR;
  bool drag_On = false;
  bool drag_OBJ = false;
  int msX = 0;

  // --- layout
  void Set_Style(int style);
  void setWidths(const std::vector<int>& widths);
  void setTextSizes(const std::vector<int>& sizes);
  void setTextTops(const std::vector<int>& tops);
  void setTextLefts(const std::vector<int>& lefts);
  void setColors_Columns(int column, uint32_t fore, uint32_t foreSel);
  void SetColors_Back(uint32_t back, uint32_t backSel, uint32_t grid);

  // --- rows and selection
  // Whole rows that fit (a row height below 1 counts as 1).
  int VisibleRows() const;
  // The rows a paint draws: first to last (last < first when there are none).
  int FirstDrawnRow() const { return TopIndex; }
  int LastDrawnRow() const;
  int get_Row(int x, int y) const;
  int find_column(int x) const;
  void ListIndex(int row);
  void ResetTopIndex();
  void Increment(int step);

  // --- scroll position
  void SetMax();
  void setTopIndex(int top);
  void SetPosition(int position);
  void Increase(int step);

  // --- scroll strip
  // The thumb's offset into the track (its top lies 16 further down).
  int CalculateTop() const;
  bool Scroll_MouseDown(int y);

  // --- events of the control (x, y in control coordinates)
  // contextual: secondary button or Control-click; modifier: Option, Shift,
  // Alt or Command held. Answers whether the drag and release belong to the grid.
  bool MouseDown(int x, int y, bool contextual, bool modifier);
  void MouseDrag(int x, int y);
  void MouseMove(int x, int /*y*/) { msX = x; }
  bool MouseWheel(int deltaY);
  // Keys 28-31 (left, right, up, down); true when handled.
  bool KeyDown(int key);

 protected:
  // What the grid asks of its surroundings; the defaults do nothing.
  virtual bool isDoubleClick(int /*x*/, int /*y*/) { return false; }
  virtual void takeFocus() {}
  virtual void clearHelpTag() {}
  virtual void reDraw(bool /*erase*/) {}
  virtual void onValueChanged(int /*row*/) {}
  virtual void onPop(int /*row*/, int /*column*/, int /*x*/, int /*y*/) {}
  virtual void onPopMenu(int /*row*/, int /*column*/, int /*x*/, int /*y*/) {}
  virtual void onDoubleClick() {}

 private:
  float stripRatio() const;  // pixels of track per position, in single precision
};
