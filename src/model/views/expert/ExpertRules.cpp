/*
 * Supplies the Expert view's rules between stored parameter values and the window. These cover a
 * box's text, a control's position and the value it sends, which editor a box opens, and a
 * drop-down list's rows and place and the value a chosen row stands for. Values come through
 * value() and are scaled by Resolution(), and limits come from A_____A's SlidMin and SlidMax.
 */
#include "model/views/expert/ExpertRules.h"

#include <array>
#include <cmath>

#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/Label.h"
#include "model/core/Module_New_Module.h"
#include "model/core/VdrVirClass.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/views/classic/ParLabel.h"

namespace ExpertRules {
namespace {

int64_t value(int64_t i) {
  if (i < 0 || i > Module_New_Module::Param::kLast) return 0;
  const auto& p = Module_New_Module::ParV[static_cast<size_t>(i)];
  return p ? p->xValue() : 0;
}

float slidMax(int64_t i) { return A_____A.SlidMax[static_cast<size_t>(i)]; }
float slidMin(int64_t i) { return A_____A.SlidMin[static_cast<size_t>(i)]; }

std::string number(int64_t v) { return std::to_string(v / Resolution()); }
std::string signedNumber(int64_t v) { return std::to_string((v - 32768) / Resolution()); }

bool in(int64_t i, std::initializer_list<int64_t> set) {
  for (int64_t s : set)
    if (s == i) return true;
  return false;
}

// Rows start..bound of a table, the counter compared as floating point.
template <std::size_t N>
void addRows(std::vector<std::string>& rows, const std::array<std::string, N>& table, int64_t start, float bound) {
  // Runs j from start up to the largest whole number not above bound: a bound of 3.0 gives rows 0
  // to 3, and a bound below start gives none.
  for (int64_t j = start; static_cast<float>(j) <= bound; ++j) rows.push_back(Label(table, j));
}

}  // namespace

// A BITRES of 0 counts as 1 here, so divisions by the result never fail, where ParLabel's scaling
// shows 0 instead.
int64_t Resolution() { return A_____A.BITRES == 0 ? 1 : A_____A.BITRES; }

// Tests run in order: 111 is caught before the range test, which would reject it. The value-label
// table is consulted only after the special cases.
std::optional<std::string> ParamText(int64_t p) {
  const int64_t v = value(p);
  // Box 104 shows the glide mode with the short texts that fit the box.
  if (p == 111) return Label(A_____A.GLIDESH, v);
  if (p < 0 || p > 103 || p == 16) return std::nullopt;
  if (in(p, {21, 22, 26, 34})) return signedNumber(v);
  if (p == 95) return std::to_string(v);  // the clock divider, whatever the resolution
  if (p == 99 || p == 101) return Rodo_Edit_Module::ParLabel(p);
  // Every other parameter reads its row: its value-label table, or a number.
  if (!Module_New_Module::ValueLabels(p).empty()) return Module_New_Module::ValueLabel(p, v);
  return number(v);
}

const std::vector<int64_t>& PanelOrder() {
  static const std::vector<int64_t> order = {
      17, 46, 18, 47, 48, 49, 19, 50, 51, 52, 20, 53, 23, 21, 54, 24, 22, 55, 25, 56, 57, 58, 59, 27, 28, 29,
      30, 31, 60, 61, 62, 63, 64, 32, 26, 33, 35, 65, 37, 38, 39, 40, 34, 41, 42, 43, 44, 66, 45, 36, 68, 67,
      102, 103, 104, 69, 70, 71, 72, 98, 100, 99, 101, 76, 95, 96, 97, 77, 74, 75, 80, 84, 88, 83, 87, 91, 82,
      86, 90, 81, 85, 89, 0,  4,  8,  12, 1,  6,  10, 14, 2,  5,  9,  13, 3,  7,  11, 15, 78, 79, 92, 93, 94};
  return order;
}

// Maps a stored value to its control's position. Sliders and 74, 75, 78, 79, 99 and 101 use the
// value as is. 46, 49 and 52 go through SwitchMap3 for 0-3, 53-55 through RotaryMap for 2-7, and
// 56-68 are inverted. Out-of-range values and unlisted parameters give no position.
std::optional<int64_t> ShownPosition(int64_t i, int64_t v) {
  if ((i >= 17 && i <= 45) || in(i, {74, 75, 78, 79, 99, 101})) return v;
  if (i == 46 || i == 49 || i == 52) {
    if (v < 0 || v > 3) return std::nullopt;
    return static_cast<int64_t>(A_____A.SwitchMap3[static_cast<size_t>(v)]);
  }
  if (i >= 53 && i <= 55) {
    if (v < 2 || v > 7) return std::nullopt;
    return static_cast<int64_t>(A_____A.RotaryMap[static_cast<size_t>(v)]);
  }
  if (i >= 56 && i <= 68) {
    if (v < 0 || v > 1) return std::nullopt;
    return 1 - v;
  }
  return std::nullopt;
}

// For 46, 49 and 52 the value counts down from SlidMax, so with a SlidMax of 3 position 0 sends 3.
// The on/off switches send 1 for position 0 and 0 for any other.
int64_t SentValue(int64_t i, int64_t c) {
  if (i == 46 || i == 49 || i == 52) return static_cast<int64_t>(slidMax(i)) - c;
  if (i >= 53 && i <= 55) return (c >= 2 && c <= 7) ? static_cast<int64_t>(A_____A.RotaryMap[static_cast<size_t>(c)]) : c;
  if (i >= 56 && i <= 68) return c == 0 ? 1 : 0;
  return c;
}

// Boxes 36 and 45, which fall in neither range, and any unlisted number get None.
Editor EditorFor(int64_t b) {
  if ((b >= 17 && b <= 35) || (b >= 37 && b <= 44) || in(b, {74, 75, 99, 101})) return Editor::Typed;
  if (in(b, {0,  1,  4,  6,  8,  10, 12, 14, 47, 48, 50, 51, 69, 70, 71, 72, 73,  76,  77, 80,
             83, 84, 87, 88, 91, 92, 94, 95, 96, 97, 98, 100, 102, 103, 104}))
    return Editor::List;
  if (in(b, {2, 3, 5, 7, 9, 11, 13, 15, 56, 57, 58, 59, 65, 66, 78, 79, 81, 82, 85, 86, 89, 90, 93}))
    return Editor::Step;
  return Editor::None;
}

FieldPlace FieldFor(int64_t boxLeft, int64_t boxTop, int64_t boxWidth) {
  // Centres a 57-pixel field on the box, 2 pixels above it: box 17 (left 14, top 32, width 119)
  // gives 14 + 59.5 - 28.5 = 45, so {45, 30}.
  const double left = static_cast<double>(boxLeft) + static_cast<double>(boxWidth) / 2.0 - 57.0 / 2.0;
  return {static_cast<int64_t>(left), boxTop - 2};
}

std::string FieldText(int64_t param) { return std::to_string(value(param) / Resolution()); }

std::optional<int64_t> TypedValue(int64_t p, const std::string& text) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  // The leading number of the text; a text without one reads 0.
  double n = 0;
  // Reading stops at the first non-digit, so "12ab" reads 12 and "-5" reads 0.
  for (char ch : text) {
    if (ch < '0' || ch > '9') break;
    n = n * 10 + (ch - '0');
  }
  // With a Resolution of 4, "40" becomes 160 before the clamp to SlidMin and SlidMax.
  auto v = static_cast<float>(n * static_cast<double>(Resolution()));
  if (v > slidMax(p)) v = slidMax(p);
  if (v < slidMin(p)) v = slidMin(p);
  return static_cast<int64_t>(v);
}

// Lists open just under the box and start 4 pixels left of SuvLeft. Those for 73, 102 and 103 open
// upward at full height; every other list is cut at the window's bottom edge.
std::optional<ListSpec> ListFor(int64_t tag, int64_t boxTop, int64_t boxHeight, int64_t windowHeight) {
  if (EditorFor(tag) != Editor::List) return std::nullopt;
  const auto& a = A_____A;
  ListSpec s;
  s.top = boxTop + boxHeight;
  const float mx = slidMax(tag == 104 ? 111 : tag);
  const float mn = slidMin(tag);
  const int64_t below = windowHeight - s.top;
  bool above = false;
  auto times = [&](float k) { return static_cast<int64_t>(mx * k); };
  if (in(tag, {0, 1, 4, 6, 8, 10, 12, 14})) {
    addRows(s.rows, a.POTSRC, 0, mx);
    s.height = below;
  } else if (in(tag, {47, 48, 50, 51})) {
    const auto& table = (tag == 47 || tag == 50) ? a.ModSrc : a.ModDest;
    // Rows run from SlidMax down to SlidMin: with 2 and 7, row 0 shows entry 7 and row 5 shows
    // entry 2.
    for (int64_t j = static_cast<int64_t>(mn); static_cast<float>(j) <= mx; ++j)
      s.rows.push_back(Label(table, static_cast<int64_t>(mx - static_cast<float>(j - static_cast<int64_t>(mn)))));
    s.height = times(16);
  } else if (tag == 69 || tag == 71) {
    addRows(s.rows, a.PGMMWSRC, 0, mx);
    s.height = times(18);
  } else if (tag == 70 || tag == 72) {
    addRows(s.rows, a.PGMMWDST, 0, mx);
    s.height = times(18);
  } else if (in(tag, {73, 102, 103})) {
    addRows(s.rows, a.PITBNDAMT, 0, mx);
    s.height = times(18);
    above = true;
  } else if (tag == 76) {
    addRows(s.rows, a.KEYBMODE, 0, mx);
    s.height = times(21);
  } else if (tag == 77) {
    addRows(s.rows, a.TRIGMODE, 0, mx);
    s.height = 40;
  } else if (in(tag, {80, 84, 88})) {
    addRows(s.rows, a.TSXDEST, 0, mx);
    s.height = below;
  } else if (in(tag, {83, 87, 91})) {
    addRows(s.rows, a.TSXMIDI, 0, mx);
    s.height = below;
  } else if (tag == 92) {
    addRows(s.rows, a.TSXGATEDST, 0, mx);
    s.height = below;
  } else if (tag == 94) {
    // Row 0 shows entry 255, then entries 64-127 follow; ListChoice maps row 0 back to 255 and row
    // r to r + 63.
    s.rows.push_back(Label(a.TSXGATECNT, 255));
    addRows(s.rows, a.TSXGATECNT, 64, 127);
    s.height = below;
  } else if (tag == 95) {
    for (int64_t n = 2; static_cast<float>(n) <= mx; ++n) s.rows.push_back("   " + std::to_string(n));
    s.height = times(5);
  } else if (tag == 96 || tag == 97) {
    addRows(s.rows, a.FVENVGATESEL, 0, mx);
    s.height = times(18);
  } else if (tag == 98 || tag == 100) {
    addRows(s.rows, a.PGMShSRC, 0, mx);
    s.height = times(16);
  } else if (tag == 104) {
    addRows(s.rows, a.GLIDELG, 0, mx);
    s.height = times(21);
    s.width = 220;
  }
  if (above) {
    s.top = boxTop - s.height;
  } else if (s.height > below) {
    s.height = below;  // cut at the window's bottom edge; the list scrolls
  }
  s.left = a.SuvLeft[static_cast<size_t>(tag)] - 4;
  s.hidesPiano = in(tag, {96, 97, 98, 100});
  return s;
}

// Mirrors the row order ListFor built, and box 104 sends to parameter 111. For 47, 48, 50 and 51,
// rows 0-5 go through RotaryMap at r + 2, and any other row sends 7 - r.
std::pair<int64_t, int64_t> ListChoice(int64_t tag, int64_t r) {
  if (in(tag, {47, 48, 50, 51}))
    return {tag, (r >= 0 && r + 2 <= 7) ? static_cast<int64_t>(A_____A.RotaryMap[static_cast<size_t>(r + 2)]) : 7 - r};
  if (tag == 94) return {94, r == 0 ? 255 : r + 63};
  if (tag == 95) return {95, r + 2};
  if (tag == 104) return {111, r};
  return {tag, r};
}

bool ListChoiceBlinks(int64_t tag, int64_t r) { return (tag == 73 || tag == 102) && r == 10; }

// Cycles: with range 0-3 the values run 0, 1, 2, 3, 0.
int64_t StepValue(int64_t p, int64_t v) {
  if (static_cast<float>(v) >= slidMax(p)) return static_cast<int64_t>(slidMin(p));
  return v + 1;
}

std::string ProgramNumberText(int64_t bank, int64_t program) { return newClassModule::SlotLabel(bank, program); }

std::string CategoryText(int64_t category) {
  return std::to_string(category + 1) + " - " + Label(A_____A.CatLabel, category);
}

std::string PianoStatus(int64_t key) {
  const int64_t note = key + kPianoLowestNote;
  return "Play Chn: " + std::to_string((A_____A.Midi_CH & 0x0F) + 1) + " Key: " + Label(A_____A.KeyListCol, note) +
         " Vel: " + std::to_string(A_____A.MidiVolume);
}

std::vector<std::pair<std::string, int>> SectionMenu(int64_t section) {
  // Paste is offered only for a section number inside COPYPAR whose first stored entry is
  // non-empty.
  std::vector<std::pair<std::string, int>> items = {{"Copy ", 100}};
  if (section >= 0 && section < static_cast<int64_t>(A_____A.COPYPAR.size()) &&
      !A_____A.COPYPAR[static_cast<size_t>(section)][0].empty())
    items.emplace_back("Paste ", 200);
  return items;
}

void RenamePanel(const std::string& name) {
  const std::string t = Plv_FileM_Module::NameStr(name, 24);
  std::array<int64_t, 24> codes{};
  // Positions past the name are filled with 32, and bytes read unsigned keep codes above 127
  // positive. The name is stored before the change is sent.
  for (size_t k = 0; k < 24; ++k) codes[k] = k < t.size() ? static_cast<unsigned char>(t[k]) : 32;
  Module_New_Module::StoreName(codes, ParamOrigin::Editor);
  RODO_Midi_Module::ChangeParam(128, 0, true);
}

}  // namespace ExpertRules
