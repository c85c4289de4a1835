#pragma once
// The Expert view's rules without pixels: the text of each value box, the
// position a parameter control shows and the value it sends, which editor a
// click on a box opens, the typed entry, the value lists and the switch step,
// and the header texts. Everything reads the parameter table and A_____A.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ExpertRules {

// The resolution of the 16-bit boxes: A_____A.BITRES, a 0 read as 1.
int64_t Resolution();

// The text that box of parameter `param` shows for the parameter's current
// value (param 111 for box 104); "" for a value outside its label table.
// Nothing for a parameter without a box (16, 104-110, 112 and up).
std::optional<std::string> ParamText(int64_t param);

// The boxes of the full refresh, in panel order (box 73 is left out).
const std::vector<int64_t>& PanelOrder();

// The position control `index` shows for value v; nothing when the parameter
// has no control or v has no position (the control then stays as it is).
std::optional<int64_t> ShownPosition(int64_t index, int64_t v);
// The parameter value a change of control `index` to position c sends.
int64_t SentValue(int64_t index, int64_t c);

enum class Editor { None, Typed, List, Step };
// What a click on box `box` opens.
Editor EditorFor(int64_t box);

// --- the typed entry
struct FieldPlace {
  int64_t left, top;
};
// Where the 57-pixel field opens over a box (Left, Top, Width of the box).
FieldPlace FieldFor(int64_t boxLeft, int64_t boxTop, int64_t boxWidth);
// The text the field opens with: the raw value at the current resolution.
std::string FieldText(int64_t param);
// The value a typed text sends for param: its leading number times the
// resolution, held to the parameter's range. Nothing for an empty text or one
// longer than 6 bytes.
std::optional<int64_t> TypedValue(int64_t param, const std::string& text);

// --- the value lists
struct ListSpec {
  std::vector<std::string> rows;
  int64_t left = 0, top = 0, width = 127, height = 0;
  bool hidesPiano = false;
};
// The list of box `tag` whose box stands at boxTop with boxHeight, in a
// window whose content is windowHeight high. A list never reaches below the
// window's bottom edge. Nothing for a box without a list.
std::optional<ListSpec> ListFor(int64_t tag, int64_t boxTop, int64_t boxHeight, int64_t windowHeight);
// The parameter and value that choosing row r of list `tag` sends.
std::pair<int64_t, int64_t> ListChoice(int64_t tag, int64_t r);
// Whether that choice starts the blink of the control of parameter 27.
bool ListChoiceBlinks(int64_t tag, int64_t r);

// --- the switch step: the next value, wrapping to the minimum at the top.
int64_t StepValue(int64_t param, int64_t v);

// --- header labels and the piano strip
std::string ProgramNumberText(int64_t bank, int64_t program);  // "A-001"
std::string CategoryText(int64_t category);                    // "1 - " + name
std::string PianoStatus(int64_t key);                           // "Play Chn: 1 Key: C3 Vel: 100"
constexpr int64_t kPianoLowestNote = 53;

// --- the section headers' menu: "Copy " (100) and, once the section holds a
// copy, "Paste " (200).
std::vector<std::pair<std::string, int>> SectionMenu(int64_t section);

// Stores name (blank-padded or cut to 24 bytes) as the edit buffer's name and
// sends the whole panel once, redrawing every view.
void RenamePanel(const std::string& name);

}  // namespace ExpertRules
