#pragma once
// What the editor sends, kept for a test: an output that records every message
// instead of sending it, and the bytes of a message written out.

#include <string>
#include <vector>

#include "model/midi/MidiOut.h"

namespace zidtest {

struct RecordingOut : MidiOut {
  std::vector<std::string> sent;
  void Send(const std::string& b) override { sent.push_back(b); }
};

// The bytes of s in hexadecimal, a blank between two: "F0 04 01".
inline std::string hex(const std::string& s) {
  static const char* d = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (!out.empty()) out += ' ';
    out += d[c >> 4];
    out += d[c & 15];
  }
  return out;
}

}  // namespace zidtest
