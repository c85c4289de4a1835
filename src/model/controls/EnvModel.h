#pragma once
// The editable envelope graph without its pixels: the five points of one ADSR
// envelope in envelope units (a parameter value / 512), their positions in the
// graph's picture, the handle hit test and the drag rule that turns one pixel of
// mouse travel into one unit. EnvClass draws it; tests drive it directly.

#include <array>
#include <cstdint>
#include <string>

struct EnvModel {
  virtual ~EnvModel() = default;

  std::array<bool, 11> Box{};  // points with a handle: 1, 2 and 4
  int CurrentX = 0;            // the press that started the drag
  int CurrentY = 0;
  bool Down = false;  // a point is being dragged (the readout shows)
  int DownIndex = 0;
  bool DragOn = false;
  int DValX = 0;  // the dragged point's X value and level at the press
  int DvalY = 0;
  int EHeight = 0;
  int Eleft = 0;  // where the picture sits in the control
  int ETop = 0;
  int EWidth = 0;
  bool HasGrid = false;
  bool HasMidGrid = false;
  int MaxX = 0;
  int MaxY = 0;
  int MinY = 0;
  int NumberOfLines = 0;
  int offset = 0;
  float Scale = 0.0f;  // pixels per envelope unit on both axes
  std::array<bool, 13> SkipY{};  // points whose level cannot be dragged: 1, 3 and 4
  int TypeX = 0;                 // 0 filter envelope (37-40), 1 volume envelope (41-44)
  std::array<int, 13> ValueX{};
  std::array<int, 13> ValueY{};
  std::array<int, 13> XX{};
  std::array<int, 13> YY{};
  int xxx = 0;  // x and y of the last drag event acted on; kept from drag to drag
  int yyy = 0;
  bool HasBk = false;

  // Geometry, ranges and handles. The hosts' call is (10, 10, 200, 58, 3, true, true).
  void Initialize(int left, int top, int width, int height, int lines, bool hasBk, bool hasGrid);
  void SetValueX(int index, int value);
  void SetValueY(int index, int value);

  // Takes one envelope parameter's table value (0-65535) into the points;
  // false for a parameter that is not an envelope's.
  bool TakeParam(int param, int64_t xValue);
  // Takes the four parameters of this graph's envelope from the parameter table.
  void ReadParams();

  // A press at (x, y) in control coordinates: true when a handle was grabbed.
  bool MouseDown(int x, int y);
  void MouseDrag(int x, int y);
  void MouseUp();

  // Send a point's X value or level (through SendParam, value × 512).
  void ValueChangedX(int index, int value);
  void ValueChangedY(int index, int value);

  // The parameter behind a point's X value (or level), or -1.
  static int ParamForX(int typeX, int index);
  static int ParamForY(int typeX, int index);

  // The readout shown while dragging: doubled values, "128 , 200".
  std::string Readout() const;
  // Where the readout's text starts (left end, baseline) in the picture.
  int ReadoutX() const { return XX[DownIndex] + 5; }
  int ReadoutBaseline() const { return YY[DownIndex] < 15 ? 15 : YY[DownIndex]; }

 protected:
  // One changed value for the instrument; EnvClass passes it on.
  virtual void SendParam(int /*param*/, int /*value*/) {}
};
