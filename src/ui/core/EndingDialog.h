#pragma once
// A dialog with one ending. Its Cancel (or Exit), the Escape key, the window
// manager's close button, a close() by the editor and the window's own OK all
// leave it through done(): the window's End_Window runs once, then the dialog
// closes (hidden, and destroyed when it deletes on close), and a modal run
// returns. While the window must stay (something is leaving that it waits for)
// every one of these ways out waits alike: the window stays and nothing ends.
//
// Qt ends a dialog on Escape through reject() without a close event, and a
// close event ends it through reject() as well; a window that kept its ending
// in closeEvent would skip it on Escape. Here no way out can skip it.

#include <QDialog>

class QCloseEvent;

class EndingDialog : public QDialog {
  Q_OBJECT

 public:
  // Every way out: runs the ending once (unless the window must stay), then
  // closes as QDialog::done does.
  void done(int r) final;

 protected:
  explicit EndingDialog(QWidget* parent = nullptr, Qt::WindowFlags f = {});

  // What the window's Cancel does besides closing: flags cleared, timers
  // stopped, what it changed put back. r is QDialog::Accepted when the
  // window's own OK ends it (accept()), Rejected for every other way out.
  virtual void End_Window(int r) = 0;
  // True while the window waits for something that is leaving: no way out
  // ends it then.
  virtual bool MustStay() const { return false; }

  // The close button and close(): as Cancel (or waits, as above).
  void closeEvent(QCloseEvent* e) final;

 private:
  void endOnce(int r);

  bool ended_ = false;
};
