#pragma once
// Where outgoing MIDI leaves the model. The port layer installs its output (a
// paced, ordered queue in front of the platform port); tests install a
// recorder. Messages arrive here whole, already checked and masked, never empty.

#include <cstdint>
#include <string>

class MidiOut {
 public:
  virtual ~MidiOut() = default;
  // One complete message (a channel message or a SysEx message or slice).
  virtual void Send(const std::string& bytes) = 0;
  // An echo of an incoming message (the thru switches): sent like any other,
  // but an output with much waiting may drop it rather than queue it.
  virtual void SendEcho(const std::string& bytes) { Send(bytes); }
  // The playing of a controller keyboard, passed through: sent like any other,
  // but an output may let it go ahead of a long transfer, and drop it rather
  // than queue much of it.
  virtual void SendKeyboard(const std::string& bytes) { Send(bytes); }
  // True once a message could not be sent (the port vanished, the driver
  // refused it), until the output is connected again or the failure is cleared.
  virtual bool SendFailed() const { return false; }
  virtual void ClearSendFailure() {}
  // How many failures were recorded since the output was made; clearing a
  // failure does not lower it, so a transfer that compares it with the count
  // at its start notices a link that broke and came back meanwhile.
  virtual uint64_t SendFailures() const { return 0; }
};
