// Opening, listing, reconnecting by name, input on the GUI thread, and the
// keyboard thru, over the recording fake connection.

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "PortTestSupport.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/core/ParamSink.h"
#include "model/core/ZZZZA.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "port/FakeMidiBackend.h"
#include "port/MidiInputRelay.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "port/RtMidiBackend.h"
#include "support/FakePort.h"
#include "support/MidiState.h"
#include "support/ScriptedDialogs.h"

namespace {

class MidiPort : public ::testing::Test {
 protected:
  FakeMidiBackend* fake = nullptr;
  int made = 0;  // connections the factory has made
  bool clientOk = true;
  bool notices = true;  // the fake system tells of ports that come and go
  bool busy = false;     // with clientOk false: a server runs but does not take the client
  std::vector<std::string> sources = {"Synth:out", "Keys:out", "Pad:out", "SYNTH:OUT"};
  std::vector<std::string> destinations = {"Synth:in", "Thru:in"};

  void SetUp() override {
    porttest::app();
    zidtest::resetMidiState();
    std::filesystem::remove(Midi_Module::SettingsPath());
    Midi_OSX_Module::SetBackendFactory([this] {
      auto f = std::make_unique<FakeMidiBackend>();
      ++made;
      f->clientOk = clientOk;
      f->notices = notices;
      f->busy = busy;
      f->sourceNames = sources;
      f->destinationNames = destinations;
      fake = f.get();
      return f;
    });
  }

  void TearDown() override {
    zidtest::closeFakePort();
    ParamSink::install(nullptr);
    MidiHooks.reset();
  }

  // Saves port names as the settings file would carry them.
  static void save(const std::string& in, const std::string& kbd, const std::string& out) {
    Midi_Module::MIDI_IN_STRING = in;
    Midi_Module::MIDI_KBD_STRING = kbd;
    Midi_Module::MIDI_OUT_STRING = out;
    Midi_Module::ReadWriteMidi("W");
    Midi_Module::reset();
  }
};

TEST_F(MidiPort, SavedPortsAreFoundAgainByNameInOrderOutInKeyboard) {
  save("synth:OUT", "Pad:out", "Thru:in");
  Midi_OSX_Module::Initialize_Midi_OSX();
  EXPECT_EQ(Midi_Module::MIDIPORT_IN_COUNT, 4);
  EXPECT_EQ(Midi_Module::MIDIPORT_IN_NAME[2], "Keys:out");
  EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 3);  // the last of two equal names
  EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, 2);
  EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, 1);
  EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "SYNTH:OUT");  // as listed
  EXPECT_EQ(fake->events, (std::vector<std::string>{"out+ Thru:in", "in+ SYNTH:OUT", "kbd+ Pad:out"}));
}

TEST_F(MidiPort, AMissingSavedPortStaysUnconnectedAndItsNameIsKept) {
  save("Gone:out", "", "Gone:in");
  Midi_OSX_Module::Initialize_Midi_OSX();
  EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, -1);
  EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, -1);
  EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, -1);
  EXPECT_TRUE(fake->events.empty());
  Midi_OSX_Module::KillMidi_OSX();
  Midi_Module::reset();
  Midi_Module::ReadWriteMidi("R");
  EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "Gone:out");
  EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Gone:in");
}

TEST_F(MidiPort, SavedSequencerPortsAreFoundAgainWhenTheirNumbersMoved) {
  // The sequencer numbers its clients anew when devices come and go.
  sources = {"Synth:Synth MIDI 1 24:0", "Keys:Keys MIDI 1 28:0", "Keys:Keys MIDI 1 20:0"};
  destinations = {"Synth:Synth MIDI 1 24:0", "Synth 2:out"};
  save("Synth:Synth MIDI 1 20:0", "Keys:Keys MIDI 1 20:0", "synth:synth midi 1 28:0");
  Midi_OSX_Module::Initialize_Midi_OSX();
  EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, 0);
  EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, 2);  // the name as saved comes first
  EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, 0);
  EXPECT_EQ(fake->events, (std::vector<std::string>{"out+ Synth:Synth MIDI 1 24:0", "in+ Synth:Synth MIDI 1 24:0",
                                                    "kbd+ Keys:Keys MIDI 1 20:0"}));
  Midi_OSX_Module::KillMidi_OSX();

  // Only the numbers may differ; a name without them must match whole.
  save("Synth:Synth MIDI 2 24:0", "", "Synth 2");
  Midi_OSX_Module::Initialize_Midi_OSX();
  EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, -1);
  EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, -1);
}

TEST_F(MidiPort, ChoosingPortsByNumber) {
  Midi_OSX_Module::Initialize_Midi_OSX();
  Midi_Module::MIDI_OUT_NUMBER = 0;
  Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
  EXPECT_EQ(fake->openOutputName, "Synth:in");
  EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Synth:in");

  Midi_Module::MIDI_OUT_NUMBER = 5;  // beyond the list: dropped, nothing new, name kept
  Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
  EXPECT_EQ(fake->openOutputName, "");
  EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Synth:in");

  Midi_Module::MIDI_OUT_NUMBER = -1;  // none: the saved name goes
  Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
  EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "");
}

TEST_F(MidiPort, ANumberOutsideTheListConnectsNothingAndKeepsTheName) {
  save("Synth:out", "Keys:out", "Synth:in");
  Midi_OSX_Module::Initialize_Midi_OSX();
  const std::string in = Midi_Module::MIDI_IN_STRING;
  for (int64_t n : {int64_t{4}, int64_t{-2}, int64_t{64}, int64_t{1000}}) {
    Midi_Module::MIDI_IN_NUMBER = Midi_Module::MIDI_KBD_NUMBER = Midi_Module::MIDI_OUT_NUMBER = n;
    Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE();
    Midi_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
    Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    EXPECT_EQ(fake->openInputName[0], "") << n;
    EXPECT_EQ(fake->openInputName[1], "") << n;
    EXPECT_EQ(fake->openOutputName, "") << n;
    EXPECT_EQ(Midi_Module::MIDI_IN_STRING, in) << n;
    EXPECT_EQ(Midi_Module::MIDI_KBD_STRING, "Keys:out") << n;
    EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Synth:in") << n;
  }
  // A count beyond the named rows never makes a row past them readable.
  Midi_Module::MIDIPORT_IN_COUNT = 500;
  Midi_Module::MIDI_IN_NUMBER = 200;
  Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE();
  EXPECT_EQ(fake->openInputName[0], "");
}

TEST_F(MidiPort, AFailedSendStopsWhatWaitsAndIsReported) {
  save("", "", "Synth:in");
  Midi_OSX_Module::Initialize_Midi_OSX();
  Midi_OSX_Module::Output()->setPace(1000.0, 200.0);
  std::string dump(149, '\x11');
  dump.front() = '\xF0';
  dump.back() = '\xF7';
  EXPECT_TRUE(Midi_Module::Send_sysex(true, dump));
  EXPECT_TRUE(Midi_Module::Send_sysex(true, dump));  // waits for its turn
  fake->failSends = true;                            // the port vanished
  ASSERT_TRUE(porttest::pumpUntil([] { return Midi_Module::SendFailed(); }));
  EXPECT_EQ(Midi_OSX_Module::Output()->pending(), 0u);
  EXPECT_FALSE(Midi_Module::Send_sysex(true, dump));
  EXPECT_EQ(fake->sent().size(), 1u);
  // Connected again, sending works again.
  fake->failSends = false;
  Midi_Module::MIDI_OUT_NUMBER = 0;
  Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
  EXPECT_FALSE(Midi_Module::SendFailed());
  EXPECT_TRUE(Midi_Module::Send_CC(true, 0xB0, 1, 2));
}

TEST_F(MidiPort, InputEventsAreReadAsOneStream) {
  save("Synth:out", "Keys:out", "Synth:in");
  Midi_OSX_Module::Initialize_Midi_OSX();
  // A SysEx cut off, then knob moves glued to it; the keyboard's extra bytes.
  fake->inject(MidiBackend::InstrumentIn, std::string("\xF0\x04\x01\x00\x02\x10\x20", 7));
  fake->inject(MidiBackend::InstrumentIn, std::string("\xB0\x03\x10\xB0\x23\x20", 6));
  fake->inject(MidiBackend::KeyboardIn, std::string("\x92\x3C\x64\x01\x02", 5));
  ASSERT_TRUE(porttest::pumpUntil([] { return Module_New_Module::ParV[17]->xValue() == (0x20 + 0x10 * 128) * 4; }));
  ASSERT_TRUE(porttest::pumpUntil([this] { return !fake->sent().empty(); }));
  EXPECT_EQ(fake->sent(), std::vector<std::string>{std::string("\x92\x3C\x64", 3)});
}

TEST_F(MidiPort, TheKeyboardLetsGoOfTheInstrumentsSource) {
  Midi_OSX_Module::Initialize_Midi_OSX();
  Midi_Module::MIDI_KBD_NUMBER = 1;
  Midi_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
  EXPECT_EQ(fake->openInputName[MidiBackend::KeyboardIn], "Keys:out");
  Midi_Module::MIDI_IN_NUMBER = 1;
  Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE();
  EXPECT_EQ(fake->openInputName[MidiBackend::InstrumentIn], "Keys:out");
  EXPECT_EQ(fake->openInputName[MidiBackend::KeyboardIn], "");
  Midi_OSX_Module::MIDI_KBD_OSX_ACTIVATE();  // and will not take it again
  EXPECT_EQ(fake->openInputName[MidiBackend::KeyboardIn], "");
  Midi_Module::MIDI_IN_NUMBER = 0;  // the instrument moves on: the keyboard has its source back
  Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE();
  EXPECT_EQ(fake->openInputName[MidiBackend::KeyboardIn], "Keys:out");
  Midi_Module::MIDI_KBD_NUMBER = 2;
  Midi_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
  EXPECT_EQ(fake->openInputName[MidiBackend::KeyboardIn], "Pad:out");

  Midi_Module::MIDI_IN_NUMBER = 2;
  Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE();
  EXPECT_EQ(fake->openInputName[MidiBackend::KeyboardIn], "");
  Midi_OSX_Module::MIDI_KBD_OSX_DEACTIVATE();  // the keyboard switched off stays off
  Midi_Module::MIDI_IN_NUMBER = -1;
  Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE();
  EXPECT_EQ(fake->openInputName[MidiBackend::KeyboardIn], "");
}

TEST_F(MidiPort, InputFromAnotherThreadIsHandledOnTheEventLoopInOrder) {
  save("Synth:out", "Keys:out", "Synth:in");
  Midi_OSX_Module::Initialize_Midi_OSX();
  std::thread platform([this] {
    for (int p = 0; p < 100; ++p) fake->inject(MidiBackend::InstrumentIn, std::string{'\xC0', static_cast<char>(p)});
    fake->inject(MidiBackend::KeyboardIn, std::string("\x92\x3C\x64", 3));
    fake->inject(MidiBackend::KeyboardIn, std::string("\xF8", 1));
  });
  platform.join();
  EXPECT_EQ(Rodo_Edit_Module::PRMCR->Count, 0);  // nothing is handled off the event loop
  ASSERT_TRUE(porttest::pumpUntil([] { return Rodo_Edit_Module::PRMCR->Count == 100; }));
  for (int p = 0; p < 100; ++p) {
    EXPECT_EQ(Rodo_Edit_Module::PRMCR->A[static_cast<size_t>(p)], -1);
    EXPECT_EQ(Rodo_Edit_Module::PRMCR->B[static_cast<size_t>(p)], p);
  }
  ASSERT_TRUE(porttest::pumpUntil([this] { return !fake->sent().empty(); }));
  EXPECT_EQ(fake->sent(), std::vector<std::string>{std::string("\x92\x3C\x64", 3)});
}

TEST_F(MidiPort, EditsReachTheOutputThroughTheParameterSeam) {
  save("", "", "Synth:in");
  Midi_OSX_Module::Initialize_Midi_OSX();
  Module_New_Module::ParV[17]->setValue(40000, true);
  EXPECT_EQ(fake->sent(), (std::vector<std::string>{std::string("\xB0\x03\x4E", 3), std::string("\xB0\x23\x10", 3)}));
}

TEST_F(MidiPort, WithoutAMidiSystemTheEditorRunsOnAndSaysSoOnce) {
  zidtest::ScriptedDialogs dialogs;
  clientOk = false;
  save("Synth:out", "", "Synth:in");
  Midi_OSX_Module::Initialize_Midi_OSX();
  EXPECT_FALSE(Midi_OSX_Module::ClientOK());
  Midi_Module::Send_CC(true, 0x90, 60, 100);  // goes nowhere, harmlessly
  Midi_OSX_Module::KillMidi_OSX();
  Midi_OSX_Module::Initialize_Midi_OSX();
  // The message waits for the event loop; a second would be posted with it.
  EXPECT_TRUE(porttest::pumpUntil([&] { return !dialogs.told.empty(); }));
  EXPECT_EQ(dialogs.told, std::vector<std::string>{"Couldn't create a MIDI Client..."});
  EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "Synth:out");
}

// --- ports that go and come back ------------------------------------------

class PortsComeAndGo : public MidiPort {
 protected:
  int windowTold = 0;  // the set-up window's hook: the ports changed
  void SetUp() override {
    MidiPort::SetUp();
    sources = {"Synth:out", "Keys:out", "Pad:out"};
    destinations = {"Synth:in", "Thru:in"};
  }
  void start() {
    save("Synth:out", "Pad:out", "Synth:in");
    Midi_OSX_Module::Initialize_Midi_OSX();
    MidiHooks.portsChanged = [this] { ++windowTold; };
    ASSERT_EQ(Midi_OSX_Module::OutputPort(), "Synth:in");
    ASSERT_EQ(Midi_OSX_Module::InputPort(), "Synth:out");
    ASSERT_TRUE(Midi_OSX_Module::KeyboardConnected());
    fake->events.clear();
  }
  static bool allConnected() {
    return Midi_OSX_Module::OutputPort() == "Synth:in" && Midi_OSX_Module::InputPort() == "Synth:out" &&
           Midi_OSX_Module::KeyboardConnected();
  }
  static bool noneConnected() {
    return Midi_OSX_Module::OutputPort().empty() && Midi_OSX_Module::InputPort().empty() &&
           !Midi_OSX_Module::KeyboardConnected();
  }
  // Every saved port let go of, its number none and its name kept, and a
  // failure recorded for a transfer under way.
  static void expectLetGoWithNamesKept() {
    EXPECT_TRUE(noneConnected());
    EXPECT_EQ(Midi_Module::MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(Midi_Module::MIDI_IN_NUMBER, -1);
    EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, -1);
    EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Synth:in");
    EXPECT_EQ(Midi_Module::MIDI_IN_STRING, "Synth:out");
    EXPECT_EQ(Midi_Module::MIDI_KBD_STRING, "Pad:out");
    EXPECT_TRUE(Midi_Module::SendFailed()) << "a transfer under way must learn that the link went";
  }
  static std::string panelDump() {
    std::string d(149, '\x05');
    d[0] = '\xF0', d[1] = 0x04, d[2] = 0x01, d[3] = 0x00, d[4] = 0x02, d[148] = '\xF7';
    return d;
  }
};

// The instrument quits (its client and ports go) and comes back under the same
// names while another port has come meanwhile: the editor lets go, keeps the
// names, and connects again by itself; a failure recorded meanwhile is cleared.
TEST_F(PortsComeAndGo, SavedPortsThatGoAreLetGoAndConnectedAgainWhenTheyComeBack) {
  start();
  for (const char* name : {"Synth:in", "Synth:out", "Pad:out"}) fake->vanish(name);
  ASSERT_TRUE(porttest::pumpUntil([this] { return windowTold > 0; }));
  expectLetGoWithNamesKept();
  EXPECT_EQ(windowTold, 1) << "three notices, one look";
  EXPECT_FALSE(Midi_Module::Send_CC(true, 0xB0, 7, 1));

  fake->destinationNames.insert(fake->destinationNames.begin(), "Early:in");
  fake->sourceNames.insert(fake->sourceNames.begin(), "Early:out");
  // The notice comes on the platform's own thread.
  std::thread platform([this] {
    for (const char* name : {"Synth:in", "Synth:out", "Pad:out"}) fake->comeBack(name);
  });
  platform.join();
  ASSERT_TRUE(porttest::pumpUntil(allConnected, 30000));
  EXPECT_EQ(windowTold, 2);
  EXPECT_EQ(Midi_Module::MIDIPORT_OUT_NAME[static_cast<size_t>(Midi_Module::MIDI_OUT_NUMBER + 1)], "Synth:in");
  EXPECT_EQ(Midi_Module::MIDIPORT_IN_NAME[static_cast<size_t>(Midi_Module::MIDI_IN_NUMBER + 1)], "Synth:out");
  EXPECT_EQ(Midi_Module::MIDIPORT_IN_NAME[static_cast<size_t>(Midi_Module::MIDI_KBD_NUMBER + 1)], "Pad:out");
  EXPECT_FALSE(Midi_Module::SendFailed());
  fake->clearSent();
  Module_New_Module::ParV[17]->setValue(40000, true);
  EXPECT_EQ(fake->sent().size(), 2u);
  Midi_Module::Win_MIDI_IO = 1;
  bool onLine = false;
  MidiHooks.setOnLine = [&onLine] { onLine = true; };
  fake->inject(MidiBackend::InstrumentIn, panelDump());
  ASSERT_TRUE(porttest::pumpUntil([&onLine] { return onLine; }));

  // A notice with nothing changed touches nothing and tells no window.
  fake->events.clear();
  fake->notifyPortsChanged();
  porttest::wait(300);
  EXPECT_TRUE(fake->events.empty());
  EXPECT_EQ(windowTold, 2);
}

// Only the connection whose port changed is made again: a SysEx arriving on
// the instrument's input goes on whole while the output comes and goes.
TEST_F(PortsComeAndGo, ASysexOnAnInputThatStaysIsKeptWhileTheOutputComesBack) {
  start();
  Midi_Module::Win_MIDI_IO = 1;
  bool onLine = false;
  MidiHooks.setOnLine = [&onLine] { onLine = true; };
  const std::string dump = panelDump();
  fake->inject(MidiBackend::InstrumentIn, dump.substr(0, 70));
  fake->vanish("Synth:in");
  ASSERT_TRUE(porttest::pumpUntil([] { return Midi_OSX_Module::OutputPort().empty(); }));
  fake->comeBack("Synth:in");
  ASSERT_TRUE(porttest::pumpUntil([] { return !Midi_OSX_Module::OutputPort().empty(); }));
  EXPECT_EQ(fake->events, (std::vector<std::string>{"out- Synth:in", "out+ Synth:in"}));
  fake->inject(MidiBackend::InstrumentIn, dump.substr(70));
  ASSERT_TRUE(porttest::pumpUntil([&onLine] { return onLine; }));
}

// Where the system sends no notice the lists are looked at once a second; a
// port that is listed but does not take the connection yet is tried again.
TEST_F(PortsComeAndGo, WithoutNoticesTheListsAreLookedAtAndARefusedPortIsTriedAgain) {
  notices = false;
  start();
  fake->vanish("Synth:in");
  ASSERT_TRUE(porttest::pumpUntil([] { return Midi_Module::MIDI_OUT_NUMBER == -1; }, 30000));
  EXPECT_TRUE(Midi_OSX_Module::OutputPort().empty());
  EXPECT_TRUE(Midi_Module::SendFailed());
  fake->refusing = {"Synth:in"};
  fake->comeBack("Synth:in");
  ASSERT_TRUE(porttest::pumpUntil([this] { return fake->refused >= 2; }, 30000)) << "tried, and tried again";
  EXPECT_TRUE(Midi_OSX_Module::OutputPort().empty());
  EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Synth:in");
  fake->refusing.clear();
  ASSERT_TRUE(porttest::pumpUntil([] { return Midi_OSX_Module::OutputPort() == "Synth:in"; }, 30000));
  EXPECT_FALSE(Midi_Module::SendFailed());
  EXPECT_TRUE(Midi_Module::Send_CC(true, 0xB0, 7, 1));
}

// The keyboard held back because the instrument's input has its source stays
// held back when the ports are looked at again.
TEST_F(PortsComeAndGo, AKeyboardHeldBackStaysHeldBack) {
  save("Keys:out", "Keys:out", "Synth:in");
  Midi_OSX_Module::Initialize_Midi_OSX();
  ASSERT_EQ(fake->openInputName[MidiBackend::InstrumentIn], "Keys:out");
  ASSERT_EQ(fake->openInputName[MidiBackend::KeyboardIn], "");
  fake->vanish("Keys:out");
  ASSERT_TRUE(porttest::pumpUntil([] { return Midi_OSX_Module::InputPort().empty(); }));
  fake->comeBack("Keys:out");
  ASSERT_TRUE(porttest::pumpUntil([] { return Midi_OSX_Module::InputPort() == "Keys:out"; }));
  porttest::wait(500);
  EXPECT_EQ(fake->openInputName[MidiBackend::KeyboardIn], "");
  EXPECT_FALSE(Midi_OSX_Module::KeyboardConnected());
  EXPECT_EQ(Midi_Module::MIDI_KBD_NUMBER, Midi_Module::MIDI_IN_NUMBER);
}

// The MIDI system's server stops or crashes (the platform says so on its own
// thread) with a dump waiting to leave: the editor lets go of every port and
// keeps the names, drops what waited, and says once that MIDI is off line;
// its looks while no server runs say nothing more. Once a server runs again
// it opens its client and connects the saved ports by name by itself.
TEST_F(PortsComeAndGo, AServerThatGoesIsToldOnceAndTheSavedPortsAreConnectedWhenOneRunsAgain) {
  start();
  std::vector<std::pair<bool, std::string>> told;
  MidiHooks.midiServer = [&told](bool onLine, const std::string& text) { told.emplace_back(onLine, text); };
  Midi_OSX_Module::Output()->setPace(1000.0, 200.0);
  std::string dump = panelDump();
  ASSERT_TRUE(Midi_Module::Send_sysex(true, dump));
  ASSERT_TRUE(Midi_Module::Send_sysex(true, dump));  // waits for its turn
  ASSERT_EQ(Midi_OSX_Module::Output()->pending(), 1u);

  clientOk = false;  // no server runs: a new connection does not open
  testing::internal::CaptureStderr();
  std::thread platform([f = fake] { f->loseServer(); });
  platform.join();
  const bool toldOnce = porttest::pumpUntil([&told] { return !told.empty(); });
  // What the system said of the client is written for whoever looks into it.
  EXPECT_NE(testing::internal::GetCapturedStderr().find("zidedav-editor: MIDI: the server let the editor's client go"),
            std::string::npos);
  ASSERT_TRUE(toldOnce);
  EXPECT_EQ(told[0], std::make_pair(false, std::string("The MIDI server stopped - MIDI is off line")));
  EXPECT_TRUE(Midi_Module::ServerGone);
  EXPECT_FALSE(Midi_OSX_Module::ClientOK());
  expectLetGoWithNamesKept();
  EXPECT_EQ(Midi_Module::MIDIPORT_OUT_COUNT, 0);
  EXPECT_EQ(Midi_Module::MIDIPORT_IN_COUNT, 0);
  EXPECT_EQ(Midi_OSX_Module::Output()->pending(), 0u);
  EXPECT_EQ(windowTold, 1);
  EXPECT_FALSE(Midi_Module::Send_CC(true, 0xB0, 7, 1));

  const int before = made;
  ASSERT_TRUE(porttest::pumpUntil([&] { return made >= before + 2; }, 30000)) << "the editor looks for a server";
  EXPECT_EQ(told.size(), 1u) << "said once, not at every look";
  EXPECT_EQ(windowTold, 1);

  clientOk = true;  // a server runs again
  ASSERT_TRUE(porttest::pumpUntil(allConnected, 30000));
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[1], std::make_pair(true, std::string("The MIDI server is running again - MIDI is on line")));
  EXPECT_FALSE(Midi_Module::ServerGone);
  EXPECT_TRUE(Midi_OSX_Module::ClientOK());
  EXPECT_EQ(windowTold, 2);
  EXPECT_FALSE(Midi_Module::SendFailed());
  EXPECT_TRUE(Midi_Module::Send_CC(true, 0xB0, 7, 1));
  ASSERT_TRUE(porttest::pumpUntil([this] { return !fake->sent().empty(); }));
  EXPECT_EQ(fake->sent().back(), std::string("\xB0\x07\x01", 3));
  // Ports that come and go are followed on the new connection.
  fake->vanish("Synth:in");
  ASSERT_TRUE(porttest::pumpUntil([] { return Midi_OSX_Module::OutputPort().empty(); }));
  fake->comeBack("Synth:in");
  ASSERT_TRUE(porttest::pumpUntil(allConnected));
}

// At the start the system's server does not take the client. Where a server
// runs but is busy, the editor says so as ever and looks for it every two
// seconds, as for a server that has gone, until it takes the client; then the
// saved ports are connected by name. Where no server runs at all, the editor
// stays without MIDI and does not look (MIDI Setup's Poll finds nothing).
TEST_F(PortsComeAndGo, AServerTooBusyToTakeTheClientAtTheStartIsWaitedFor) {
  struct Case {
    const char* what;
    bool busy;
  };
  for (const Case& c : {Case{"a busy server", true}, Case{"no server", false}}) {
    SCOPED_TRACE(c.what);
    zidtest::ScriptedDialogs dialogs;
    std::vector<std::pair<bool, std::string>> told;
    MidiHooks.midiServer = [&told](bool onLine, const std::string& text) { told.emplace_back(onLine, text); };
    clientOk = false;
    busy = c.busy;
    made = 0;
    save("Synth:out", "Pad:out", "Synth:in");
    Midi_OSX_Module::Initialize_Midi_OSX();
    EXPECT_FALSE(Midi_OSX_Module::ClientOK());
    EXPECT_EQ(Midi_Module::ServerGone, c.busy);
    EXPECT_TRUE(noneConnected());
    EXPECT_EQ(Midi_Module::MIDI_OUT_STRING, "Synth:in");
    if (c.busy) {
      ASSERT_TRUE(porttest::pumpUntil([&] { return made >= 3; }, 30000)) << "the editor looks every two seconds";
      EXPECT_TRUE(told.empty()) << "nothing more is said while it looks";
      clientOk = true;  // the server takes the client
      ASSERT_TRUE(porttest::pumpUntil(allConnected, 30000));
      EXPECT_FALSE(Midi_Module::ServerGone);
      EXPECT_EQ(told, (std::vector<std::pair<bool, std::string>>{
                          {true, "The MIDI server is running again - MIDI is on line"}}));
      EXPECT_TRUE(Midi_Module::Send_CC(true, 0xB0, 7, 1));
    } else {
      clientOk = true;  // a server that starts later is not looked for
      EXPECT_FALSE(Midi_OSX_Module::RefreshPorts());
      EXPECT_EQ(made, 1);
      EXPECT_FALSE(Midi_OSX_Module::ClientOK());
      EXPECT_TRUE(told.empty());
    }
    // Said once in a run (an earlier test may have had it said already).
    for (const std::string& text : dialogs.told) EXPECT_EQ(text, "Couldn't create a MIDI Client...");
    Midi_OSX_Module::KillMidi_OSX();
    MidiHooks.reset();
  }
}

// A flood the GUI thread does not read in time is dropped at the door, not
// piled up in memory; after such a gap no message is glued from the pieces on
// either side of it, and the input reads normally again.
TEST_F(MidiPort, AFloodNotReadInTimeIsDroppedAtTheDoorWithoutGluingMessages) {
  save("Synth:out", "", "Synth:in");
  Midi_OSX_Module::Initialize_Midi_OSX();
  Midi_Module::VFO_MidiINOn = Midi_Module::VFO_SysexOn = true;  // what is read shows as its echo
  auto sysexEchoes = [this] {
    std::vector<std::string> out;
    for (const auto& m : fake->sent())
      if (!m.empty() && static_cast<unsigned char>(m[0]) == 0xF0) out.push_back(m);
    return out;
  };
  // Nothing is read while these arrive: a SysEx begins, real-time bytes (which
  // a SysEx may hold) fill the door, a piece is dropped, the rest comes later.
  fake->inject(MidiBackend::InstrumentIn, std::string("\xF0\x7D\x01\x02", 4));
  const std::string clocks(1000, '\xF8');
  uint64_t dropped = 0;
  auto relayDropped = [] { return Midi_OSX_Module::InputDropped(); };
  while (relayDropped() == 0) fake->inject(MidiBackend::InstrumentIn, clocks);
  dropped = relayDropped();
  while (relayDropped() == dropped) fake->inject(MidiBackend::InstrumentIn, std::string(1, '\xF8'));
  EXPECT_LE(Midi_OSX_Module::InputWaitingBytes(), MidiInputRelay::kMaxWaitingBytes);
  dropped = relayDropped();
  fake->inject(MidiBackend::InstrumentIn, std::string("\x03\x04", 2));
  EXPECT_EQ(relayDropped(), dropped + 1);
  ASSERT_TRUE(porttest::pumpUntil([] { return Midi_OSX_Module::InputWaitingBytes() == 0; }, 20000));
  fake->inject(MidiBackend::InstrumentIn, std::string("\x05\xF7", 2));
  const std::string whole("\xF0\x7D\x09\xF7", 4);
  fake->inject(MidiBackend::InstrumentIn, whole);
  ASSERT_TRUE(porttest::pumpUntil([&] { return !sysexEchoes().empty(); }));
  EXPECT_EQ(sysexEchoes(), std::vector<std::string>{whole});
}

TEST(RtMidiBackendNames, OwnPortsAreLeftOut) {
  EXPECT_TRUE(RtMidiBackend::isOwnPort("Zidedav Editor In:inport"));
  EXPECT_TRUE(RtMidiBackend::isOwnPort("Zidedav Editor:outport 130:0"));
  EXPECT_FALSE(RtMidiBackend::isOwnPort("Synth:out"));
}

}  // namespace
