#pragma once
// What the transfer windows share: the state of the output port and the
// windows' common look.

#include <cstddef>

class QString;
class QWidget;

namespace TransferSupport {

// True when sent MIDI reaches an output: a port is chosen on the port layer,
// or another output (a test's recorder) is installed.
bool OutputConnected();
// Messages still waiting in the paced output queue (0 without one).
size_t OutputPending();
// Fixed size, the dialog's frame (close and minimise boxes), application
// modal, centred on the main screen, the controls' 11-pixel font.
void SetUpDialog(QWidget* w, int width, int height, const char* title);

}  // namespace TransferSupport
