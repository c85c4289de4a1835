#pragma once
// The Classic view's rules without pixels: canvas position <-> parameter value
// by the kind of front-panel control, the advanced panels' value menus, the hit
// tests of the top bar and the program settings panel, its offset-value drag,
// and the window, slide and zoom arithmetic.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ClassicRules {

// --- front-panel controls
enum class ControlKind { None, Knob, Selector4, Selector6, Switch };
ControlKind kindOf(int64_t index);

// The canvas position that shows value v of parameter index, or none when the
// value has no position (a selector or switch value outside its range).
std::optional<int64_t> positionFor(int64_t index, int64_t value);
// The value that canvas position p of parameter index stands for.
int64_t valueFor(int64_t index, int64_t position);

// "Par No. 32: Filter Cutoff -> 128  (32768)" for knobs, "Par No. 61: <caption>: <text>" else.
std::string editStatus(int64_t index, const std::string& caption, int64_t position, const std::string& valueText);

// The preset field: "G-128  " + both name halves.
std::string presetField(int64_t bank, int64_t program, const std::string& half1, const std::string& half2);

// --- the program bar
// "Preset  G-128" for bank 6, program 127.
std::string programLine(int64_t bank, int64_t program);
// "5 - " + the category's name for category 4; "" past the table.
std::string categoryText(int64_t category);
// The 32 rows of the category menu.
std::vector<std::string> categoryRows();
// The 24-character program name from the two name rows: each fitted to 12
// bytes, the join to 24.
std::string nameFromRows(const std::string& row0, const std::string& row1);
// The program bar's element under (x, y): 0-4, or -1 (the number line is never hit).
int64_t programBarHit(int64_t x, int64_t y);

// --- the advanced panels' value menus
bool hasMenu(int64_t index);
std::vector<std::string> menuRows(int64_t index);
int64_t menuValue(int64_t index, int64_t row);

// --- hit tests
// The top bar: 10 on the "Advanced Settings" button, 1 on the program field, -1 elsewhere.
int64_t topBarHit(int64_t x, int64_t y);
// The program settings panel: the key of the box under (x, y) or -1.
int64_t pgmHit(int64_t x, int64_t y);

// --- the program settings panel's offset halves
// The half a drag from downX (half at back) gives at x, kept within 0-127.
int64_t dragHalf(int64_t back, int64_t downX, int64_t x);
// The value of a 14-bit parameter with its high (hi = true) or low half replaced by h.
int64_t withHalf(int64_t value, bool hi, int64_t h);
// "Hi: 0" and "Lo: +1" for 8257.
std::string hiText(int64_t value);
std::string loText(int64_t value);

// --- window, slide and zoom
struct Size {
  int64_t width = 0, height = 0;
  bool operator==(const Size&) const = default;
};
// The window's size on a screen of that width: width - 20, height width / 2.8.
Size windowSizeFor(int64_t screenWidth);
// The advanced-panel host: width, full height and the slide.
constexpr int64_t kHostWidth = 986;
constexpr int64_t kHostHeight = 443;
constexpr int64_t kHostStartHeight = 10;
// One slide tick: the next height, and whether the slide is over.
struct SlideStep {
  int64_t height = 0;
  bool done = false;
};
SlideStep slideTick(int64_t height);
// The host's left edge in a window of that width.
int64_t hostLeft(int64_t windowWidth);
// The zoom list and the widths of its items (0 for "Best Fit", -1 for "Custom").
std::vector<std::string> zoomItems();
int64_t zoomWidth(const std::string& item, int64_t nativeWidth = 3010);
// The slider's width at v (8-80): the native width over v / 10.
int64_t sliderWidth(int64_t v, int64_t nativeWidth = 3010);

}  // namespace ClassicRules
