#pragma once
// Where outgoing MIDI leaves the model. The port layer installs its output (a
// paced, ordered queue in front of the platform port); tests install a
// recorder. Messages arrive here whole, already checked and masked, never empty.

#include <string>

class MidiOut {
 public:
  virtual ~MidiOut() = default;
  // One complete message (a channel message or a SysEx message or slice).
  virtual void Send(const std::string& bytes) = 0;
  // True once a message could not be sent (the port vanished, the driver
  // refused it), until the output is connected again or the failure is cleared.
  virtual bool SendFailed() const { return false; }
  virtual void ClearSendFailure() {}
};
