// Every way out of a dialog or transfer window ends it as its Cancel (or Exit)
// does: the Escape key, the window manager's close button and a close by the
// editor, in each state the window can be in. Afterwards no flag of the ended
// work is left, nothing more goes out, and TRANSMIT in the bank window sends
// the bank's programs. The real bank window, the real transfer windows and a
// fake instrument on the recording MIDI port.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/tools/Tools_Hooks.h"
#include "model/transfer/ReceiveRules.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "support/FakePort.h"
#include "support/BankWindowState.h"
#include "support/MidiState.h"
#include "support/Pump.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestPrograms.h"
#include "ui/app/App.h"
#include "ui/app/WindowHooks.h"
#include "ui/banks/BankLists.h"
#include "ui/banks/MBANK.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/core/ModelBridge.h"
#include "ui/core/NoteKeys.h"
#include "ui/midi/MIDI_IO.h"
#include "ui/resources/ResourcePath.h"
#include "ui/tools/SPA.h"
#include "ui/transfer/M_REC.h"
#include "ui/transfer/M_TRN.h"
#include "ui/transfer/M_UP.h"
#include "ui/transfer/OS_Firmware340.h"
#include "ui/core/OutputPort.h"
#include "ui/transfer/TransferSupport.h"
#include "support/TransferWindowsClosed.h"

namespace {

// True for a three-byte control change on any channel (status 0xB0 to 0xBF) for controller 0x20,
// the MIDI bank-select LSB. Its third byte is the bank number, which pump copies into synthBank.
bool IsBankSelect(const std::string& m) {
  return m.size() == 3 && (static_cast<unsigned char>(m[0]) & 0xF0) == 0xB0 && m[1] == 0x20;
}
// Controller 0x00 (bank-select MSB) with value 0. transmitSendsTheBank expects it right before the
// LSB.
bool IsBankSelectHead(const std::string& m) {
  return m.size() == 3 && (static_cast<unsigned char>(m[0]) & 0xF0) == 0xB0 && m[1] == 0x00 && m[2] == 0x00;
}
// A seven-byte SysEx with byte 4 equal to 0x06. Byte 5 is the program asked for, as in the request
// built in the last test: F0 04 01 Dev_ID 06 program F7.
bool IsRequest(const std::string& m) {
  return m.size() == 7 && static_cast<unsigned char>(m[0]) == 0xF0 && m[4] == 0x06;
}
// A program write is 154 bytes ending in F7, with byte 4 equal to 0x03. Byte 5 is the slot, and
// the 143 bytes from offset 6 are the program data compared against Data143.
bool IsWrite(const std::string& m) {
  return m.size() == 154 && static_cast<unsigned char>(m[0]) == 0xF0 && m[1] == 0x04 && m[2] == 0x01 &&
         m[4] == 0x03 && static_cast<unsigned char>(m.back()) == 0xF7;
}

enum class Way { Escape, CloseButton, EditorClose };

const char* WayName(Way w) {
  switch (w) {
    case Way::Escape:
      return "Escape";
    case Way::CloseButton:
      return "the close button";
    case Way::EditorClose:
      return "closed by the editor";
  }
  return "";
}

// An update file: SysEx messages the instrument's operating system takes,
// recognisable on the wire by their maker byte 0x7D.
std::string UpdateFile(size_t bytes) {
  // Builds 64-byte messages: F0 7D 55, then 60 counter bytes, then F7. The counter bytes are
  // masked to 0x7F so they stay SysEx data bytes, and they depend on d.size(), so each message
  // differs from the others.
  std::string d;
  while (d.size() < bytes) {
    std::string m = "\xF0\x7D\x55";
    for (int i = 0; i < 60; ++i) m.push_back(static_cast<char>((d.size() + i) & 0x7F));
    m.push_back(static_cast<char>(0xF7));
    d += m;
  }
  // Cutting to exactly `bytes` can end mid-message, so the last byte is forced to F7. For 900
  // bytes that gives 14 whole messages (896 bytes) and a 4-byte tail ending in F7.
  d.resize(bytes);
  d.back() = static_cast<char>(0xF7);
  return d;
}

// Each test uses the real bank window over 7 local banks and a fake instrument on the fake MIDI
// port. The test's own pump plays the instrument: it answers requests and stores writes in mem, so
// any test can compare what reached the instrument with the local banks.
class WindowEndings : public ::testing::Test {
 protected:
  App app;
  zidtest::ScriptedDialogs dialogs;
  FakeMidiBackend* fake = nullptr;
  MBANK* bank = nullptr;
  int displayAll = 0;  // refreshes of the bank grid from the bank
  // The instrument: seven banks of its own programs (143 data bytes each); it
  // answers program requests from the bank selected and stores the writes.
  std::array<std::array<std::string, 128>, 7> mem;
  // The bank the fake instrument has selected, taken from the last bank-select LSB. Outside 0 to 6
  // it has no bank in mem, so pump ignores requests and writes.
  int64_t synthBank = 0;
  // How many messages in sent() pump has already read. It must go back to 0 whenever the fake's
  // list is cleared; otherwise pump would skip the new messages.
  size_t seen = 0;
  // Bank A's names and data before a window that changes it opens.
  std::vector<std::pair<std::string, std::string>> kept;

  // Local programs are named "Mine b-n" and come from seeds 50000 upward. The instrument's
  // programs are "Synth b-n" from other seeds. A name or data string therefore shows which side a
  // slot's program came from.
  void SetUp() override {
    zidtest::resetForBankWindow();
    dialogs.install();
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n) {
        auto p = std::make_shared<Rodo_Program>();
        const std::string name = "Mine " + std::to_string(b) + "-" + std::to_string(n);
        p->setDataStr(zidtest::seededProgramData(50000 + 1000 * b + n, name, 1));
        p->Name = name;
        Rodo_Banks::Put(b, n, p);
        mem[b][n] = Rodo_Sysex::Data143(
            zidtest::seededProgramData(1000 * b + n, "Synth " + std::to_string(b) + "-" + std::to_string(n), 2));
      }
    zidtest::openFakePort(fake);
    // A fast pace lets output drain almost at once. startUpdate slows it down so that an update is
    // still queued when its window is left.
    Midi_OSX_Module::SetPace(1e6);
    WindowHooks::InstallAll();
    bank = MBANK::instance();
    bank->TimerIntr->stop();
    bank->show();
    QApplication::processEvents();
    // The previous BankDisplayAll hook is captured by value and still called. Wrapping it only
    // counts the grid refreshes that gridFollows is checked against.
    auto grid = Files_Hooks::hooks().BankDisplayAll;
    Files_Hooks::hooks().BankDisplayAll = [this, grid] {
      ++displayAll;
      if (grid) grid();
    };
  }

  // Windows are closed and their deferred deletes delivered before the hooks are removed and the
  // bank window is released. The port is closed and the shared state is reset last.
  void TearDown() override {
    zidtest::closeTransferWindows();
    for (const char* tag : {"KBD", "RME"}) OS_FirmwareEdition::CloseWindow(tag);
    if (OS_Firmware340* w = OS_Firmware340::current()) w->close();
    if (SPA* w = SPA::instance()) w->close();
    MIDI_IO::release();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    WindowHooks::UninstallAll();
    MBANK::release();
    std::filesystem::remove(Rodo_Lib_Module::LibraryFilePath());
    zidtest::closeFakePort();
    Rodo_Lib_Module::reset();
    MidiHooks.reset();
    ToolsHooks.reset();
    BankWindowHooks.reset();
    Files_Hooks::reset();
    A_____A.reset();
    ZZZZA.reset();
    NoteKeys::clear();
    ResourcePath::setFolder(QString());
  }

  std::vector<std::string> sent() const { return fake->sent(); }

  // The instrument reads what reached it and answers.
  void pump() {
    // pump reads only the messages after seen. A bank select is applied before the request or
    // write in the same message is looked at, so requests after a select are answered from the new
    // bank. Answers are injected as instrument input, and writes overwrite mem so later checks see
    // what actually arrived.
    const std::vector<std::string> s = sent();
    for (; seen < s.size(); ++seen) {
      const std::string& m = s[seen];
      if (IsBankSelect(m)) synthBank = m[2];
      if (synthBank < 0 || synthBank > 6) continue;
      if (IsRequest(m) && static_cast<unsigned char>(m[5]) < 128)
        fake->inject(MidiBackend::InstrumentIn,
                     Rodo_Sysex::BankProgram(A_____A.Dev_ID, m[5], mem[synthBank][static_cast<size_t>(m[5])]));
      if (IsWrite(m)) mem[synthBank][static_cast<unsigned char>(m[5])] = m.substr(6, 143);
    }
  }
  // Lets the editor and the instrument run until done() or timeoutMs.
  bool run(const std::function<bool()>& done, int timeoutMs = 30000) {
    // pump runs before every done() check, so a condition that depends on an instrument answer can
    // become true. run returns false if done() is still false after timeoutMs.
    return zidtest::pumpUntil(
        [&] {
          pump();
          return done();
        },
        timeoutMs);
  }
  // Both the editor's output queue and the port layer must be empty, so nothing is still on its
  // way.
  bool drained() const { return OutputPort::OutputPending() == 0 && Midi_OSX_Module::OutputDrained(); }
  // Counts program writes from index mark onward. Right after clearSent, a mark of 0 means
  // everything sent in the current pass.
  int writesSince(size_t mark) const {
    const std::vector<std::string> s = sent();
    int n = 0;
    for (size_t i = mark; i < s.size(); ++i) n += IsWrite(s[i]);
    return n;
  }
  std::string bytesSince(size_t mark) const {
    const std::vector<std::string> s = sent();
    std::string all;
    for (size_t i = mark; i < s.size(); ++i) all += s[i];
    return all;
  }

  // Puts an update in place as if one had been loaded. Every ending must bring Update_ON back to
  // 0.
  void loadUpdate(size_t bytes) {
    A_____A.SYSEXSTR = UpdateFile(bytes);
    A_____A.Update_ON = 1;
  }
  // A press of one of the bank window's drawn buttons.
  void press(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center()); }

  // Escape goes to the dialog's key handling. The close button goes through the QWindow, as a
  // window manager would ask. EditorClose calls QWidget::close directly. processEvents lets the
  // close be handled before the caller checks the window.
  void leave(QDialog* w, Way way) {
    switch (way) {
      case Way::Escape:
        QTest::keyClick(w, Qt::Key_Escape);
        break;
      case Way::CloseButton:
        // A failed ASSERT here returns only from leave. The loop in the test stops afterwards
        // through HasFatalFailure.
        ASSERT_NE(w->windowHandle(), nullptr);
        w->windowHandle()->close();  // as the window manager asks
        break;
      case Way::EditorClose:
        w->close();
        break;
    }
    QApplication::processEvents();
  }

  // TRANSMIT in the bank window, Start: the bank window's current bank goes
  // out, a bank select and then its programs in order, and nothing else; the
  // transmit is cancelled after a few programs.
  void transmitSendsTheBank(int programs = 3) {
    // Waiting for the output to drain first keeps leftovers from the ended window out of the part
    // after mark.
    ASSERT_TRUE(run([&] { return drained(); }));
    const size_t mark = sent().size();
    press(bank->But_Trans);
    QPointer<M_TRN> t = M_TRN::current();
    ASSERT_TRUE(t);
    QApplication::processEvents();
    EXPECT_FALSE(t->HScroll1->isHidden()) << "the transmit window opens in its bank form";
    QTest::mouseClick(t->StartCom, Qt::LeftButton);
    ASSERT_TRUE(run([&] { return writesSince(mark) >= programs; }));
    QTest::mouseClick(t->PushButton1, Qt::LeftButton);  // Cancel
    ASSERT_TRUE(run([&] { return drained(); }));
    const int64_t cur = Rodo_Banks::Cur_PBN();
    const std::vector<std::string> all = sent();
    // Only messages sent since mark count. With 3 programs, s[0] is the MSB 0, s[1] is the LSB
    // carrying the current bank, and s[2] to s[4] write slots 0 to 2, each with that slot's local
    // data.
    const std::vector<std::string> s(all.begin() + static_cast<std::ptrdiff_t>(mark), all.end());
    ASSERT_GE(s.size(), 2u + programs);
    EXPECT_TRUE(IsBankSelectHead(s[0]));
    EXPECT_TRUE(IsBankSelect(s[1]) && s[1][2] == cur);
    // Every message after the bank select must be a program write, so no update bytes or other
    // messages can slip in.
    for (size_t i = 2; i < s.size(); ++i) {
      ASSERT_TRUE(IsWrite(s[i])) << "message " << i << " of " << s.size() << " is no program write";
      const size_t slot = i - 2;
      EXPECT_EQ(static_cast<unsigned char>(s[i][5]), slot);
      EXPECT_EQ(s[i].substr(6, 143), Rodo_Sysex::Data143(Rodo_Banks::Slot(cur, static_cast<int64_t>(slot))->getDataStr()))
          << "program " << slot;
    }
    // Cancel must clear the transmit flag and leave no receive type behind.
    EXPECT_FALSE(A_____A.Transmit_ON);
    EXPECT_EQ(A_____A.Receive_TYPE, 0);
  }

  // One window, shown and brought into a state.
  struct Row {
    const char* window;
    const char* state;
    // Returns the dialog, shown and already in the state this row describes.
    std::function<QDialog*(WindowEndings&)> open;
    // Something is leaving that the window waits for: a key or button leaves
    // it open until left() holds; then it is left the same way again when it
    // did not go by itself.
    std::function<bool(WindowEndings&)> left;
    bool gridFollows = false;  // an early end shows the bank then current
    std::function<void(WindowEndings&)> check;  // once the window is gone
  };

  static std::vector<Row> Rows();
};

std::vector<WindowEndings::Row> WindowEndings::Rows() {
  constexpr size_t kUpdate = 900;  // four slices
  // The pace is slowed so the update is still queued when the window is left. The wait ends once
  // the first message is out, and OutputPending above 0 shows that more is still waiting.
  auto startUpdate = [](WindowEndings& f, QDialog* w, QPushButton* start) {
    const size_t mark = f.sent().size();
    Midi_OSX_Module::SetPace(3000);  // a third of a second of cable
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_TRUE(f.run([&] { return f.sent().size() > mark; })) << "the update is under way";
    EXPECT_GT(OutputPort::OutputPending(), 0u);
    return w;
  };
  // True once all output has drained and the bytes sent so far end with the whole loaded update.
  // Only the tail is compared, so a bank select sent earlier does not matter.
  auto allSent = [](WindowEndings& f) {
    const std::string& data = A_____A.SYSEXSTR;
    const std::string all = f.bytesSince(0);
    return f.drained() && all.size() >= data.size() && all.substr(all.size() - data.size()) == data;
  };
  return {
      {"Duvedid OS Update", "idle, the update loaded",
       [](WindowEndings& f) -> QDialog* {
         f.loadUpdate(kUpdate);
         return M_UP::ShowWindow();
       },
       nullptr, false, [](WindowEndings& f) { EXPECT_TRUE(f.sent().empty()) << "nothing of the update went out"; }},
      {"Duvedid OS Update", "sending its slices",
       [startUpdate](WindowEndings& f) -> QDialog* {
         f.loadUpdate(kUpdate);
         M_UP* w = M_UP::ShowWindow();
         QApplication::processEvents();
         return startUpdate(f, w, w->StartCom);
       },
       [allSent](WindowEndings& f) {
         M_UP* w = M_UP::current();
         return allSent(f) && w != nullptr && w->PushButton1->isEnabled();  // Exit
       },
       false, nullptr},
      {"Duvedid OS Update", "sent, at Exit",
       [](WindowEndings& f) -> QDialog* {
         f.loadUpdate(kUpdate);
         M_UP* w = M_UP::ShowWindow();
         QApplication::processEvents();
         QTest::mouseClick(w->StartCom, Qt::LeftButton);
         EXPECT_TRUE(f.run([&] { return w->PushButton1->isEnabled(); }));
         return w;
       },
       nullptr, false, nullptr},
      {"Transmit Duvedid Bank", "idle in its update form",
       [](WindowEndings& f) -> QDialog* {
         f.loadUpdate(kUpdate);
         f.press(f.bank->But_Trans);
         M_TRN* w = M_TRN::current();
         QApplication::processEvents();
         EXPECT_TRUE(w && w->HScroll1->isHidden()) << "the update form";
         return w;
       },
       nullptr, false, [](WindowEndings& f) { EXPECT_TRUE(f.sent().empty()) << "nothing of the update went out"; }},
      {"Transmit Duvedid Bank", "sending an update",
       [startUpdate](WindowEndings& f) -> QDialog* {
         f.loadUpdate(kUpdate);
         f.press(f.bank->But_Trans);
         M_TRN* w = M_TRN::current();
         QApplication::processEvents();
         return startUpdate(f, w, w->StartCom);
       },
       [allSent](WindowEndings& f) { return allSent(f) && M_TRN::current() == nullptr; },
       false, nullptr},
      {"Transmit Duvedid Bank", "idle",
       [](WindowEndings& f) -> QDialog* {
         f.press(f.bank->But_Trans);
         return M_TRN::current();
       },
       nullptr, false, nullptr},
      {"Transmit Duvedid Bank", "sending the bank",
       [](WindowEndings& f) -> QDialog* {
         f.press(f.bank->But_Trans);
         M_TRN* w = M_TRN::current();
         QApplication::processEvents();
         QTest::mouseClick(w->StartCom, Qt::LeftButton);
         // Ending during a bank transmit is one of the two states marked gridFollows, so the grid
         // must be refreshed.
         EXPECT_TRUE(f.run([&] { return f.writesSince(0) >= 3; }));
         EXPECT_TRUE(A_____A.Transmit_ON);
         return w;
       },
       nullptr, true, nullptr},
      {"Receive Duvedid Bank", "idle",
       [](WindowEndings& f) -> QDialog* {
         f.press(f.bank->But_Recv);
         return M_REC::current();
       },
       nullptr, false, nullptr},
      {"Receive Duvedid Bank", "receiving",
       [](WindowEndings& f) -> QDialog* {
         f.press(f.bank->But_Recv);
         M_REC* w = M_REC::current();
         QApplication::processEvents();
         QTest::mouseClick(w->StartCom, Qt::LeftButton);
         EXPECT_TRUE(f.run([&] { return w->PBar->value() >= 3; }));
         EXPECT_TRUE(A_____A.Receive_ON);
         return w;
       },
       nullptr, true,
       [](WindowEndings&) { EXPECT_FALSE(ReceiveRules::BankReceive().awaiting()) << "no answer awaited"; }},
      {"Duvedid OS Firmware 3.5 - Keyboards only!", "an update pending",
       [](WindowEndings& f) -> QDialog* {
         QDialog* w = OS_FirmwareEdition::ShowWindow("KBD");
         f.loadUpdate(kUpdate);
         return w;
       },
       nullptr, false, [](WindowEndings&) { EXPECT_EQ(OS_FirmwareEdition::current("KBD"), nullptr); }},
      {"Duvedid OS Firmware 3.5 - Rack (RME) only!", "an update pending",
       [](WindowEndings& f) -> QDialog* {
         QDialog* w = OS_FirmwareEdition::ShowWindow("RME");
         f.loadUpdate(kUpdate);
         return w;
       },
       nullptr, false, [](WindowEndings&) { EXPECT_EQ(OS_FirmwareEdition::current("RME"), nullptr); }},
      {"Duvedid OS Firmware 3.5", "idle",
       [](WindowEndings&) -> QDialog* { return OS_Firmware340::ShowWindow(); }, nullptr, false,
       [](WindowEndings&) { EXPECT_EQ(OS_Firmware340::current(), nullptr); }},
      {"Single Parameter Adjustment", "two programs changed",
       [](WindowEndings& f) -> QDialog* {
         // Bank A's names and data are recorded before the change. The check then requires all 128
         // slots to match this record once the window has ended.
         f.kept.clear();
         for (int n = 0; n < 128; ++n) f.kept.emplace_back(Rodo_Banks::Slot(0, n)->Name, Rodo_Banks::Slot(0, n)->getDataStr());
         const std::vector<SPA::Row> rows = {{"A-003", Rodo_Banks::Slot(0, 2)->Name, 2},
                                             {"A-006", Rodo_Banks::Slot(0, 5)->Name, 5}};
         SPA* w = SPA::ShowMe(f.bank, [rows] { return rows; });
         w->entries()->setCurrentIndex(111);  // the first name character
         QTest::keyClicks(w->field(), "Z");
         QTest::mouseClick(w->changeButton(), Qt::LeftButton);
         EXPECT_EQ(Rodo_Banks::Slot(0, 5)->Name.substr(0, 1), "Z");
         return w;
       },
       nullptr, false,
       [](WindowEndings& f) {
         for (int n = 0; n < 128; ++n) {
           EXPECT_EQ(Rodo_Banks::Slot(0, n)->Name, f.kept[static_cast<size_t>(n)].first) << "put back: " << n;
           EXPECT_EQ(Rodo_Banks::Slot(0, n)->getDataStr(), f.kept[static_cast<size_t>(n)].second) << n;
         }
         EXPECT_EQ(SPA::instance(), nullptr);
       }},
      {"MIDI Setup", "idle",
       [](WindowEndings&) -> QDialog* {
         MIDI_IO* w = MIDI_IO::instance();
         w->show();
         // While the setup window is shown Win_MIDI_IO is 1. The check requires it to be 0
         // afterwards and the window to be gone.
         EXPECT_EQ(Midi_Module::Win_MIDI_IO, 1);
         return w;
       },
       nullptr, false,
       [](WindowEndings&) {
         EXPECT_EQ(Midi_Module::Win_MIDI_IO, 0);
         EXPECT_FALSE(MIDI_IO::exists());
       }},
  };
}

// Every row is paired with every way of leaving, so each window state is ended by Escape, by the
// close button and by the editor. After each ending a transmit must send only the bank.
TEST_F(WindowEndings, EscapeAndTheCloseButtonEndEveryWindowAsItsCancelDoes) {
  for (const Row& row : Rows()) {
    for (Way way : {Way::Escape, Way::CloseButton, Way::EditorClose}) {
      SCOPED_TRACE(std::string(row.window) + ", " + row.state + ", left by " + WayName(way));
      // Clearing the fake and seen together makes sent().empty(), writesSince(0) and bytesSince(0)
      // refer to this pass only. mem keeps what earlier passes wrote.
      fake->clearSent();
      seen = 0;
      QPointer<QDialog> w = row.open(*this);
      ASSERT_TRUE(w);
      QApplication::processEvents();
      ASSERT_TRUE(w->isVisible());
      const int gridBefore = displayAll;

      leave(w, way);
      // Rows with a left condition keep the window open through the first leave. The test waits up
      // to 60 s for the update to finish, then restores the fast pace and leaves again if the
      // window is still there.
      if (row.left) {
        EXPECT_TRUE(w && w->isVisible()) << "the window waits for what is leaving";
        EXPECT_TRUE(run([&] { return row.left(*this); }, 60000)) << "the update left whole";
        Midi_OSX_Module::SetPace(1e6);
        if (w && w->isVisible()) leave(w, way);
      }
      // Delivering deferred deletes makes the QPointer null for a window that scheduled its own
      // deletion.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(w.isNull()) << "the window ended";
      EXPECT_EQ(A_____A.Update_ON, 0);
      EXPECT_FALSE(A_____A.Receive_ON);
      EXPECT_FALSE(A_____A.Transmit_ON);
      EXPECT_EQ(A_____A.Receive_TYPE, 0);
      EXPECT_EQ(displayAll > gridBefore, row.gridFollows) << "the grid shows the bank then current";

      // Nothing more goes out once what was under way has left.
      EXPECT_TRUE(run([&] { return drained(); }));
      const size_t after = sent().size();
      // Here run is expected to time out: no new message within 300 ms is the pass.
      EXPECT_FALSE(run([&] { return sent().size() > after; }, 300)) << "something went out after the end";
      if (row.check) row.check(*this);
      transmitSendsTheBank();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      // A fatal failure inside a helper returns only from that helper, so the loop stops here
      // instead of going on in a broken state.
      if (HasFatalFailure()) return;
    }
  }
}

// The steps as a user takes them: Help > "Veza Zidedav OS Update From File",
// a file chosen, the update window (modal) left by Escape, OK at the second
// prompt and its file dialog cancelled; then TRANSMIT in the bank window and
// Start: the whole bank goes to the instrument and nothing of the update.
TEST_F(WindowEndings, AnUpdateLeftByEscapeIsNotSentByTheNextTransmit) {
  const std::filesystem::path file = std::filesystem::path(zidtest::makeTempDir("escape")) / "update.syx";
  const std::string update = UpdateFile(300);
  std::ofstream(file, std::ios::binary) << update;
  // Two scripted answers, one for each file dialog the menu item opens.
  dialogs.openFiles = {file.string(), ""};
  QAction* item = nullptr;
  for (QAction* a : bank->menuBar()->findChildren<QAction*>())
    if (a->text() == "Veza Zidedav OS Update From File") item = a;
  ASSERT_NE(item, nullptr);

  QString loaded;
  bool left = false;
  QTimer escape;  // acts once the update window is on screen, inside its modal run
  escape.setInterval(5);
  QObject::connect(&escape, &QTimer::timeout, [&] {
    M_UP* w = M_UP::current();
    if (left || w == nullptr || !w->isVisible()) return;
    loaded = w->Stat->text();
    QTest::keyClick(w, Qt::Key_Escape);
    left = true;
  });
  escape.start();
  item->trigger();  // returns when the passes have ended
  escape.stop();
  EXPECT_TRUE(left);
  EXPECT_EQ(loaded, "Loaded Sysex: 300 bytes.");
  // Both prompts must have been shown, one before each file dialog.
  EXPECT_EQ(dialogs.told, (std::vector<std::string>{"Select BANK ... Sysex Update file", "Select BANK  ... Sysex Update file"}));
  EXPECT_EQ(A_____A.Update_ON, 0);

  const int64_t cur = Rodo_Banks::Cur_PBN();
  A_____A.TimeIntTP = 1;  // the shortest pause
  press(bank->But_Trans);
  QPointer<M_TRN> t = M_TRN::current();
  ASSERT_TRUE(t);
  QApplication::processEvents();
  QTest::mouseClick(t->StartCom, Qt::LeftButton);
  // The wait ends when the window shows "Bank Sent!" or is gone. The next line requires that it
  // stayed open.
  ASSERT_TRUE(run([&] { return !t || t->Stat->text() == "Bank Sent!"; }, 60000));
  ASSERT_TRUE(t) << "the transmit window stays open with its bank sent";
  // Each of the instrument's 128 slots in the current bank must hold exactly the local program,
  // which shows the whole bank arrived.
  for (int n = 0; n < 128; ++n)
    EXPECT_EQ(mem[static_cast<size_t>(cur)][static_cast<size_t>(n)],
              Rodo_Sysex::Data143(Rodo_Banks::Slot(cur, n)->getDataStr()))
        << "program " << n;
  EXPECT_EQ(writesSince(0), 128);
  // The update's first 64 bytes are its first whole message, from F0 to F7. They must not appear
  // anywhere in what was sent.
  EXPECT_EQ(bytesSince(0).find(update.substr(0, 64)), std::string::npos) << "nothing of the update went out";
}

// Escape in the middle of a receive ends it; a pick in the bank list then
// asks for its program and loads the answer, as before any receive.
TEST_F(WindowEndings, APickAfterAReceiveLeftByEscapeAsksForItsProgramAndLoadsIt) {
  press(bank->But_Recv);
  QPointer<M_REC> w = M_REC::current();
  ASSERT_TRUE(w);
  QApplication::processEvents();
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  // The receive is left while in progress, after at least 5 programs have arrived.
  ASSERT_TRUE(run([&] { return w->PBar->value() >= 5; }));
  QTest::keyClick(w, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_FALSE(A_____A.Receive_ON);
  ASSERT_TRUE(run([&] { return drained(); }));

  const int64_t cur = Rodo_Banks::Cur_PBN();
  for (int row : {40, 90}) {
    const size_t mark = sent().size();
    BankListView* list = bank->PrGrid;
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(row, 1)).center());
    // The request the pick should send has the seven-byte form IsRequest checks. pump answers it
    // with mem[cur][row].
    const std::string request = std::string("\xF0\x04\x01", 3) + static_cast<char>(A_____A.Dev_ID) + '\x06' +
                                static_cast<char>(row) + '\xF7';
    ASSERT_TRUE(run([&] {
      const std::vector<std::string> s = sent();
      return std::find(s.begin() + static_cast<std::ptrdiff_t>(mark), s.end(), request) != s.end();
    })) << "the pick of row " << row << " asks for its program";
    const std::string name = "Synth " + std::to_string(cur) + "-" + std::to_string(row);
    // The loaded name must be the instrument's "Synth cur-row" and not the local "Mine" program.
    // The slot's data must then equal what the instrument holds.
    EXPECT_TRUE(run([&] { return A_____A.MV_Name[0].rfind(name, 0) == 0; })) << "its answer is loaded: " << name;
    EXPECT_EQ(Rodo_Sysex::Data143(Rodo_Banks::Slot(cur, row)->getDataStr()),
              mem[static_cast<size_t>(cur)][static_cast<size_t>(row)]);
  }
}

}  // namespace
