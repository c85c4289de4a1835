#pragma once
// The door where incoming MIDI becomes whole messages. A platform hands over
// its events as they come: one message, several, a piece of a SysEx message,
// or (on some systems) a SysEx message with other messages glued to it. The
// framer reads them as one byte stream and gives out each message once, whole
// and in order:
// - a channel message has exactly the length of its status (3 bytes for 8n-Bn
//   and En, 2 for Cn and Dn), taken from the bytes after it in the same event;
//   its data bytes are masked to 7 bits, so a value from outside never exceeds
//   127; one that its event cuts short is dropped; bytes past its length begin
//   a new message when they are a status byte and are dropped otherwise (there
//   is no running status);
// - a SysEx message runs from F0 to F7 over any number of events and is given
//   out only with its F7; real-time bytes (F8-FF) inside it are taken out;
//   any other status byte ends a SysEx that never got its F7: the truncated part
//   is dropped and the status byte begins the next message; a SysEx longer than
//   kMaxSysex without F7 is dropped up to the next status byte;
// - real-time bytes and system common messages are skipped (this editor does
//   nothing with them).

#include <cstddef>
#include <functional>
#include <string>

class MidiInputFramer {
 public:
  using Sink = std::function<void(const std::string& message)>;

  static constexpr size_t kMaxSysex = 65536;

  // The length of a channel message with this status (80-EF), else 0.
  static size_t channelLength(unsigned char status);

  // Reads one event's bytes and gives every message completed by them to sink.
  void feed(const std::string& event, const Sink& sink);

  // Forgets a message in progress (a port closed or changed).
  void clear();

  // True while a SysEx message is being collected.
  bool inSysex() const { return mode_ == Mode::Sysex; }

 private:
  enum class Mode { Idle, Channel, Sysex, Skip };
  Mode mode_ = Mode::Idle;
  std::string msg_;
  size_t want_ = 0;
};
