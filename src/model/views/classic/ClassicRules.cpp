/*
 * Maps between the Classic view's canvas positions and parameter values by control kind, builds
 * status and program-bar texts, lists the advanced panels' value menus and answers hit tests
 * against fixed boxes. The functions are free and keep no mutable state; the only shared data are
 * the tables reached through A_____A, which this code only reads, indexed by parameter. kindOf
 * drives positionFor, valueFor and editStatus, so its ranges decide how each front-panel value is
 * shown. hasMenu, menuRows and menuValue belong together: a row picked from menuRows is turned
 * back into a value by menuValue. The rest is window, slide and zoom arithmetic.
 */
#include "model/views/classic/ClassicRules.h"


#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/Label.h"
#include "model/files/Plv_FileM_Module.h"

namespace ClassicRules {

// Covers parameters 17-66: 29 knobs, three four-position selectors, seven six-position selectors
// and eleven switches; any other index is None.
ControlKind kindOf(int64_t i) {
  if (i >= 17 && i <= 45) return ControlKind::Knob;
  if (i == 46 || i == 49 || i == 52) return ControlKind::Selector4;
  if (i == 47 || i == 48 || i == 50 || i == 51 || (i >= 53 && i <= 55)) return ControlKind::Selector6;
  if (i >= 56 && i <= 66) return ControlKind::Switch;
  return ControlKind::None;
}

std::optional<int64_t> positionFor(int64_t index, int64_t v) {
  switch (kindOf(index)) {
    case ControlKind::Knob:
      return v;
    case ControlKind::Selector4:
      // Values 4-7 read position 0 through the value map; past it there is none.
      if (v < 0 || v > 7) return std::nullopt;
      return static_cast<int64_t>(A_____A.SwitchMap3[static_cast<std::size_t>(v)]);
    case ControlKind::Selector6:
      // Positions run opposite to values: value 2 shows at position 5 and value 7 at position 0.
      if (v < 2 || v > 7) return std::nullopt;
      return 7 - v;
    case ControlKind::Switch:
      if (v < 0 || v > 1) return std::nullopt;
      // Switches are drawn inverted: value 0 sits at position 1.
      return 1 - v;
    case ControlKind::None:
      break;
  }
  return std::nullopt;
}

int64_t valueFor(int64_t index, int64_t p) {
  switch (kindOf(index)) {
    case ControlKind::Selector4:
      // Outside 0-7 the result falls back to 0 rather than reading past the map.
      return (p >= 0 && p <= 7) ? static_cast<int64_t>(A_____A.SwitchMap3[static_cast<std::size_t>(p)]) : 0;
    case ControlKind::Selector6:
      // Inverse of positionFor's 7 - v, with no range check: position 5 gives value 2.
      return 7 - p;
    case ControlKind::Switch:
      // Position 0 gives 1 and every other position gives 0.
      return p == 0 ? 1 : 0;
    default:
      return p;  // the canvas reports knobs and nothing else
  }
}

std::string editStatus(int64_t index, const std::string& caption, int64_t position, const std::string& valueText) {
  std::string s = "Par No. " + std::to_string(index) + ": " + caption;
  // Knob positions show as position / 256 followed by the raw position, e.g. 512 reads "-> 2
  // (512)"; other kinds use the caller's valueText.
  if (kindOf(index) == ControlKind::Knob)
    return s + " -> " + std::to_string(position / 256) + "  (" + std::to_string(position) + ")";
  return s + ": " + valueText;
}

std::string presetField(int64_t bank, int64_t program, const std::string& half1, const std::string& half2) {
  return newClassModule::SlotLabel(bank, program) + "  " + half1 + "  " + half2;
}

// --- the program bar

std::string programLine(int64_t bank, int64_t program) {
  return "Preset  " + newClassModule::SlotLabel(bank, program);
}

std::string categoryText(int64_t category) {
  // A negative category or one past the label table gives an empty string.
  if (category < 0 || category >= static_cast<int64_t>(A_____A.CatLabel.size())) return std::string();
  return std::to_string(category + 1) + " - " + A_____A.CatLabel[static_cast<std::size_t>(category)];
}

std::vector<std::string> categoryRows() {
  std::vector<std::string> rows;
  // Always 32 rows whatever the table's size; missing categories become empty rows, so row r still
  // stands for category r.
  for (int64_t r = 0; r < 32; ++r) rows.push_back(categoryText(r));
  return rows;
}

std::string nameFromRows(const std::string& row0, const std::string& row1) {
  return Plv_FileM_Module::NameStr(Plv_FileM_Module::NameStr(row0, 12) + Plv_FileM_Module::NameStr(row1, 12), 24);
}

int64_t programBarHit(int64_t x, int64_t y) {
  struct Box {
    int64_t left, top, width, height;
  };
  // Boxes are tried in order with strict edges; a point on an edge, or in the gap between boxes 3
  // and 4 (x 122-125 at y 208-223), gives -1.
  static const Box boxes[] = {{7, 90, 235, 33}, {7, 130, 235, 33}, {30, 173, 200, 15}, {25, 208, 97, 15}, {125, 208, 97, 15}};
  for (int64_t i = 0; i < 5; ++i) {
    const Box& b = boxes[i];
    if (b.left < x && x < b.left + b.width && b.top < y && y < b.top + b.height) return i;
  }
  return -1;
}

// --- menus

namespace {

template <std::size_t N>
std::vector<std::string> rowsUpTo(const std::array<std::string, N>& table, int64_t index) {
  std::vector<std::string> rows;
  // Rows run 0 to this parameter's SlidMax inclusive, so row k stands for value k; a negative
  // bound gives no rows. index must lie within SlidMax.
  const int64_t last = static_cast<int64_t>(A_____A.SlidMax[static_cast<std::size_t>(index)]);
  for (int64_t k = 0; k <= last; ++k) rows.push_back(Label(table, k));
  return rows;
}

bool in(int64_t i, std::initializer_list<int64_t> set) {
  for (int64_t k : set)
    if (k == i) return true;
  return false;
}

}  // namespace

bool hasMenu(int64_t i) {
  // Holds the same 30 indices that menuRows has a branch for.
  return in(i, {0, 1, 4, 6, 8, 10, 12, 14, 69, 70, 71, 72, 95, 98, 100, 80, 84, 88, 83, 87, 91, 92, 94, 96, 97, 76,
                77, 102, 103, 111});
}

std::vector<std::string> menuRows(int64_t i) {
  const auto& a = A_____A;
  if (in(i, {0, 1, 4, 6, 8, 10, 12, 14})) return rowsUpTo(a.POTSRC, i);
  if (i == 69 || i == 71) return rowsUpTo(a.PGMMWSRC, i);
  if (i == 70 || i == 72) return rowsUpTo(a.PGMMWDST, i);
  if (i == 95) {
    std::vector<std::string> rows;
    const int64_t last = static_cast<int64_t>(a.SlidMax[95]);
    // Starts at 2, so row r stands for value r + 2; menuValue undoes the offset.
    for (int64_t k = 2; k <= last; ++k) rows.push_back("   " + std::to_string(k));
    return rows;
  }
  if (i == 98 || i == 100) return rowsUpTo(a.PGMShSRC, i);
  if (in(i, {80, 84, 88})) return rowsUpTo(a.TSXDEST, i);
  if (in(i, {83, 87, 91})) return rowsUpTo(a.TSXMIDI, i);
  if (i == 92) return rowsUpTo(a.TSXGATEDST, i);
  if (i == 94) {
    // Row 0 is the entry for 255, then values 64-127 follow; menuValue maps row 0 to 255 and row r
    // to r + 63, e.g. row 1 to 64.
    std::vector<std::string> rows{Label(a.TSXGATECNT, 255)};
    for (int64_t k = 64; k <= 127; ++k) rows.push_back(Label(a.TSXGATECNT, k));
    return rows;
  }
  if (i == 96 || i == 97) return rowsUpTo(a.FVENVGATESEL, i);
  if (i == 76) return rowsUpTo(a.KEYBMODE, i);
  if (i == 77) return rowsUpTo(a.TRIGMODE, i);
  if (i == 102 || i == 103) return rowsUpTo(a.PITBNDAMT, i);
  if (i == 111) return rowsUpTo(a.GLIDELG, i);
  return {};
}

int64_t menuValue(int64_t i, int64_t row) {
  if (i == 95) return row + 2;
  if (i == 94) return row == 0 ? 255 : row + 63;
  // Every other menu lists values from 0, so the row is the value.
  return row;
}

// --- hit tests

namespace {
struct Box {
  int64_t key, left, top, width, height;
};
bool inside(const Box& b, int64_t x, int64_t y) {
  return b.left < x && x < b.left + b.width && b.top < y && y < b.top + b.height;
}
}  // namespace

int64_t topBarHit(int64_t x, int64_t y) {
  static const Box boxes[] = {{10, 560, 2, 106, 16}, {1, 12, 1, 220, 18}};
  for (const auto& b : boxes)
    if (inside(b, x, y)) return b.key;
  return -1;
}

int64_t pgmHit(int64_t x, int64_t y) {
  // Keys 95, 69-72, 98 and 100 have value menus in hasMenu; 99, 109, 101 and 110 do not.
  static const Box boxes[] = {{95, 12, 38, 127, 15},  {69, 12, 72, 127, 15},  {70, 12, 106, 127, 15},
                              {98, 12, 140, 127, 15}, {71, 172, 72, 127, 15}, {72, 172, 106, 127, 15},
                              {100, 172, 140, 127, 15}, {99, 12, 175, 60, 15}, {109, 92, 175, 60, 15},
                              {101, 172, 175, 60, 15}, {110, 252, 175, 60, 15}};
  for (const auto& b : boxes)
    if (inside(b, x, y)) return b.key;
  return -1;
}

int64_t dragHalf(int64_t back, int64_t downX, int64_t x) {
  // Half the horizontal drag is added to the starting half and truncated toward zero: from back
  // 64, dragging from x 100 to 80 gives 54, and to 101 gives 64.
  auto h = static_cast<int64_t>(static_cast<double>(back) - static_cast<double>(downX - x) / 2.0);
  if (h > 127) h = 127;
  if (h < 0) h = 0;
  return h;
}

int64_t withHalf(int64_t value, bool hi, int64_t h) {
  // The high half is value / 128 and the low half value % 128; for 8257 (64, 65) and h 10, hi
  // gives 1345 and lo gives 8202.
  return hi ? h * 128 + value % 128 : (value / 128) * 128 + h;
}

std::string hiText(int64_t v) { return "Hi: " + std::to_string(v / 128 - 64); }

std::string loText(int64_t v) {
  // Only positive offsets get a "+": 64 shows "Lo: 0" and 63 shows "Lo: -1".
  const int64_t w = v % 128 - 64;
  return (w > 0 ? "Lo: +" : "Lo: ") + std::to_string(w);
}

// --- window, slide and zoom

Size windowSizeFor(int64_t screenWidth) {
  const int64_t w = screenWidth - 20;
  // Truncated toward zero: a 1920 screen gives 1900 x 678.
  return {w, static_cast<int64_t>(static_cast<double>(w) / 2.8)};
}

SlideStep slideTick(int64_t height) {
  // From kHostStartHeight 10 the ticks give 60, 110 and so on up to 460 with done still false; the
  // next tick returns 443 with done set.
  if (height < kHostHeight) return {height + 50, false};
  return {kHostHeight, true};
}

int64_t hostLeft(int64_t windowWidth) {
  // Centres the host: a 1900 window gives 457, and a window no wider than 986 gives 0.
  return kHostWidth < windowWidth ? (windowWidth - kHostWidth) / 2 : 0;
}

std::vector<std::string> zoomItems() {
  return {"Custom", "Best Fit", "1 : 8", "1 : 5", "1 : 4", "1 : 3", "1 : 2.5", "1 : 2", "1 : 1.5", "1 : 1"};
}

int64_t zoomWidth(const std::string& item, int64_t nativeWidth) {
  if (item == "Custom") return -1;
  if (item == "Best Fit") return 0;
  static const std::pair<const char*, double> ratios[] = {{"1 : 8", 8},   {"1 : 5", 5},   {"1 : 4", 4},
                                                          {"1 : 3", 3},   {"1 : 2.5", 2.5}, {"1 : 2", 2},
                                                          {"1 : 1.5", 1.5}, {"1 : 1", 1}};
  // Native width over the ratio, rounded to single precision and truncated: 3010 at 1 : 2.5 gives
  // 1204 and at 1 : 8 gives 376; an item not in the list gives -1, as Custom does.
  for (const auto& [text, d] : ratios)
    if (item == text) return static_cast<int64_t>(static_cast<float>(static_cast<double>(nativeWidth) / d));
  return -1;
}

int64_t sliderWidth(int64_t v, int64_t nativeWidth) {
  // v counts tenths, so v 30 gives 3010 / 3 = 1003 and v 10 gives 3010; zero or negative v gives
  // the native width.
  if (v <= 0) return nativeWidth;
  return static_cast<int64_t>(static_cast<float>(static_cast<double>(nativeWidth) / (static_cast<double>(v) * 0.1)));
}

}  // namespace ClassicRules
