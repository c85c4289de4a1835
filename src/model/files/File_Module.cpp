#include "model/files/File_Module.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/core/A_____A.h"
#include "model/core/Additions_Module.h"
#include "model/core/FileIO.h"
#include "model/files/Rodo_Lib_Module.h"

namespace File_Module {

std::array<std::string, 101> IniLines{};
int64_t CategoryType = 0;

namespace {

// A text written on one line: line ends inside it would shift every later line.
std::string OneLine(std::string s) {
  std::replace(s.begin(), s.end(), '\r', ' ');
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s;
}

}  // namespace

std::string IniPath() {
  const std::string prefs = Additions_Module::Path_EditorPref();
  return prefs.empty() ? std::string() : prefs + "duvedid3.ini";
}

int64_t LineNumber(const std::string& line) {
  return Additions_Module::SettingsNumber(line);
}

void ReadIniText(const std::string& text) {
  // Split into lines: CR, LF and CR LF end a line; at least one line is read.
  size_t j = 0;
  size_t start = 0;
  size_t i = 0;
  while (true) {
    if (i == text.size() || text[i] == '\r' || text[i] == '\n') {
      if (j < IniLines.size()) IniLines[j] = text.substr(start, i - start);
      ++j;
      if (i == text.size()) break;
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++i;
      start = i;
      if (i == text.size()) break;  // a final line end ends the last line
      continue;
    }
    ++i;
  }
  // A UTF-8 byte order mark would hide the first line's number.
  // (Several, from editors that added one each time, all go at once, so a
  // read, a write and a read again give the same values.)
  while (IniLines[0].rfind("\xEF\xBB\xBF", 0) == 0) IniLines[0].erase(0, 3);

  auto num = [](int line) { return LineNumber(IniLines[line]); };
  A_____A.MDinVal = num(2);
  A_____A.MDoutVal = num(3);
  A_____A.MDkbdVal = num(4);
  A_____A.TimeIntRP = num(6);
  A_____A.TimeIntTP = num(7);
  A_____A.Midi_CH = std::clamp<int64_t>(num(8), 0, 15);
  A_____A.BITRES = num(9) == 256 ? 256 : 1;
  for (int c = 0; c < 32; ++c) A_____A.CatLabel[c] = IniLines[10 + c];
  A_____A.Dev_ID = std::clamp<int64_t>(num(42), 0, 127);
  A_____A.CubasePatchFileName = IniLines[43];
  A_____A.CakePatchFileName = IniLines[44];
  Rodo_Lib_Module::LibraryFileName = IniLines[45];
  CategoryType = num(47);
  if (num(48) > 0) A_____A.PaintLabelON = true;
  A_____A.Edit_Clasic = num(49) > 0;
}

std::string IniText() {
  std::string out;
  auto line = [&out](const std::string& s) {
    out += s;
    out += '\n';
  };
  auto number = [&line](int64_t v) { line(std::to_string(v)); };
  line(OneLine(IniLines[0]));
  line(OneLine(IniLines[1]));
  number(A_____A.MDinVal);
  number(A_____A.MDoutVal);
  number(A_____A.MDkbdVal);
  number(A_____A.MidiVolume);
  number(A_____A.TimeIntRP);
  number(A_____A.TimeIntTP);
  number(A_____A.Midi_CH);
  number(A_____A.BITRES);
  for (int c = 0; c < 32; ++c) line(OneLine(A_____A.CatLabel[c]));
  number(A_____A.Dev_ID);
  line(OneLine(A_____A.CubasePatchFileName));
  line(OneLine(A_____A.CakePatchFileName));
  line(OneLine(Rodo_Lib_Module::LibraryFileName));
  line("");
  number(CategoryType);
  line(A_____A.PaintLabelON ? "1" : "0");
  line(A_____A.Edit_Clasic ? "1" : "0");
  return out;
}

bool ReadWriteIni(const std::string& mode, std::string* error) {
  if (mode != "R" && mode != "W") return true;
  const std::string path = IniPath();
  if (path.empty()) {
    if (error) *error = "there is no preferences folder";
    return false;
  }
  if (mode == "R") {
    const auto text = FileIO::readFile(path);
    if (!text) return true;  // no file: the start values stand
    ReadIniText(*text);
    return true;
  }
  return FileIO::writeFileAtomic(path, IniText(), error);
}

void reset() {
  for (auto& l : IniLines) l.clear();
  CategoryType = 0;
}

}  // namespace File_Module
