// The MIDI input door and filter fed a byte stream cut at random event
// boundaries. Properties: every message the framer gives out is whole (a
// channel message of its status's length with 7-bit data, or a SysEx message
// from F0 to F7 with 7-bit bytes between), and a panel dump placed anywhere in
// the stream, split anyhow, comes out once and unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "model/midi/MidiInputFramer.h"

namespace {

void checkWhole(const std::string& m) {
  ZID_FUZZ_CHECK(!m.empty());
  const unsigned char s = static_cast<unsigned char>(m[0]);
  if (s == 0xF0) {
    ZID_FUZZ_CHECK(m.size() >= 2 && static_cast<unsigned char>(m.back()) == 0xF7);
    ZID_FUZZ_CHECK(m.size() <= MidiInputFramer::kMaxSysex);
    for (size_t i = 1; i + 1 < m.size(); ++i) ZID_FUZZ_CHECK(static_cast<unsigned char>(m[i]) < 0x80);
  } else {
    ZID_FUZZ_CHECK(m.size() == MidiInputFramer::channelLength(s));
    for (size_t i = 1; i < m.size(); ++i) ZID_FUZZ_CHECK(static_cast<unsigned char>(m[i]) < 0x80);
  }
}

std::string dumpFrom(const uint8_t* data, size_t size) {
  std::string d(149, '\0');
  d[0] = '\xF0';
  d[1] = 0x04;
  d[2] = 0x01;
  d[4] = 0x02;
  for (size_t i = 5; i < 148; ++i) d[i] = static_cast<char>((size ? data[i % size] : i) & 0x7F);
  d[148] = '\xF7';
  return d;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  zidfuzz::usePrivatePrefs();
  zidfuzz::freshState();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The MIDI state afresh (the rest of the editor's state may carry over).
  Midi_Module::reset();
  Midi_Duvedid_Module::reset();
  Rodo_Edit_Module::CreateQueue();
  Midi_Module::VFO_MidiINOn = Midi_Module::VFO_NoteOn = Midi_Module::VFO_CCOn = Midi_Module::VFO_SysexOn = true;
  // The first bytes choose the cuts; the rest is the stream.
  if (size < 2) return 0;
  const size_t cutEvery = 1 + data[0] % 32;
  const uint8_t* stream = data + 2;
  const size_t n = size - 2;

  MidiInputFramer framer;
  std::vector<std::string> out;
  auto sink = [&out](const std::string& m) {
    checkWhole(m);
    out.push_back(m);
    Midi_Duvedid_Module::SysexFilter(m);
  };
  for (size_t at = 0; at < n;) {
    const size_t len = std::min(n - at, 1 + (stream[at] + at * 7) % cutEvery);
    framer.feed(std::string(reinterpret_cast<const char*>(stream + at), len), sink);
    at += len;
  }

  // After a status byte that ends whatever came before, a dump split at
  // random places (with real-time bytes among its pieces) arrives whole.
  const std::string dump = dumpFrom(stream, n);
  out.clear();
  framer.feed(std::string("\xB0\x00\x00", 3), sink);
  const size_t a = 1 + (data[1] % 147), b = a + (cutEvery % (148 - a));
  framer.feed(dump.substr(0, a), sink);
  framer.feed("\xF8", sink);
  framer.feed(dump.substr(a, b - a), sink);
  framer.feed("\xFE", sink);
  framer.feed(dump.substr(b), sink);
  ZID_FUZZ_CHECK(out.size() == 2 && out[1] == dump);
  return 0;
}
