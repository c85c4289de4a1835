#pragma once
// The state of the port layer's output, as the windows that talk with the
// instrument see it: whether sent MIDI reaches an output, what still waits to
// leave, whether the link failed since a mark, and (Port) the server's account
// of what left.

#include <cstddef>
#include <cstdint>

#include "model/transfer/TransferPort.h"

namespace OutputPort {

// True when sent MIDI reaches an output: the port layer's output is connected
// to its port and that connection stands (the port has not gone), or another
// output (a test's recorder) is installed.
bool OutputConnected();
// Messages still waiting in the paced output queue, plus one while the
// platform port still holds bytes it was given (0 without an output).
size_t OutputPending();

// The output's state at the start of a transfer, and whether the link has
// failed since: a send failed (also one that failed and was cleared again when
// the port came back), or the output is no longer connected. A transfer
// without acknowledgement reports success only when this stays false until
// everything it sent has arrived.
struct LinkMark {
  uint64_t failures = 0;
};
LinkMark MarkLink();
bool LinkFailedSince(const LinkMark& mark);

// The output as a conversation with the instrument sees it (see
// TransferPort), from its mark on: the paced queue and the port layer, and
// the server's account of what they wrote where the system gives one.
class Port : public TransferPort {
 public:
  Port() = default;
  explicit Port(LinkMark mark) : mark_(mark) {}
  bool LinkFailed() const override { return LinkFailedSince(mark_); }
  // The editor's own messages still in the paced queue. What the port holds
  // has been handed on, and the server's account tells of it (Waiting until
  // it is written): a controller keyboard that keeps the port busy never holds
  // up what waits for the editor's messages to leave.
  size_t Waiting() const override;
  uint64_t Handed() const override;
  WireStamps::Fate FateOf(uint64_t from, uint64_t to) const override;
  bool Calm() const override;
  int64_t WaitingWireMs() const override;
  void DropWaiting() const override;

 private:
  LinkMark mark_;
};

}  // namespace OutputPort
