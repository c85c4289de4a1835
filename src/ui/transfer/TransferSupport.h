#pragma once
// What the transfer windows share: the state of the output port and the
// windows' common look.

#include <cstddef>
#include <cstdint>

class QWidget;

namespace TransferSupport {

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
// everything it sent has left.
struct LinkMark {
  uint64_t failures = 0;
};
LinkMark MarkLink();
bool LinkFailedSince(const LinkMark& mark);
// Fixed size, the dialog's frame (close and minimise boxes), application
// modal, centred on the main screen, the controls' 11-pixel font.
void SetUpDialog(QWidget* w, int width, int height, const char* title);

}  // namespace TransferSupport
