#include "model/midi/MidiInputFramer.h"

size_t MidiInputFramer::channelLength(unsigned char status) {
  if (status < 0x80 || status > 0xEF) return 0;
  const unsigned char kind = status & 0xF0;
  return (kind == 0xC0 || kind == 0xD0) ? 2 : 3;
}

void MidiInputFramer::clear() {
  mode_ = Mode::Idle;
  msg_.clear();
  want_ = 0;
}

void MidiInputFramer::feed(const std::string& event, const Sink& sink) {
  for (char ch : event) {
    const unsigned char b = static_cast<unsigned char>(ch);

    // A channel message takes the bytes after its status in the same event as
    // its data, masked: a peer may send data bytes with bit 7 set.
    if (mode_ == Mode::Channel) {
      msg_ += static_cast<char>(b & 0x7F);
      if (msg_.size() == want_) {
        const std::string m = msg_;
        clear();
        if (sink) sink(m);
      }
      continue;
    }

    if (b >= 0xF8) continue;  // real-time: nothing for this editor, never part of a SysEx

    if (mode_ == Mode::Sysex) {
      if (b < 0x80) {
        msg_ += static_cast<char>(b);
        if (msg_.size() >= kMaxSysex) {  // too long to be anything: give it up
          msg_.clear();
          mode_ = Mode::Skip;
        }
        continue;
      }
      if (b == 0xF7) {
        msg_ += static_cast<char>(b);
        const std::string m = msg_;
        clear();
        if (sink) sink(m);
        continue;
      }
      // Any other status byte ends a SysEx that never got its F7: the truncated
      // part is dropped and this byte begins the next message.
      clear();
    }

    if (b < 0x80) continue;  // a data byte outside any message (or past a given-up SysEx)

    clear();
    if (b == 0xF0) {
      mode_ = Mode::Sysex;
      msg_ = std::string(1, static_cast<char>(b));
    } else if (const size_t n = channelLength(b)) {
      mode_ = Mode::Channel;
      want_ = n;
      msg_ = std::string(1, static_cast<char>(b));
    } else {
      // System common (F1-F7): its data bytes, if any, are skipped as strays.
      mode_ = Mode::Skip;
    }
  }
  // A channel message never continues into another event: a short one is dropped.
  if (mode_ == Mode::Channel) clear();
}
