#pragma once
// The "MIDI Setup" window: the instrument's input and output ports, a
// controller keyboard's input, the global MIDI channel and the on-line state.
// One instance, created hidden on first use (the note player's release timer
// and the poll reach it too) and destroyed when it closes: by Done, Escape or
// the close button alike.

#include <cstdint>

#include "ui/core/EndingDialog.h"

class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class msCheckClass;
class MChannelClass;
class MSButton;

class MIDI_IO : public EndingDialog {
  Q_OBJECT

 public:
  static MIDI_IO* instance();  // created hidden when it does not exist
  static bool exists();
  static MIDI_IO* existing();  // nullptr when it does not exist
  static void release();  // destroys the instance at once (tests, end of run)

  static constexpr int kWidth = 604, kHeight = 392;

  // Controls, by their names.
  QPushButton* Welcl = nullptr;  // "Done"
  QPushButton* Gtt = nullptr;    // "Poll"
  QTimer* WinMidiTimer = nullptr;
  QTimer* TimerNote = nullptr;
  QTreeWidget* cbk = nullptr;
  QTreeWidget* cbi = nullptr;
  QTreeWidget* Cbo = nullptr;
  QLabel* ChKbd_LB = nullptr;
  msCheckClass* ChKbd = nullptr;
  MChannelClass* MChannel = nullptr;
  QLabel* mSChanCap = nullptr;
  QLabel* StatC = nullptr;
  MSButton* MSButton1 = nullptr;
  MSButton* MSButton2 = nullptr;
  QLabel* cbi_LB = nullptr;
  QLabel* cbo_LB = nullptr;
  QLabel* cbk_LB = nullptr;
  MSButton* MSButton3 = nullptr;
  QTimer* TimerConn = nullptr;
  QLabel* StaticText1 = nullptr;

  void DisplayDevices();
  void SetMidiControlPort(int port);
  void SetOffLine();
  void SetOnLine();
  void SetViews(int type);
  bool DeviceList_Changed();

  void Event_Activate();
  void TimerConn_Action();
  void TimerNote_Action();

  // Whether the status line is bold and its text colour (tests and pictures).
  bool statusBold() const;
  QColor statusColor() const;

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  // Every way out: the notes still held end, the timers stop.
  void End_Window(int r) override;

 private:
  MIDI_IO();
  ~MIDI_IO() override;
  void CreateControls();
  void Event_Open();
  void cbi_Change();
  void Cbo_Change();
  void cbk_Change();
  void ChKbd_Clicked();
  // A click or double-click on a row of one of the lists.
  void Row_Chosen(QTreeWidget* list, QTreeWidgetItem* item);
  // Polls the instrument (Midi_Module::POLL), noting which messages the poll
  // handed to the port, so that a poll the MIDI server may have lost is sent
  // again (see TimerConn_Action).
  void Poll();
  bool pollMayBeLost();
  void setStatus(const QString& text, QColor colour, bool bold);
  static int selectedRow(QTreeWidget* list);
  static void selectRow(QTreeWidget* list, int row);

  // The messages of the last poll, as the server's account numbers them:
  // from pollFrom_ + 1 to pollTo_; pollTo_ is known once nothing of the
  // editor's waits in the output queue any more.
  uint64_t pollFrom_ = 0, pollTo_ = 0;
  bool pollLeaving_ = false;
};
