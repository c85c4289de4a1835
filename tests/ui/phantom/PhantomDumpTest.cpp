// "Dump Bank to Bank C" from the phantom-bank window's menu, through the
// transmit window, onto the recording MIDI port: what the instrument receives.

#include <gtest/gtest.h>

#include <QPointer>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/phantom/Phantom_Hooks.h"
#include "model/phantom/Phantom_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/Midi_OSX_Module.h"
#include "support/FakePort.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnv.h"
#include "support/TestPrograms.h"
#include "ui/app/WindowHooks.h"
#include "ui/core/ModelBridge.h"
#include "ui/menus/PhanBar.h"
#include "ui/phantom/PhanSnd.h"
#include "ui/transfer/M_TRN.h"
#include "support/TransferWindowsClosed.h"

namespace PM = Phantom_Module;

namespace {

// Recognises a three-byte MIDI control-change message on any channel (status byte's high nibble is
// 0xB) whose controller number is 0x20, the bank-select LSB in the MIDI standard. The third byte
// names the bank, so B3 20 02 selects bank 2 on channel 4.
bool IsBankSelect(const std::string& m) {
  return m.size() == 3 && (static_cast<unsigned char>(m[0]) & 0xF0) == 0xB0 && m[1] == 0x20;
}
// Counts a message as a program write only when it is exactly 154 bytes long with 0x03 at byte 4.
// In that layout byte 5 holds the slot and bytes 6 to 148 hold the program body.
bool IsWrite(const std::string& m) { return m.size() == 154 && m[4] == 0x03; }

class PhantomDumpTest : public ::testing::Test {
 protected:
  zidtest::ScriptedDialogs dialogs;
  // Set by openFakePort in SetUp. The test reads everything sent through it after the dump.
  FakeMidiBackend* port = nullptr;

  void SetUp() override {
    ZZZZA.reset();
    zidtest::resetMidiState();
    Plv_Initial_Module::InitCat();
    Plv_FileM_Module::reset();
    Files_Hooks::reset();
    PhantomHooks.reset();
    PM::reset();
    ModelBridge::installForwarders();
    // Deletes whatever file sits at the list path, so nothing written by an earlier run exists
    // when the test begins.
    std::filesystem::remove(PM::ListFilePath());
    zidtest::openFakePort(port);
    Midi_OSX_Module::SetPace(1e6);
    RODO_Midi_Module::InstallSeams();
    WindowHooks::InstallAll();  // the store opens the transmit window through its hook
  }
  // Releases the phantom window and any transfer windows before the hooks are uninstalled and the
  // port is closed, so no window outlives the hooks or the port it was opened with.
  void TearDown() override {
    PhanSnd::release();
    zidtest::closeTransferWindows();
    WindowHooks::UninstallAll();
    zidtest::closeFakePort();
    PhantomHooks.reset();
    Files_Hooks::reset();
    PM::reset();
    A_____A.reset();
  }
};

}  // namespace

TEST_F(PhantomDumpTest, DumpBankToBankCSendsExactlyTheProgramsTheBankHolds) {
  PhanSnd& w = PhanSnd::instance();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Each slot gets a different seed (300 to 309) and name, so a write that carries the wrong
  // slot's data fails the byte comparison below.
  for (int s = 0; s < 10; ++s) {
    PM::PHANP[0][s] = std::make_shared<Rodo_Program>();
    PM::PHANP[0][s]->setDataStr(zidtest::seededProgramData(300 + s, "Ghost " + std::to_string(s), 5));
  }
  Rodo_Banks::SetCurrentBank(0);
  // Drops everything sent during set-up, so only the dump's own messages are counted.
  port->clearSent();

  QAction* dump = w.Bar->item("MIDIDumpBanktoBank", 2);
  ASSERT_NE(dump, nullptr);
  EXPECT_EQ(dump->text(), "Dump Bank to Bank C");
  dump->trigger();
  // The action sets the receive type to 1002 before the transmit window is looked up. The test
  // pins that value.
  EXPECT_EQ(A_____A.Receive_TYPE, 1002);
  // A QPointer becomes null if the window is destroyed, so later reads through trn cannot reach a
  // deleted window unnoticed.
  QPointer<M_TRN> trn = M_TRN::current();
  ASSERT_NE(trn, nullptr);
  EXPECT_TRUE(trn->isVisible());
  // Lets the new window finish showing before the Start button is clicked.
  QApplication::processEvents();
  QTest::mouseClick(trn->StartCom, Qt::LeftButton);

  // Waits up to 60 seconds. On failure it prints the status text the window last showed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return trn->Stat->text() == "Bank Sent!"; }, 60000)) << trn->Stat->text().toStdString();

  std::vector<std::string> banks, writes;
  for (const auto& m : port->sent()) {
    if (IsBankSelect(m)) banks.push_back(m);
    if (IsWrite(m)) writes.push_back(m);
  }
  ASSERT_FALSE(banks.empty());
  // With A counted as 0, bank C is 2, and every bank select must name it.
  for (const auto& m : banks) EXPECT_EQ(m[2], 2) << "bank C";
  // Exactly ten writes are expected, one for each filled slot. Slots 1 to 9 of the bank hold
  // nothing and must send nothing.
  ASSERT_EQ(writes.size(), 10u);
  for (int s = 0; s < 10; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(static_cast<unsigned char>(writes[s][5]), s);
    // The message has a 6-byte head and the data string a 5-byte head, so the same 143 body bytes
    // are compared. For slot 3 that is writes[3][6..148] against data[5..147].
    EXPECT_EQ(writes[s].substr(6, 143), PM::PHANP[0][s]->getDataStr().substr(5, 143));
  }
  // After the dump, the current phantom bank number reads as bank C.
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 2);
}
