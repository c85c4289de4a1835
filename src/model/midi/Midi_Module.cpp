#include "model/midi/Midi_Module.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/core/A_____A.h"
#include "model/core/Additions_Module.h"
#include "model/core/FileIO.h"
#include "model/midi/MidiInputFramer.h"
#include "model/midi/MidiOut.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/RODO_Midi_Module.h"

namespace Midi_Module {

int64_t MIDI_IN_NUMBER = 0, MIDI_OUT_NUMBER = 0, MIDI_KBD_NUMBER = 0;
std::string MIDI_IN_STRING, MIDI_KBD_STRING, MIDI_OUT_STRING;
int64_t MIDIPORT_IN_COUNT = 0, MIDIPORT_OUT_COUNT = 0;
std::array<std::string, 65> MIDIPORT_IN_NAME{}, MIDIPORT_OUT_NAME{};

bool VFO_MidiINOn = false, VFO_NoteOn = false, VFO_CCOn = false, VFO_SysexOn = false, MI_ClockOn = false,
     VFO_ClockOn = false;
bool VF_CCOn = false, VF_ClockOn = false, VF_NoteOn = false, VF_PRGOn = false;
bool MC_CCOn = false, MC_PrgOn = false, MC_ClockOn = false, MC_NoteOn = false, MC_SysexOn = false, VF_Update = false;
bool MC_Enabled = false;
int64_t Win_MIDI_IO = 0;
bool ServerGone = false;

std::string MidiMes;
bool MidiMesOpen = false;

namespace {

MidiOut* g_out = nullptr;
int64_t g_instrumentBank = -1;

// What a message is to the output: something the user did, an echo of a
// message that came in (which a busy output may drop), or the playing of the
// controller keyboard (which goes ahead of a long transfer, or is dropped).
enum class Kind { Own, Echo, Keyboard };

// The one place where bytes leave. A channel message leaves with exactly the
// length of its status; bytes past it are not sent.
bool emit(const std::string& bytes, Kind kind = Kind::Own) {
  if (bytes.empty() || g_out == nullptr) return false;
  const size_t n = MidiInputFramer::channelLength(static_cast<unsigned char>(bytes[0]));
  const std::string m = n > 0 && bytes.size() > n ? bytes.substr(0, n) : bytes;
  // A bank select (controller 32) on the instrument's channel, whoever sends
  // it: the instrument answers program requests from that bank from now on.
  const unsigned char status = static_cast<unsigned char>(m[0]);
  if (m.size() == 3 && status == (0xB0 | (A_____A.Midi_CH & 0x0F)) && m[1] == 32) g_instrumentBank = m[2] & 0x7F;
  if (kind == Kind::Echo)
    g_out->SendEcho(m);
  else if (kind == Kind::Keyboard)
    g_out->SendKeyboard(m);
  else
    g_out->Send(m);
  return true;
}

bool sentWell(bool emitted) {
  return emitted && !g_out->SendFailed();
}

void flash(const std::function<void()>& lamp) {
  if (lamp) lamp();
}

// The OUT lamp lights for what the output took, not for what it could not send.
void flashOut(bool emitted) {
  if (sentWell(emitted)) flash(MidiHooks.flashOut);
}

char data7(int64_t v) {
  return static_cast<char>(static_cast<unsigned char>(v & 0x7F));
}

bool equalsNoCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return i == a.size() && b[i] == '\0';
}

// A port number of the file, held to 32 bits.
int64_t lineNumber(const std::string& s) {
  return std::clamp<int64_t>(Additions_Module::SettingsNumber(s), -2147483648LL, 2147483647LL);
}

// One line of the file: a port name holding a line end (some systems allow
// any text) is written with it as %0D or %0A, and a % as %25, so that the name
// reads back the same and never shifts the lines after it.
std::string oneLine(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\r')
      out += "%0D";
    else if (c == '\n')
      out += "%0A";
    else if (c == '%')
      out += "%25";
    else
      out += c;
  }
  return out;
}

// A name as written by oneLine; any other % stays as it stands.
std::string nameFromLine(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      const std::string code = s.substr(i + 1, 2);
      const char decoded = equalsNoCase(code, "0D") ? '\r' : equalsNoCase(code, "0A") ? '\n' : code == "25" ? '%' : 0;
      if (decoded != 0) {
        out += decoded;
        i += 2;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

// The file's lines: CR, LF and CR LF each end a line.
std::array<std::string, 51> splitLines(const std::string& text) {
  std::array<std::string, 51> lines{};
  size_t n = 0, start = 0;
  for (size_t i = 0; i <= text.size() && n < lines.size(); ++i) {
    if (i < text.size() && text[i] != '\r' && text[i] != '\n') continue;
    lines[n++] = text.substr(start, i - start);
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    start = i + 1;
    if (start >= text.size()) break;
  }
  return lines;
}

const char* onOff(bool v) {
  return v ? "on" : "off";
}

// The switches of lines 9 to 23, in line order.
std::array<bool*, 15> switchLines() {
  return {&VF_CCOn, &VF_ClockOn, &VF_NoteOn,  &VF_PRGOn,  &VFO_CCOn,   &VFO_ClockOn,  &VFO_NoteOn, &VFO_SysexOn,
          &MC_CCOn, &MC_PrgOn,   &MC_ClockOn, &MC_NoteOn, &MC_SysexOn, &VFO_MidiINOn, &VF_Update};
}

}  // namespace

void SetOutput(MidiOut* out) {
  g_out = out;
  // With a wire attached, the parameter table's and the program record's doors
  // lead to it: the model wires its own seams.
  if (out) RODO_Midi_Module::InstallSeams();
}
MidiOut* Output() {
  return g_out;
}

bool SendFailed() {
  return g_out != nullptr && g_out->SendFailed();
}

void ClearSendFailure() {
  if (g_out != nullptr) g_out->ClearSendFailure();
}

namespace {

bool slice(const std::string& bytes, Kind kind) {
  std::string m = bytes;
  for (char& c : m) {
    unsigned char b = static_cast<unsigned char>(c);
    if (b >= 0x80 && b != 0xF0 && b != 0xF7) c = static_cast<char>(b & 0x7F);
  }
  const bool emitted = emit(m, kind);
  flashOut(emitted);
  return sentWell(emitted);
}

bool sysex(const std::string& msg, Kind kind) {
  std::string m = msg;
  const bool whole = m.size() >= 2 && static_cast<unsigned char>(m.front()) == 0xF0 &&
                     static_cast<unsigned char>(m.back()) == 0xF7;
  if (!whole) return slice(m, kind);
  // Nothing between the F0 and the F7 may end the message early or start another.
  for (size_t i = 1; i + 1 < m.size(); ++i) m[i] = data7(static_cast<unsigned char>(m[i]));
  const bool emitted = emit(m, kind);
  flashOut(emitted);
  return sentWell(emitted);
}

bool channelMessage(int64_t status, int64_t data1, int64_t data2, Kind kind) {
  if (status < 0x80 || status > 0xEF) return false;
  std::string m;
  m += static_cast<char>(static_cast<unsigned char>(status));
  m += data7(data1);
  if (status < 0xC0 || status > 0xDF) m += data7(data2);
  const bool emitted = emit(m, kind);
  flashOut(emitted);
  return sentWell(emitted);
}

}  // namespace

bool Send_sysex(bool, const std::string& msg) {
  return sysex(msg, Kind::Own);
}

bool Send_slice(const std::string& m) {
  return slice(m, Kind::Own);
}

bool Send_CC(bool, int64_t status, int64_t data1, int64_t data2) {
  return channelMessage(status, data1, data2, Kind::Own);
}

bool Echo_sysex(const std::string& msg) {
  return sysex(msg, Kind::Echo);
}

bool Echo_CC(int64_t status, int64_t data1, int64_t data2) {
  return channelMessage(status, data1, data2, Kind::Echo);
}

int64_t InstrumentBank() {
  return g_instrumentBank;
}

void NoteInstrumentBank(int64_t bank) {
  g_instrumentBank = bank;
}

uint64_t SendFailures() {
  return g_out != nullptr ? g_out->SendFailures() : 0;
}

void Kbd_Thru(const std::string& block) {
  if (block.empty()) return;
  unsigned char s = static_cast<unsigned char>(block[0]);
  if (s < 0x80 || s > 0xEF) return;
  std::string m = block.substr(0, MidiInputFramer::channelLength(s));
  for (size_t i = 1; i < m.size(); ++i) m[i] = data7(static_cast<unsigned char>(m[i]));
  if (sentWell(emit(m, Kind::Keyboard))) {
    flash(MidiHooks.flashOut);
    flash(MidiHooks.flashKbd);
  }
}

void POLL() {
  if (MidiHooks.setOffLine) MidiHooks.setOffLine();
  Midi_Duvedid_Module::Dump_Reqest(5, 0);
}

void Show_Midi_Setup() {
  if (MidiHooks.showMidiSetup) MidiHooks.showMidiSetup();
}

void Set_Silence() {
  for (int64_t ch = 0; ch < 16; ++ch) Send_CC(true, 0xB0 + ch, 123, 0);
}

std::string SettingsPath() {
  std::string dir = Additions_Module::Path_EditorPref();
  if (dir.empty()) return {};
  return dir + "quenmid.ini";
}

bool ReadWriteMidi(const std::string& mode, std::string* error) {
  const std::string path = SettingsPath();
  if (path.empty()) {
    if (error && equalsNoCase(mode, "W")) *error = "there is no preferences folder";
    return false;
  }

  if (equalsNoCase(mode, "R")) {
    auto text = FileIO::readFile(path);
    if (!text) return false;
    const std::array<std::string, 51> lines = splitLines(*text);
    MIDI_IN_NUMBER = lineNumber(lines[0]);
    MIDI_OUT_NUMBER = lineNumber(lines[1]);
    MIDI_KBD_NUMBER = lineNumber(lines[2]);
    MIDI_IN_STRING = nameFromLine(lines[3]);
    MIDI_KBD_STRING = nameFromLine(lines[4]);
    MIDI_OUT_STRING = nameFromLine(lines[5]);
    if (equalsNoCase(lines[6], "on")) MI_ClockOn = true;
    auto sw = switchLines();
    for (size_t i = 0; i < sw.size(); ++i) *sw[i] = equalsNoCase(lines[9 + i], "on");
    return true;
  }

  if (equalsNoCase(mode, "W")) {
    std::string out;
    auto add = [&out](const std::string& s) {
      out += s;
      out += '\n';
    };
    add(std::to_string(MIDI_IN_NUMBER));
    add(std::to_string(MIDI_OUT_NUMBER));
    add(std::to_string(MIDI_KBD_NUMBER));
    add(oneLine(MIDI_IN_STRING));
    add(oneLine(MIDI_KBD_STRING));
    add(oneLine(MIDI_OUT_STRING));
    add(onOff(MI_ClockOn));
    add("on");
    add("off");
    for (bool* s : switchLines()) add(onOff(*s));
    add("on");
    return FileIO::writeFileAtomic(path, out, error);
  }
  return false;
}

void reset() {
  MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
  MIDI_IN_STRING.clear();
  MIDI_KBD_STRING.clear();
  MIDI_OUT_STRING.clear();
  MIDIPORT_IN_COUNT = MIDIPORT_OUT_COUNT = 0;
  MIDIPORT_IN_NAME.fill({});
  MIDIPORT_OUT_NAME.fill({});
  for (bool* s : switchLines()) *s = false;
  MI_ClockOn = false;
  MC_Enabled = false;
  Win_MIDI_IO = 0;
  ServerGone = false;
  MidiMes.clear();
  MidiMesOpen = false;
  g_instrumentBank = -1;
}

}  // namespace Midi_Module
