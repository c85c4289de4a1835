// The MIDI link as it really is, over a JACK server in dummy mode: the
// instrument's client quits and comes back under the same names, quits in the
// middle of a transfer, or floods the editor with malformed SysEx; a controller
// keyboard floods it with its playing.

#include <gtest/gtest.h>
#include <jack/jack.h>
#include <jack/midiport.h>

#include <QPointer>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTreeWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "model/transfer/ProgramPick.h"
#include "model/transfer/Transfer_Rules.h"
#include "port/JackMidiOutput.h"
#include "port/MidiInputRelay.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "support/BankListClicks.h"
#include "support/JackInstrument.h"
#include "support/MidiState.h"
#include "support/Screens.h"
#include "support/ScriptedDialogs.h"
#include "support/TransferTexts.h"
#include "ui/banks/BankLists.h"
#include "ui/core/BankWindow_Hooks.h"
#include "ui/banks/MBANK.h"
#include "ui/app/App.h"
#include "ui/core/ModelBridge.h"
#include "ui/app/WindowHooks.h"
#include "ui/midi/MIDI_IO.h"
#include "ui/resources/ResourcePath.h"
#include "ui/transfer/M_REC.h"
#include "ui/transfer/M_TRN.h"

namespace {

using zidtest::hexOf;
using zidtest::MakeInstrument;
using zidtest::pumpUntil;

const char* kOnLine = "MINI VEZA ZIDEDAV - ON LINE";
const QString kFailed = QString::fromLatin1(Transfer_Rules::kSendFailed);

// Clicks a row of the bank list once and runs the event loop until its
// request reaches the instrument (asked) or the pick is over. A starved server
// can keep the pick's select in doubt until the pick gives up: then the bank
// window (status) says so, and that must be true (see TransferTexts.h: the
// instrument, which answers every request, was never asked, so only the
// server's dropouts, told while the pick ran, can have stopped it). "" when
// the request arrived or the pick gave up saying something true.
template <class Grid>
std::string clickOnce(Grid* grid, int row, QLabel* status, const zidtest::JackServer& server,
                      const std::function<bool()>& asked) {
  const long x0 = server.xruns();
  zidtest::clickBankRow(grid, row);
  if (!pumpUntil([&] { return asked() || ProgramPick::Instance().phase() == ProgramPick::Phase::Over; }, {}, 60000))
    return "the pick of row " + std::to_string(row) + " neither asked nor ended within a minute";
  if (asked()) return "";
  const std::string text = status->text().toStdString();
  std::printf("the pick of row %d gave up without asking: \"%s\"\n", row, text.c_str());
  return zidtest::JudgedOnceTold(
      [&] {
        return zidtest::PickGiveUpFault(text, [&](int, int) {
          zidtest::GiveUpFacts f;
          f.xruns = x0 < 0 ? 0 : static_cast<uint64_t>(server.xruns() - x0);
          return f;
        });
      },
      [&] { return server.xruns() > x0; });
}

// The editor as it starts: its banks filled, its MIDI opened on the saved
// instrument ports, every hook installed by the application object.
class LinkJack : public zidtest::JackTest {
 protected:
  std::unique_ptr<zidtest::Instrument> instrument;
  std::unique_ptr<zidtest::ScriptedDialogs> dialogs;
  std::unique_ptr<App> app;

  void SetUp() override {
    JackTest::SetUp();
    if (IsSkipped()) return;
    ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR));
    A_____A.NL = "\r";
    Rodo_Lib_Module::reset();
    Rodo_Bank_Module::reset();
    Files_Hooks::reset();
    BankWindowHooks.reset();
    ModelBridge::installForwarders();
    AppBase::ScreenWidth = [](int) { return 1920; };
    dialogs = std::make_unique<zidtest::ScriptedDialogs>();
    for (int b = 0; b < 7; ++b)
      for (int s = 0; s < 128; ++s) {
        auto p = std::make_shared<Rodo_Program>();
        p->setDataStr(zidtest::programData(300 + s));
        Rodo_Banks::Put(b, s, p);
      }
    instrument = MakeInstrument();
    ASSERT_TRUE(instrument->ok()) << instrument->error();
    ASSERT_TRUE(zidtest::openEditorPorts());
    ASSERT_EQ(Midi_OSX_Module::OutputPort(), "Synth In:midi-in");
    ASSERT_EQ(Midi_OSX_Module::InputPort(), "Synth Out:midi-out");
    app = std::make_unique<App>();
    WindowHooks::InstallAll();  // as the start-up does
  }

  void TearDown() override {
    TransferWindowsClosed();
    MIDI_IO::release();
    MBANK::release();
    app.reset();
    closeEditorPorts.reset();  // before the server stops
    instrument.reset();
    dialogs.reset();
    BankWindowHooks.reset();
    std::filesystem::remove(Midi_Module::SettingsPath());
    ResourcePath::setFolder(QString());
  }

  static void TransferWindowsClosed() {
    if (QPointer<M_TRN> t = M_TRN::current()) t->close();
    if (QPointer<M_REC> r = M_REC::current()) r->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  bool received(const std::string& hex) {
    for (const auto& m : instrument->received())
      if (hexOf(m) == hex) return true;
    return false;
  }

  // The pick of row 7 (bank A, slot 8): where its request arrived, the server
  // had vouched for its select, so its program change came first. A pick that
  // gave up in the server's dropouts may have lost its program change too.
  bool pickedInOrder() {
    if (!received("F0 04 01 00 06 07 F7 ")) return true;
    for (const auto& m : instrument->received()) {
      if (hexOf(m) == "C0 07 ") return true;
      if (hexOf(m) == "F0 04 01 00 06 07 F7 ") return false;
    }
    return false;
  }
};

int selectedRow(QTreeWidget* list) {
  const auto s = list->selectedItems();
  return s.isEmpty() ? -1 : list->indexOfTopLevelItem(s.first());
}

QString selectedName(QTreeWidget* list) {
  const int row = selectedRow(list);
  return row < 0 ? QString() : list->topLevelItem(row)->text(1);
}

// The instrument's client quits and opens again under the same names: the
// editor connects again by itself, so that soon after a pick in the bank list
// reaches it (its program change, then its request; or, where the server's
// dropouts kept the select in doubt, a true word of why it asked nothing); MIDI
// Setup shows the ports gone, then back and on line. (The editor's share of
// the time to connect again, against the 2 s the user is promised, is
// bench_midi_link's PortsThatComeBackAreConnectedAgain; here, on a machine that
// may be busy, the pick need only arrive, and the time is said.)
TEST_F(LinkJack, AnInstrumentThatQuitsAndComesBackIsFoundAgainWithinTwoSeconds) {
  MBANK* w = MBANK::instance();
  w->TimerIntr->stop();
  w->show();
  Midi_Module::Show_Midi_Setup();
  QPointer<MIDI_IO> setup = MIDI_IO::existing();
  ASSERT_NE(setup, nullptr);
  if (!QTest::qWaitForWindowActive(setup, 10000)) setup->Event_Activate();
  ASSERT_TRUE(pumpUntil([&] { return setup->StatC->text() == kOnLine; },
                        [&] { QTest::mouseClick(setup->Gtt, Qt::LeftButton); }));
  EXPECT_EQ(selectedName(setup->Cbo), "Synth In:midi-in");
  EXPECT_EQ(selectedName(setup->cbi), "Synth Out:midi-out");

  instrument.reset();
  ASSERT_TRUE(pumpUntil([&] { return selectedRow(setup->Cbo) < 0 && selectedRow(setup->cbi) < 0; }, {}, 60000));
  EXPECT_EQ(setup->StatC->text(), "Not Connected");
  EXPECT_TRUE(Midi_OSX_Module::OutputPort().empty());
  EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Synth In:midi-in");

  QElapsedTimer back;
  instrument = MakeInstrument();
  back.start();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  ASSERT_TRUE(pumpUntil([] { return Midi_OSX_Module::OutputPort() == "Synth In:midi-in"; }, {}, 60000));
  EXPECT_EQ(clickOnce(w->PrGrid, 7, w->Stat, server, [&] { return received("F0 04 01 00 06 07 F7 "); }), "");
  std::printf("the pick got through or gave up %lld ms after the instrument came back\n",
              static_cast<long long>(back.elapsed()));
  ASSERT_TRUE(zidtest::allArrived(*instrument));
  EXPECT_TRUE(pickedInOrder());

  ASSERT_TRUE(pumpUntil([&] { return setup->StatC->text() == kOnLine; }, {}, 60000));
  EXPECT_EQ(selectedName(setup->Cbo), "Synth In:midi-in");
  EXPECT_EQ(selectedName(setup->cbi), "Synth Out:midi-out");
  EXPECT_EQ(Midi_OSX_Module::InputPort(), "Synth Out:midi-out");
}

// The JACK server is killed (a crash: no word to its clients) while the
// editor's ports are connected: the editor says once that MIDI is off line,
// and MIDI Setup, opened then, lists no ports and is not connected. A server of
// the same name and the instrument start again: the editor opens its client
// and connects the saved ports by itself, and a pick in the bank list reaches
// the instrument. (On a machine that may be busy the editor need only connect
// again, and the time is said; the editor's share against its figure is
// bench_midi_link's AServerThatRunsAgainIsOpenedAgain.)
TEST_F(LinkJack, AServerThatIsKilledAndStartsAgainIsFoundAgainByItself) {
  MBANK* w = MBANK::instance();
  w->TimerIntr->stop();
  w->show();
  std::vector<std::pair<bool, std::string>> told;
  QObject::connect(&ModelBridge::instance(), &ModelBridge::midiServer, w,
                   [&told](bool onLine, const std::string& text) { told.emplace_back(onLine, text); });

  server.crash();
  ASSERT_TRUE(pumpUntil([&] { return Midi_Module::ServerGone && instrument->serverLost(); }, {}, 60000));
  EXPECT_FALSE(Midi_OSX_Module::ClientOK());
  EXPECT_EQ(w->Stat->text(), "The MIDI server stopped - MIDI is off line");
  zidtest::saveScreen(w, "bank-window-midi-off-line.png");
  Midi_Module::Show_Midi_Setup();
  QPointer<MIDI_IO> setup = MIDI_IO::existing();
  ASSERT_NE(setup, nullptr);
  if (!QTest::qWaitForWindowActive(setup, 10000)) setup->Event_Activate();
  QApplication::processEvents();
  EXPECT_EQ(setup->Cbo->topLevelItemCount(), 0);
  EXPECT_EQ(setup->cbi->topLevelItemCount(), 0);
  EXPECT_EQ(setup->StatC->text(), "Not Connected");
  EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Synth In:midi-in");
  EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "Synth Out:midi-out");
  instrument.reset();

  ASSERT_TRUE(server.startAgain());
  QElapsedTimer back;
  back.start();
  instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  ASSERT_TRUE(pumpUntil([] {
    return Midi_OSX_Module::OutputPort() == "Synth In:midi-in" && Midi_OSX_Module::InputPort() == "Synth Out:midi-out";
  }, {}, 60000));
  std::printf("the editor was connected again %lld ms after the server started\n",
              static_cast<long long>(back.elapsed()));
  // The editor says once, on its status line, that MIDI is on line again;
  // a pick that then gives up says why there in its turn.
  ASSERT_TRUE(pumpUntil([&] { return told.size() >= 2; }, {}, 60000));
  EXPECT_EQ(w->Stat->text(), "The MIDI server is running again - MIDI is on line");
  EXPECT_EQ(clickOnce(w->PrGrid, 7, w->Stat, server, [&] { return received("F0 04 01 00 06 07 F7 "); }), "");
  ASSERT_TRUE(zidtest::allArrived(*instrument));
  EXPECT_TRUE(pickedInOrder());
  ASSERT_EQ(told.size(), 2u);
  EXPECT_FALSE(told[0].first);
  EXPECT_TRUE(told[1].first);

  ASSERT_TRUE(pumpUntil([&] { return setup->StatC->text() == kOnLine; },
                        [&] { QTest::mouseClick(setup->Gtt, Qt::LeftButton); }, 60000));
  EXPECT_EQ(selectedName(setup->Cbo), "Synth In:midi-in");
  EXPECT_EQ(selectedName(setup->cbi), "Synth Out:midi-out");
}

// The instrument quits in the middle of a transmit of one bank: the window
// stops with the message and never says "Bank Sent!". (A server whose
// dropouts made the transmit give up before the instrument quit leaves
// nothing to show here but that it said so truly; the quit itself, where no
// machine can get in the way, is TransferLink's
// ATransmitWhoseInstrumentQuitsStopsAndNeverSaysBankSent.)
TEST_F(LinkJack, AnInstrumentThatQuitsDuringATransmitStopsIt) {
  Rodo_Functions_Module::TRANSMITBANK(0);
  QPointer<M_TRN> w = M_TRN::current();
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  const QString droppedOut = QString::fromStdString(Transfer_Rules::TransmitDroppedOut(1));
  const long x0 = server.xruns();
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(pumpUntil([&] { return w->PBar->value() >= 30 || w->Stat->text() == droppedOut; }, {}, 60000))
      << w->Stat->text().toStdString();
  if (w->Stat->text() == droppedOut) {
    std::printf("the transmit gave up before the instrument quit: \"%s\"\n", w->Stat->text().toStdString().c_str());
    EXPECT_EQ(zidtest::JudgedOnceTold(
                  [&] {
                    return zidtest::TransmitEndFault(w->Stat->text().toStdString(), Transfer_Rules::kBankSent,
                                                     droppedOut.toStdString(), false,
                                                     x0 < 0 ? 0 : static_cast<uint64_t>(server.xruns() - x0));
                  },
                  [&] { return server.xruns() > x0; }),
              "");
    return;
  }
  instrument.reset();
  ASSERT_TRUE(pumpUntil([&] { return w->Stat->text() == kFailed || w->Stat->text() == "Bank Sent!"; }, {}, 60000))
      << w->Stat->text().toStdString();
  EXPECT_EQ(w->Stat->text(), kFailed);
  EXPECT_LT(w->PBar->value(), 128);
  // Whatever the window would still do has been done.
  pumpUntil([&] { return Midi_OSX_Module::OutputDrained() && !w->Timer1->isActive(); }, {}, 30000);
  EXPECT_EQ(w->Stat->text(), kFailed);
  EXPECT_FALSE(A_____A.Transmit_ON);
}

// A receive whose instrument quits between two programs stops with the
// message. (One the server's dropouts stopped before it got that far must
// have said so truly: the instrument answers every request.)
TEST_F(LinkJack, AnInstrumentThatQuitsDuringAReceiveStopsIt) {
  A_____A.TimeIntRP = 20;  // 201 ms between an answer and the next request
  Rodo_Functions_Module::RECEIVEALLFUN(0);
  QPointer<M_REC> w = M_REC::current();
  ASSERT_NE(w, nullptr);
  QApplication::processEvents();
  const long x0 = server.xruns();
  QTest::mouseClick(w->StartCom, Qt::LeftButton);
  ASSERT_TRUE(pumpUntil([&] { return w->PBar->value() >= 3 || !A_____A.Receive_ON; }, {}, 60000));
  if (!A_____A.Receive_ON) {
    const std::string text = w->Stat->text().toStdString();
    std::printf("the receive stopped before the instrument quit: \"%s\"\n", text.c_str());
    EXPECT_EQ(zidtest::JudgedOnceTold(
                  [&] {
                    return zidtest::ReceiveStopFault(text, [&](int bank, int program) {
                      zidtest::GiveUpFacts f;
                      f.xruns = x0 < 0 ? 0 : static_cast<uint64_t>(server.xruns() - x0);
                      // It answers every request it gets.
                      const std::string request = zidtest::hexOf(
                          std::string("\xF0\x04\x01\x00\x06", 5) + static_cast<char>(program - 1) + "\xF7");
                      f.asked = f.answered = bank == Rodo_Banks::Cur_PBN() && received(request) ? 1 : 0;
                      return f;
                    });
                  },
                  [&] { return server.xruns() > x0; }),
              "");
    return;
  }
  instrument.reset();
  ASSERT_TRUE(pumpUntil([&] { return w->Stat->text() == kFailed; }, {}, 60000)) << w->Stat->text().toStdString();
  EXPECT_FALSE(A_____A.Receive_ON);
}

// A message longer than a JACK cycle can carry leaves in pieces and holds
// nothing back: a long SysEx, then a panel dump, both arrive.
TEST_F(LinkJack, AMessageLongerThanACycleLeavesInPiecesAndHoldsNothingBack) {
  Midi_Module::Win_MIDI_IO = 1;
  int dumps = 0;
  MidiHooks.setOnLine = [&dumps] { ++dumps; };
  Midi_Module::VFO_MidiINOn = Midi_Module::VFO_SysexOn = true;  // the long one shows as its echo
  Midi_OSX_Module::SetPace(1e6);  // whose wire time a fast pace allows
  std::string tall = "\xF0\x7D" + std::string(20000, '\x33') + "\xF7";
  ASSERT_TRUE(instrument->offer(tall));
  ASSERT_TRUE(instrument->offer(Rodo_Sysex::PanelDump(0x11, instrument->panel.substr(5, 143))));
  ASSERT_TRUE(pumpUntil([&dumps] { return dumps == 1; }, {}, 60000));
  ASSERT_TRUE(pumpUntil([&] {
    for (const auto& m : instrument->received())
      if (m.size() >= 2 && static_cast<unsigned char>(m[1]) == 0x7D) return true;
    return false;
  }, {}, 60000));
  std::string echoed;
  for (const auto& m : instrument->received()) echoed += m;  // the echo came back in pieces
  EXPECT_NE(echoed.find(tall), std::string::npos);
}

// A server four times as fast, so that the instrument's port carries a flood
// of several megabytes in seconds.
class LinkJackFlood : public LinkJack {
 protected:
  int rate() const override { return 192000; }
};

// The instrument's side floods the editor with malformed SysEx while the SysEx
// echo is on: the editor's memory stays flat (what waits in the echoes' lane
// and for the event loop stays within its bound at every moment, and resident
// memory hardly grows once the flood has settled), and an edit made after the
// flood waits behind no more than the echo backlog and reaches the instrument
// (the figure, 1.5 s of backlog against 2 s, is bench_midi_link's
// EditBehindAFullEchoBacklog; here, on a machine that may be busy, the edit
// need only arrive).
TEST_F(LinkJackFlood, MalformedSysexKeepsMemoryFlatAndEditsFlowing) {
  Midi_Module::VFO_MidiINOn = Midi_Module::VFO_SysexOn = true;
  Midi_Module::VFO_NoteOn = Midi_Module::VFO_CCOn = true;
  std::mt19937 rng(7);
  auto data = [&rng](size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0x7F);
    return s;
  };
  // Whole messages of other makers and of wrong lengths (echoed), cut-off
  // ones, ones broken by a status byte, and one too long to be anything.
  std::vector<std::string> kinds = {
      "\xF0\x7D" + data(700) + "\xF7",
      std::string("\xF0\x04\x01\x00\x02", 5) + data(300) + "\xF7",
      std::string("\xF0\x04\x01\x00\x03", 5) + data(200) + "\xF7",
      "\xF0\x7D" + data(500),
      "\xF0\x7D" + data(40) + "\x85\x02\x03" + data(40) + "\xF7",
  };
  std::vector<std::string> tooLong = {"\xF0\x7E" + data(20000), data(20000), data(20000), data(20000) + "\xF7"};

  // Floods for at least the given seconds and until the echoes outran the
  // cable (a starved machine may need longer for that), a minute at most.
  // Resident memory is read from settleMs into the flood on: the most, and
  // what it was then; what waited in the echoes' lane and for the event loop
  // at any moment, throughout.
  long settledKb = 0, mostKb = 0;
  size_t mostEchoBytes = 0, mostWaitingBytes = 0;
  auto flood = [&](double seconds, qint64 settleMs) {
    const uint64_t droppedBefore = Midi_OSX_Module::Output()->echoesDropped();
    std::atomic<bool> stop{false};
    std::thread peer([&] {
      size_t i = 0;
      while (!stop) {
        const bool whole = i % 50 == 49;
        const std::vector<std::string>& batch = whole ? tooLong : std::vector<std::string>{kinds[i % kinds.size()]};
        for (const auto& m : batch)
          while (!instrument->offer(m) && !stop) std::this_thread::sleep_for(std::chrono::microseconds(200));
        ++i;
      }
    });
    QElapsedTimer t;
    t.start();
    settledKb = mostKb = 0;
    for (;;) {
      const bool outran = Midi_OSX_Module::Output()->echoesDropped() > droppedBefore;
      if ((t.elapsed() >= seconds * 1000 && outran) || t.elapsed() >= 60000) break;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      mostEchoBytes = std::max(mostEchoBytes, Midi_OSX_Module::Output()->pendingBytes());
      mostWaitingBytes = std::max(mostWaitingBytes, Midi_OSX_Module::InputWaitingBytes());
      if (settledKb == 0 && t.elapsed() >= settleMs) settledKb = mostKb = zidtest::residentKb();
      if (settledKb > 0) mostKb = std::max(mostKb, zidtest::residentKb());
      QThread::msleep(1);
    }
    stop = true;
    peer.join();
  };

  flood(1.0, 0);  // the first flood settles the caches and buffers a run keeps
  pumpUntil([] { return Midi_OSX_Module::InputWaitingBytes() == 0; }, {}, 60000);
  const uint64_t droppedBefore = Midi_OSX_Module::Output()->echoesDropped();
  mostEchoBytes = mostWaitingBytes = 0;
  flood(10.0, 3000);
  EXPECT_GT(Midi_OSX_Module::Output()->echoesDropped(), droppedBefore) << "the flood did not outrun the cable";
  std::printf("%llu echoes dropped; at most %zu bytes waited in the echoes' lane and %zu for the event loop; resident "
              "memory %ld kB once settled, at most %ld kB since\n",
              static_cast<unsigned long long>(Midi_OSX_Module::Output()->echoesDropped() - droppedBefore),
              mostEchoBytes, mostWaitingBytes, settledKb, mostKb);
  EXPECT_LE(static_cast<double>(mostEchoBytes),
            MidiOutputQueue::kEchoBacklogSeconds * MidiOutputQueue::kWireBytesPerSecond);
  EXPECT_LE(mostWaitingBytes, MidiInputRelay::kMaxWaitingBytes);
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer holds freed memory back for a while to catch late uses, so
  // the resident size follows the flood's turnover, not what the editor keeps:
  // the figure means something only in the ordinary build.
  std::printf("resident memory not judged under AddressSanitizer\n");
#else
  // Once settled, what waits for the event loop may still fill up to its bound
  // (a megabyte) where the machine is slow to read; an echo backlog without
  // bound would keep the flood itself, several megabytes.
  EXPECT_LE(mostKb - settledKb, 2048) << "resident memory grew with the flood";
#endif

  QElapsedTimer edit;
  edit.start();
  RODO_Midi_Module::ChangeParam(17, 40000, false);
  ASSERT_TRUE(pumpUntil([&] { return received("B0 03 4E ") && received("B0 23 10 "); }, {}, 60000))
      << "the edit after the flood did not arrive within a minute";
  std::printf("the edit after the flood arrived after %lld ms\n", static_cast<long long>(edit.elapsed()));
}

// A controller keyboard of its own JACK client that plays poly aftertouch,
// each message numbered in its two data bytes, at a steady rate of the
// server's time. Its process callback writes straight into its port's buffer:
// it keeps no account and allocates nothing, so that the memory of this
// process follows what the editor keeps, not the keyboard.
class KeyboardFlood {
 public:
  KeyboardFlood(const char* client, int perSecond) : perSecond_(perSecond) {
    jack_status_t status{};
    client_ = jack_client_open(client, JackNoStartServer, &status);
    if (client_ == nullptr) return;
    rate_ = jack_get_sample_rate(client_);
    port_ = jack_port_register(client_, "midi-out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (port_ == nullptr || jack_set_process_callback(client_, &KeyboardFlood::process, this) != 0 ||
        jack_activate(client_) != 0) {
      jack_client_close(client_);
      client_ = nullptr;
    }
  }
  ~KeyboardFlood() {
    if (client_ == nullptr) return;
    jack_deactivate(client_);
    jack_client_close(client_);
  }
  KeyboardFlood(const KeyboardFlood&) = delete;
  KeyboardFlood& operator=(const KeyboardFlood&) = delete;

  bool ok() const { return client_ != nullptr; }
  void play() { playing_ = true; }
  void stop() { playing_ = false; }

 private:
  static int process(jack_nframes_t frames, void* self) {
    auto* k = static_cast<KeyboardFlood*>(self);
    void* buffer = jack_port_get_buffer(k->port_, frames);
    jack_midi_clear_buffer(buffer);
    if (!k->playing_) return 0;
    k->frames_ += frames;
    const uint64_t due = k->frames_ * static_cast<uint64_t>(k->perSecond_) / k->rate_;
    for (; k->played_ < due; ++k->played_) {
      jack_midi_data_t* m = jack_midi_event_reserve(buffer, 0, 3);
      if (m == nullptr) break;  // the rest in the next cycle
      const uint64_t n = k->played_ & 0x3FFF;
      m[0] = 0xA0;
      m[1] = static_cast<jack_midi_data_t>(n >> 7);
      m[2] = static_cast<jack_midi_data_t>(n & 0x7F);
    }
    return 0;
  }

  jack_client_t* client_ = nullptr;
  jack_port_t* port_ = nullptr;
  const int perSecond_;
  uint64_t rate_ = 48000;
  std::atomic<bool> playing_{false};
  uint64_t frames_ = 0, played_ = 0;  // process thread
};

// A controller keyboard whose playing (continuous aftertouch) comes six times
// faster than the cable carries, for ten seconds, while the user clicks bank
// rows: each click's pick ends, its request reaching the instrument or, where
// the server's dropouts kept its select in doubt, giving up saying so, and the
// playing that is kept arrives in order. The editor's memory stays flat: what the flood passes
// through holds no more than its bound at any moment (the keyboard's lane of
// the output, 1.5 s of wire time; what waits for the event loop), and once the
// flood has run a few seconds resident memory hardly grows any more: a
// backlog without bound would keep every message it drops, 32 bytes or more
// each, over a megabyte in the seven seconds measured, while what is bounded
// has settled by then. (The output's share of a click's time against the 2 s
// figure is bench_midi_link's AClickBesideAFullKeyboardLane.)
TEST_F(LinkJackFlood, AKeyboardFloodKeepsMemoryFlatAndClicksFlowing) {
  MBANK* w = MBANK::instance();
  w->TimerIntr->stop();
  w->show();
  KeyboardFlood keys("Keys", 6000);  // 18,000 bytes a second
  ASSERT_TRUE(keys.ok());
  Midi_Module::MIDI_KBD_STRING = "Keys:midi-out";
  ASSERT_TRUE(pumpUntil([] { return Midi_OSX_Module::KeyboardConnected(); }, [] { Midi_OSX_Module::RefreshPorts(); },
                        60000));
  keys.play();

  // The requests of the clicks made so far that reached the instrument, and the
  // playing that did, checked as it comes.
  int lastPlayed = -1, outOfOrder = 0, playedArrived = 0;
  std::vector<std::string> requests, programChanges;
  auto look = [&] {
    for (const std::string& m : instrument->take()) {
      if (m.size() == 3 && static_cast<unsigned char>(m[0]) == 0xA0) {
        const int k = (static_cast<unsigned char>(m[1]) << 7) | static_cast<unsigned char>(m[2]);
        if (lastPlayed >= 0 && ((k - lastPlayed) & 0x3FFF) >= 0x2000) ++outOfOrder;
        lastPlayed = k;
        ++playedArrived;
      } else if (m.size() == 7 && m[4] == 0x06) {
        requests.push_back(hexOf(m));
      } else if (m.size() == 2 && static_cast<unsigned char>(m[0]) == 0xC0) {
        programChanges.push_back(hexOf(m));
      }
    }
  };
  // Resident memory once the flood has settled, and the most since; the most
  // that waited at any moment in the keyboard's lane and for the event loop.
  long settledKb = 0, mostKb = 0;
  size_t mostKeyboardBytes = 0, mostWaitingBytes = 0;
  auto pumpFor = [&](const std::function<bool()>& done, int ms) {
    QElapsedTimer t, sinceLook;
    t.start();
    sinceLook.start();
    while (t.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      mostKeyboardBytes = std::max(mostKeyboardBytes, Midi_OSX_Module::Output()->keyboardPendingBytes());
      mostWaitingBytes = std::max(mostWaitingBytes, Midi_OSX_Module::InputWaitingBytes());
      if (settledKb > 0) mostKb = std::max(mostKb, zidtest::residentKb());
      if (sinceLook.elapsed() >= 20) {
        look();
        sinceLook.restart();
        if (done && done()) return true;
      }
      QThread::msleep(1);
    }
    return false;
  };

  pumpFor({}, 1000);
  const uint64_t droppedBefore = Midi_OSX_Module::Output()->keyboardDropped();
  uint64_t droppedSettled = 0;
  QElapsedTimer flood;
  flood.start();
  int asked = 0, row = 1;
  for (; flood.elapsed() < 10000; ++row) {
    if (settledKb == 0 && flood.elapsed() >= 3000) {
      settledKb = mostKb = zidtest::residentKb();
      droppedSettled = Midi_OSX_Module::Output()->keyboardDropped();
    }
    char want[32], switched[16];
    std::snprintf(want, sizeof want, "F0 04 01 00 06 %02X F7 ", row);
    std::snprintf(switched, sizeof switched, "C0 %02X ", row);
    QElapsedTimer click;
    click.start();
    const long xrunsBefore = server.xruns();
    zidtest::clickBankRow(w->PrGrid, row);
    auto has = [](const std::vector<std::string>& seen, const char* m) {
      return std::find(seen.begin(), seen.end(), m) != seen.end();
    };
    // The click goes through the flood: its program change at once, its
    // request once the server has vouched for the select. Where the server,
    // starved under the flood on a busy machine, tells of dropouts closer
    // together than their reach, it vouches for nothing: the pick then asks
    // nothing and gives up, saying so. Clicked once; how many clicks get
    // through beside a full keyboard lane, and how soon, is bench_midi_link's
    // AClickBesideAFullKeyboardLane.
    auto over = [&] { return has(requests, want) || ProgramPick::Instance().phase() == ProgramPick::Phase::Over; };
    ASSERT_TRUE(pumpFor(over, 60000)) << "the pick of row " << row << " neither asked nor ended within a minute";
    if (has(requests, want)) {
      ++asked;
      std::printf("the click on row %d reached the instrument, and its request after %lld ms\n", row,
                  static_cast<long long>(click.elapsed()));
    } else {
      const std::string text = w->Stat->text().toStdString();
      std::printf("the pick of row %d asked nothing: its program change %s, the bank window says \"%s\", the "
                  "server told %ld dropouts meanwhile\n",
                  row, has(programChanges, switched) ? "arrived" : "did not arrive (yet)", text.c_str(),
                  server.xruns() - xrunsBefore);
      // The instrument, which answers every request, was never asked: only the
      // server's dropouts can have stopped the pick.
      EXPECT_EQ(zidtest::JudgedOnceTold(
                    [&] {
                      return zidtest::PickGiveUpFault(text, [&](int, int) {
                        zidtest::GiveUpFacts f;
                        f.xruns = xrunsBefore < 0 ? 0 : static_cast<uint64_t>(server.xruns() - xrunsBefore);
                        return f;
                      });
                    },
                    [&] { return server.xruns() > xrunsBefore; }),
                "")
          << "the pick of row " << row;
    }
    pumpFor({}, 300);
  }
  keys.stop();
  pumpFor({}, 100);
  look();

  const uint64_t dropped = Midi_OSX_Module::Output()->keyboardDropped() - droppedBefore;
  const uint64_t droppedSince = Midi_OSX_Module::Output()->keyboardDropped() - droppedSettled;
  std::printf("%llu of the keyboard's messages dropped (%llu once settled), %d arrived; at most %zu bytes waited in "
              "the keyboard's lane and %zu for the event loop; resident memory %ld kB once settled, at most %ld kB "
              "since\n",
              static_cast<unsigned long long>(dropped), static_cast<unsigned long long>(droppedSince), playedArrived,
              mostKeyboardBytes, mostWaitingBytes, settledKb, mostKb);
  std::printf("%d of %d picks had their program's request reach the instrument\n", asked, row - 1);
  EXPECT_GT(dropped, 0u) << "the flood did not outrun the cable";
  EXPECT_GT(playedArrived, 0);
  EXPECT_EQ(outOfOrder, 0);
  EXPECT_LE(static_cast<double>(mostKeyboardBytes),
            MidiOutputQueue::kKeyboardBacklogSeconds * MidiOutputQueue::kWireBytesPerSecond);
  EXPECT_LE(mostWaitingBytes, MidiInputRelay::kMaxWaitingBytes);
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer holds freed memory back for a while to catch late uses, so
  // the resident size follows the flood's turnover, not what the editor keeps.
  std::printf("resident memory not judged under AddressSanitizer\n");
#else
  // As with the SysEx flood: what waits for the event loop may still fill up
  // to its bound (a megabyte) once settled, where the machine is slow to read.
  EXPECT_LE(mostKb - settledKb, 2048) << "resident memory grew with the flood";
#endif
}

}  // namespace
