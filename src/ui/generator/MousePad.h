#pragma once
// The floating "X-Y Pad" window: one pad by itself, its state kept from one
// run to the next in "soundPad.prfn". One window for the run: its close box
// hides it; at quit the pad's current preset is written.

#include <QWidget>
#include <optional>
#include <string>

class PadControl;

class MousePad : public QWidget {
  Q_OBJECT
 public:
  // The run's window, made (and opened) on first use.
  static MousePad* instance();
  // The "X-Y Pad" menu command: the first time the window is made and shown
  // centred; afterwards it is only shown again.
  static void ShowXYPad();
  // Forgets the run's window (tests).
  static void destroyInstance();

  explicit MousePad(QWidget* parent = nullptr);
  ~MousePad() override;

  PadControl* PadC() const { return m_pad; }
  // The pad record last loaded or saved.
  std::optional<std::string> GF_PADSET;

  void Event_Open();
  // True cancels the close: the close box hides the window unless quitting.
  bool Event_CancelClose(bool appQuitting);
  void Event_Close();
  void File_Save_Pad();
  bool File_Load_Pad();

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  PadControl* m_pad = nullptr;
  bool m_saved = false;
};
