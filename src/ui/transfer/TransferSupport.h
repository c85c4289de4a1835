#pragma once
// What the transfer windows share: the state of the output port and the
// windows' common look.

#include <QElapsedTimer>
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
  uint64_t dropouts = 0;
};
LinkMark MarkLink();
bool LinkFailedSince(const LinkMark& mark);

// The periods the MIDI server dropped (JACK's xruns; 0 on a system that
// tells of none, and under a test's recorder): what was leaving then may not
// have arrived although every send succeeded. And how long after the last
// bytes left the server may still tell of a dropout that took them.
uint64_t Dropouts();
int DropoutNoticeMs();
// True when the server told of a dropout since the mark.
bool DroppedOutSince(const LinkMark& mark);

// Waits, a window's tick at a time, until what a transfer handed to the
// output has left and the server has had the time to tell of a dropout that
// took its last bytes.
class LeaveWatch {
 public:
  // True once nothing waits in the output and DropoutNoticeMs() has passed
  // since it was first found so; false while something waits.
  bool left();
  // Starts again: the next left() looks afresh.
  void reset() { since_.invalidate(); }

 private:
  QElapsedTimer since_;
};

// Where an update's slices are, from its mark on: on their way, all left,
// or left over a link that failed or a server that dropped out (then the
// whole update has to be sent again: it cannot be sent again in part). The
// one check of every window that sends an update.
enum class UpdateState { Leaving, Sent, Failed, DroppedOut };
UpdateState UpdateSent(const LinkMark& mark, LeaveWatch& watch);
// Fixed size, the dialog's frame (close and minimise boxes), application
// modal, centred on the main screen, the controls' 11-pixel font.
void SetUpDialog(QWidget* w, int width, int height, const char* title);

}  // namespace TransferSupport
