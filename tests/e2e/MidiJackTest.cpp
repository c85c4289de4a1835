// End to end over real MIDI ports: a JACK server in dummy mode, a second JACK
// client playing the instrument, and the editor's MIDI layer in this process.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <jack/jack.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QPointer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QThread>
#include <QTableWidget>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ParamSink.h"
#include "model/core/ZZZZA.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/phantom/Phantom_Module.h"
#include "port/Midi_OSX_Module.h"
#include "port/RtMidiBackend.h"
#include "support/JackInstrument.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"
#include "model/core/Rodo_Functions_Module.h"
#include "ui/app/WindowHooks.h"
#include "ui/controls/GrandPiano_Class.h"
#include "ui/midi/MIDI_IO.h"
#include "ui/midi/VPiano.h"
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include "support/TestEnv.h"
#include "ui/generator/MousePad.h"
#include "ui/generator/PadControl.h"
#include "ui/core/ModelBridge.h"
#include "ui/phantom/PhanSnd.h"

namespace {

using namespace zidtest;

class MidiJack : public zidtest::JackTest {};

// A test of whether the edit buffer holds the values of the panel dump.
std::function<bool()> holdsPanel(const std::string& dump) {
  return [values = Rodo_UnPack_Module::Decode(dump).values] {
    for (size_t i = 0; i < 112; ++i)
      if (Module_New_Module::ParV[i]->xValue() != values[i]) return false;
    return true;
  };
}

// A JACK server is told from a socket of one: one that listens on its socket
// but takes no client (each connection is ended at once, as a server too busy
// to answer a new client in time) makes the platform's port layer wait for it
// (a connection that says its server is busy); the socket of a server that
// died, where nothing listens, does not, and the editor goes on without JACK.
TEST_F(MidiJack, AServerThatListensButTakesNoClientIsWaitedForAndADeadOnesSocketIsNot) {
  const std::string name = server.name() + "-busy";
  const std::string path = "/dev/shm/jack_" + name + "_" + std::to_string(::getuid()) + "_0";
  ::setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
  struct sigaction ignore {}, before{};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &before);  // a client writing to an ended connection

  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  ASSERT_LT(path.size(), sizeof addr.sun_path);
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  ::unlink(path.c_str());
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0) << std::strerror(errno);
  ASSERT_EQ(::listen(fd, 8), 0);
  std::atomic<bool> stop{false};
  std::atomic<int> ended{0};
  std::thread busy([&] {
    while (!stop) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      const int c = ::accept(fd, nullptr, nullptr);
      if (c < 0) continue;
      // The client's request is read, so that its write never meets an ended connection.
      pollfd q{c, POLLIN, 0};
      char request[4096];
      const ssize_t got = ::poll(&q, 1, 1000) > 0 ? ::read(c, request, sizeof request) : 0;
      (void)got;
      ::close(c);
      ++ended;
    }
  });

  struct Case {
    const char* what;
    bool listening;
  };
  for (const Case& c : {Case{"a server that listens", true}, Case{"a dead server's socket", false}}) {
    SCOPED_TRACE(c.what);
    if (!c.listening) {
      stop = true;
      busy.join();
      ::close(fd);  // the socket's file stays, and nothing listens
    }
    const int before = ended;
    const auto b = RtMidiBackend::createForPlatform();
    if (c.listening) {
      ASSERT_NE(b, nullptr);
      EXPECT_FALSE(b->ok());
      EXPECT_TRUE(b->serverBusy());
      EXPECT_GE(ended - before, 3) << "asked three times, then once to see that it listens";
    } else {
      EXPECT_TRUE(b == nullptr || !b->serverBusy());
      EXPECT_TRUE(b == nullptr || b->apiName() != "JACK");
    }
  }
  ::unlink(path.c_str());
  ::sigaction(SIGPIPE, &before, nullptr);
  ::setenv("JACK_DEFAULT_SERVER", server.name().c_str(), 1);
}

TEST_F(MidiJack, EditorAndInstrumentTalkOverJack) {
  auto instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();

  // The saved port names, as a previous run left them.
  ASSERT_TRUE(openEditorPorts("synth out:MIDI-OUT"));
  EXPECT_EQ(Midi_OSX_Module::Backend()->apiName(), "Jack");
  for (int64_t i = 1; i <= Midi_Module::MIDIPORT_IN_COUNT; ++i)
    EXPECT_FALSE(RtMidiBackend::isOwnPort(Midi_Module::MIDIPORT_IN_NAME[static_cast<size_t>(i)]));
  for (int64_t i = 1; i <= Midi_Module::MIDIPORT_OUT_COUNT; ++i)
    EXPECT_FALSE(RtMidiBackend::isOwnPort(Midi_Module::MIDIPORT_OUT_NAME[static_cast<size_t>(i)]));
  ASSERT_GE(Midi_Module::MIDI_IN_NUMBER, 0);
  ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
  EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "Synth Out:midi-out");

  // A panel dump from the instrument is decoded into the edit buffer.
  const auto panelLoaded = holdsPanel(instrument->panel);
  auto requestPanel = [] { Midi_Duvedid_Module::Dump_Reqest(5, 0); };
  requestPanel();
  ASSERT_TRUE(pumpUntil(panelLoaded, requestPanel));
  EXPECT_EQ(A_____A.MV_Name[0] + A_____A.MV_Name[1], Rodo_UnPack_Module::NameOf(instrument->panel));

  // An edit reaches the instrument as its controller pair.
  instrument->clear();
  RODO_Midi_Module::ChangeParam(17, 40000, false);
  ASSERT_TRUE(pumpUntil([&] { return instrument->received().size() >= 2; }));
  EXPECT_EQ(hexOf(instrument->received()[0]), "B0 03 4E ");
  EXPECT_EQ(hexOf(instrument->received()[1]), "B0 23 10 ");

  // A requested program is filed in the current bank.
  Rodo_Banks::SetCurrentBank(2);
  auto requestProgram = [] { Midi_Duvedid_Module::Dump_Reqest(6, 5); };
  requestProgram();
  ASSERT_TRUE(pumpUntil([] { return Rodo_Banks::Slot(2, 5) != nullptr; }, requestProgram));
  EXPECT_EQ(Rodo_Banks::Slot(2, 5)->getDataStr().substr(5, 143), programData(105).substr(5, 143));

  // The phantom-bank window: Edit fetches the instrument's program, Add Current
  // Program stores it in slot 0, Save As writes it, and its Send cell returns it.
  {
    zidtest::ScriptedDialogs dialogs;
    Plv_Initial_Module::InitCat();
    Phantom_Module::reset();
    Phantom_Module::InstallFileHooks();
    ModelBridge::installForwarders();  // the window follows the store through the bridge
    std::remove(Phantom_Module::ListFilePath().c_str());
    PhanSnd& w = PhanSnd::instance();
    w.show();
    // A program as the instrument holds it: every unused bit clear.
    Rodo_Program canon;
    canon.setDataStr(programData(7));
    canon.PackMe(canon.UnPackMe());
    instrument->panel = canon.getDataStr();
    const auto peerLoaded = holdsPanel(instrument->panel);
    QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    ASSERT_TRUE(pumpUntil(peerLoaded, [&] { QTest::mouseClick(w.PushButton1, Qt::LeftButton); }));
    QTest::mouseClick(w.AddBT, Qt::LeftButton);
    ASSERT_TRUE(Phantom_Module::PHANP[0][0]->OK());
    const std::string file = zidtest::makeTempDir("phanjack") + "/Peer.mvbn";
    dialogs.saveFiles.push_back(file);
    w._FileSaveAs_Action();
    const std::string saved = ZZZZA.Load_File(file);
    ASSERT_EQ(saved.size(), 22144u);
    EXPECT_EQ(hexOf(saved.substr(5, 143)), hexOf(instrument->panel.substr(5, 143)));

    instrument->clear();
    QTest::mouseClick(w.LPrGrid->viewport(), Qt::LeftButton, {},
                      w.LPrGrid->visualRect(w.LPrGrid->model()->index(0, 3)).center());
    auto dumpArrived = [&] {
      for (const auto& m : instrument->received())
        if (m.size() == 149) return true;
      return false;
    };
    ASSERT_TRUE(pumpUntil(dumpArrived));
    for (const auto& m : instrument->received()) {
      if (m.size() == 149) {
        EXPECT_EQ(hexOf(m.substr(5, 143)), hexOf(instrument->panel.substr(5, 143)));
      }
    }
    PhanSnd::release();
    Phantom_Module::reset();
  }

  // 128 programs written to the instrument all arrive, in order, complete.
  instrument->clear();
  Midi_OSX_Module::SetPace(10000);
  A_____A.Transmit_ON = true;
  for (int slot = 0; slot < 128; ++slot) {
    auto prg = std::make_shared<Rodo_Program>();
    prg->setDataStr(programData(200 + slot));
    ZZZZA.Transmit_Preset(prg, slot);
  }
  const bool allArrived = pumpUntil([&] { return instrument->received().size() >= 128; });
  if (!allArrived) {
    std::string arrived;
    for (const auto& m : instrument->received())
      arrived += std::to_string(m.size() > 5 ? static_cast<int>(static_cast<unsigned char>(m[5])) : -1) + " ";
    FAIL() << "arrived: " << arrived;
  }
  ASSERT_TRUE(zidtest::allArrived(*instrument));
  auto got = instrument->received();
  ASSERT_EQ(got.size(), 128u);
  for (int slot = 0; slot < 128; ++slot) {
    const std::string& m = got[static_cast<size_t>(slot)];
    ASSERT_EQ(m.size(), 154u) << slot;
    EXPECT_EQ(static_cast<unsigned char>(m[5]), slot);
    EXPECT_EQ(m.substr(6, 143), programData(200 + slot).substr(5, 143)) << slot;
  }
  A_____A.Transmit_ON = false;

  // A drag on the X-Y Pad window's pad reaches the instrument.
  instrument->clear();
  MousePad pad;
  QWidget* canvas = pad.PadC()->P_A_D();
  auto mouse = [canvas](QEvent::Type type, QPoint at) {
    QMouseEvent e(type, QPointF(at), QPointF(canvas->mapToGlobal(at)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(canvas, &e);
  };
  pad.PadC()->Set_Preset(0);  // Cutoff / Resonance
  mouse(QEvent::MouseButtonPress, {85, 85});
  mouse(QEvent::MouseMove, {85, 85});
  ASSERT_TRUE(pumpUntil([&] { return instrument->received().size() >= 4; }));
  std::vector<std::string> drag;
  for (const auto& m : instrument->received()) drag.push_back(hexOf(m));
  EXPECT_EQ(drag, (std::vector<std::string>{"B0 13 3F ", "B0 33 7F ", "B0 15 3F ", "B0 35 7F "}));

  Midi_OSX_Module::KillMidi_OSX();
  ParamSink::install(nullptr);
  instrument.reset();
  server.stop();
}


// The MIDI set-up window and the V-Piano over JACK: the user picks the
// instrument's ports by clicking them, the answer to the poll puts the window
// on line, the choice is saved by name and found again at the next start.
TEST_F(MidiJack, SetupWindowChoosesPortsByNameAndTheyAreFoundAgain) {
  Rodo_Functions_Module::LoadStrings();
  A_____A.MidiVolume = 100;
  zidtest::ScriptedDialogs dialogs;
  dialogs.install();
  Midi_Module::ReadWriteMidi("W");  // nothing saved yet

  auto instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  ASSERT_TRUE(zidtest::startEditorMidi());
  WindowHooks::InstallAll();

  Midi_Module::Show_Midi_Setup();
  QPointer<MIDI_IO> w = MIDI_IO::existing();
  ASSERT_NE(w, nullptr);
  if (!QTest::qWaitForWindowActive(w, 10000)) w->Event_Activate();
  auto rowOf = [](QTreeWidget* list, const QString& name) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(1) == name) return i;
    return -1;
  };
  for (QTreeWidget* list : {w->cbi, w->Cbo})
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      EXPECT_FALSE(RtMidiBackend::isOwnPort(list->topLevelItem(i)->text(1).toStdString()));
  const int inRow = rowOf(w->cbi, "Synth Out:midi-out");
  const int outRow = rowOf(w->Cbo, "Synth In:midi-in");
  ASSERT_GE(inRow, 0);
  ASSERT_GE(outRow, 0);
  auto click = [](QTreeWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(row)).center());
  };
  // Another row first, so that clicking the instrument's rows changes the selection.
  w->cbi->clearSelection();
  w->Cbo->clearSelection();
  click(w->cbi, inRow);
  click(w->Cbo, outRow);
  EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "Synth Out:midi-out");
  EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Synth In:midi-in");
  const bool onLine = pumpUntil([&] { return w->StatC->text() == "MINI VEZA ZIDEDAV - ON LINE"; },
                                [&] { QTest::mouseClick(w->Gtt, Qt::LeftButton); });
  ASSERT_TRUE(onLine);
  EXPECT_FALSE(w->TimerConn->isActive());

  // The V-Piano's lowest key reaches the instrument.
  VPiano::Show();
  instrument->clear();
  QTest::mousePress(VPiano::existing()->GrandPiano, Qt::LeftButton, {}, QPoint(2, 70));
  QTest::mouseRelease(VPiano::existing()->GrandPiano, Qt::LeftButton, {}, QPoint(2, 70));
  ASSERT_TRUE(pumpUntil([&] { return instrument->received().size() >= 2; }));
  EXPECT_EQ(hexOf(instrument->received()[0]), "90 35 64 ");
  EXPECT_EQ(hexOf(instrument->received()[1]), "80 35 00 ");
  VPiano::release();

  // A client that appears while "Not Connected" blinks is listed.
  w->SetOffLine();
  const int before = w->cbi->topLevelItemCount();
  {
    JackMidiOutput extra("Late Pad", "midi-out");
    ASSERT_TRUE(extra.ok());
    EXPECT_TRUE(pumpUntil([&] { return w->cbi->topLevelItemCount() > before; }, {}, 30000));
    EXPECT_GE(rowOf(w->cbi, "Late Pad:midi-out"), 0);
  }
  MIDI_IO::release();

  // The quit writes the names; the next start, with another client
  // registered first, finds both ports again by name.
  Midi_OSX_Module::KillMidi_OSX();
  const std::string ini = ZZZZA.Load_File(Midi_Module::SettingsPath());
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= ini.size()) {
    size_t end = ini.find_first_of("\r\n", start);
    if (end == std::string::npos) end = ini.size();
    lines.push_back(ini.substr(start, end - start));
    if (end < ini.size() && ini[end] == '\r' && end + 1 < ini.size() && ini[end + 1] == '\n') ++end;
    start = end + 1;
  }
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[3], "Synth Out:midi-out");
  EXPECT_EQ(lines[5], "Synth In:midi-in");

  JackMidiInput otherIn("Aaa Other", "midi-in", [](const std::string&) {});
  JackMidiOutput otherOut("Aaa Other", "midi-out");
  ASSERT_TRUE(otherIn.ok() && otherOut.ok());
  zidtest::resetMidiState();
  ASSERT_TRUE(zidtest::startEditorMidi());
  ASSERT_GE(Midi_Module::MIDI_IN_NUMBER, 0);
  ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
  EXPECT_EQ(Midi_Module::MIDIPORT_IN_NAME[static_cast<size_t>(Midi_Module::MIDI_IN_NUMBER + 1)], "Synth Out:midi-out");
  EXPECT_EQ(Midi_Module::MIDIPORT_OUT_NAME[static_cast<size_t>(Midi_Module::MIDI_OUT_NUMBER + 1)], "Synth In:midi-in");
  const auto panelLoaded = holdsPanel(instrument->panel);
  auto requestPanel = [] { Midi_Duvedid_Module::Dump_Reqest(5, 0); };
  instrument->clear();
  requestPanel();
  ASSERT_TRUE(pumpUntil(panelLoaded, requestPanel));
  EXPECT_FALSE(instrument->received().empty());

  Midi_OSX_Module::KillMidi_OSX();
  ParamSink::install(nullptr);
  MidiHooks.reset();
  UserDialogs::current().reset();
  instrument.reset();
  server.stop();
}

TEST_F(MidiJack, KnobMovesAfterATruncatedDumpArriveAtOnce) {
  auto instrument = MakeInstrument();
  ASSERT_TRUE(instrument->ok()) << instrument->error();
  ASSERT_TRUE(openEditorPorts());
  ASSERT_GE(Midi_Module::MIDI_IN_NUMBER, 0);

  // The cable is pulled mid-dump: an F0 and 60 bytes, never an F7.
  instrument->send(instrument->panel.substr(0, 60));
  // Then 30 knob moves, a few milliseconds apart; the last sets 0x1234 * 4.
  QElapsedTimer sent;
  for (int k = 0; k < 30; ++k) {
    const int v = k == 29 ? 0x1234 : 0x100 + k;
    instrument->send(std::string{'\xB0', 0x03, static_cast<char>(v >> 7)});
    instrument->send(std::string{'\xB0', 0x23, static_cast<char>(v & 0x7F)});
    if (k == 29) sent.start();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(pumpUntil([] { return Module_New_Module::ParV[17]->xValue() == 0x1234 * 4; }, {}, 30000))
      << "the knob moves were held back (value " << Module_New_Module::ParV[17]->xValue() << ")";
  std::printf("last knob move arrived after %lld ms (a JACK period is 21 ms here)\n",
              static_cast<long long>(sent.elapsed()));

  // A whole dump after it loads as usual.
  const auto expected = Rodo_UnPack_Module::Decode(instrument->panel);
  instrument->send(Rodo_Sysex::PanelDump(0x11, instrument->panel.substr(5, 143)));
  ASSERT_TRUE(pumpUntil([&] { return Module_New_Module::ParV[17]->xValue() == expected.values[17]; }));

  Midi_OSX_Module::KillMidi_OSX();
  ParamSink::install(nullptr);
  instrument.reset();
  server.stop();
}

}  // namespace
