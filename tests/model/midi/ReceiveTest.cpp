// Incoming MIDI: the input filter, SysEx assembly, dispatch, panel dumps, panel
// controllers and bank programs.

#include "MidiFixture.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/ModelClock.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/transfer/ReceiveRules.h"
#include "model/transfer/Transfer_Rules.h"

using namespace miditest;

namespace {

std::vector<std::pair<int64_t, int64_t>> queued() {
  std::vector<std::pair<int64_t, int64_t>> r;
  auto& q = *Rodo_Edit_Module::PRMCR;
  for (int64_t i = 0; i < q.Count; ++i) r.emplace_back(q.A[static_cast<size_t>(i)], q.B[static_cast<size_t>(i)]);
  return r;
}

using Pairs = std::vector<std::pair<int64_t, int64_t>>;

std::string bankProgram(int seed, int slot) {
  return Rodo_Sysex::BankProgram(0, slot, programData(seed).substr(5, 143));
}

void feed(std::initializer_list<std::string> blocks) {
  for (const auto& b : blocks) Midi_Duvedid_Module::SysexFilter(b);
}

class Received : public MidiTest {
 protected:
  std::vector<std::string> dispatched;  // panel dumps that reached the edit buffer
  void SetUp() override {
    MidiTest::SetUp();
    A_____A.EDIT_EX_ON = true;
  }
  size_t panelsShown() const { return callsOf("expertShow").size(); }
};

TEST_F(Received, BankSelectIsControllerThirtyTwoDirectlyAfterControllerZero) {
  struct Case {
    std::vector<std::string> blocks;
    Pairs expected;
  };
  const std::string cc0 = bytes({0xB0, 0, 0}), cc32v3 = bytes({0xB0, 32, 3}), noteOn = bytes({0x90, 60, 100});
  for (const Case& c :
       {Case{{cc0, cc32v3}, {{-2, 3}}}, Case{{cc32v3}, {}}, Case{{cc0, noteOn, cc32v3}, {{-2, 3}}},
        Case{{cc0, cc32v3, cc32v3}, {{-2, 3}}}, Case{{bytes({0xB4, 0, 9}), bytes({0xB7, 32, 5})}, {{-2, 5}}}}) {
    Rodo_Edit_Module::PRMCR->Count = 0;
    Midi_Duvedid_Module::PreCnt = 99;
    for (const auto& b : c.blocks) Midi_Duvedid_Module::SysexFilter(b);
    EXPECT_EQ(queued(), c.expected);
  }
}

TEST_F(Received, ProgramChangeIsQueuedOnAnyChannelAndStartsTheTimer) {
  feed({bytes({0xC9, 5})});
  EXPECT_EQ(queued(), (Pairs{{-1, 5}}));
  EXPECT_EQ(callsOf("timer").size(), 1u);
  EXPECT_TRUE(out.sent.empty());
}

TEST_F(Received, ThruFollowsTheSwitches) {
  const std::string note = bytes({0x91, 60, 100}), cc = bytes({0xB0, 4, 9}), pc = bytes({0xC0, 5});
  struct Case {
    bool master, notes, ccs;
    std::vector<std::string> wire;
  };
  for (const Case& c :
       {Case{false, true, true, {}}, Case{true, true, false, {"91 3C 64"}},
        Case{true, false, true, {"B0 04 09", "C0 05"}}, Case{true, true, true, {"91 3C 64", "B0 04 09", "C0 05"}}}) {
    out.sent.clear();
    Midi_Module::VFO_MidiINOn = c.master;
    Midi_Module::VFO_NoteOn = c.notes;
    Midi_Module::VFO_CCOn = c.ccs;
    feed({note, cc, pc});
    EXPECT_EQ(sentHex(), c.wire);
  }
}

// Only what came in goes back out as an echo (which a busy output may drop),
// and only the controller keyboard's notes as its playing; what the user does
// is neither.
TEST_F(Received, OnlyTheThruOfIncomingMessagesIsHandedOverAsEchoes) {
  Midi_Module::VFO_MidiINOn = Midi_Module::VFO_NoteOn = Midi_Module::VFO_CCOn = Midi_Module::VFO_SysexOn = true;
  std::string foreign = panelDump(1);
  foreign[1] = 0x05;
  feed({bytes({0x91, 60, 100}), bytes({0xB0, 4, 9}), bytes({0xC0, 5}), foreign});
  EXPECT_EQ(out.echoes, (std::vector<std::string>{bytes({0x91, 60, 100}), bytes({0xB0, 4, 9}), bytes({0xC0, 5}), foreign}));

  out.sent.clear();
  out.echoes.clear();
  RODO_Midi_Module::ChangeParam(17, 40000, false);  // an edit: a controller pair
  Midi_Duvedid_Module::Dump_Reqest(6, 3);           // a request
  RODO_Midi_Module::SelectBank(2);                  // a bank select
  Midi_Module::Kbd_Thru(bytes({0x90, 60, 100}));    // the controller keyboard's note
  Midi_Duvedid_Module::Trigger_Note_ON(0);          // the computer keyboard's note
  EXPECT_EQ(out.sent.size(), 7u);
  EXPECT_TRUE(out.echoes.empty());
  EXPECT_EQ(out.played, std::vector<std::string>{bytes({0x90, 60, 100})});
}

TEST_F(Received, LampLightsForChannelMessagesAndSysexStartsOnly) {
  for (int s : {0xA0, 0xD0, 0xE0, 0x80}) feed({bytes({s, 1, 2})});
  EXPECT_EQ(callsOf("in").size(), 4u);
  calls.clear();
  feed({bytes({0xF8}), bytes({0xFE}), std::string()});
  EXPECT_TRUE(calls.empty());
}

TEST_F(Received, PanelDumpInOneBlockOrSplitIsHandedOverOnce) {
  const std::string dump = panelDump(4);
  feed({dump});
  EXPECT_EQ(panelsShown(), 1u);
  const auto d = Rodo_UnPack_Module::Decode(dump);
  for (int i = 0; i < 112; ++i) EXPECT_EQ(par(i), d.values[static_cast<size_t>(i)]) << i;

  feed({dump.substr(0, 100), dump.substr(100)});
  EXPECT_EQ(panelsShown(), 2u);
  feed({dump.substr(0, 50), dump.substr(50, 50), dump.substr(100)});
  EXPECT_EQ(panelsShown(), 3u);
}

TEST_F(Received, PanelDumpsOfTheWrongLengthChangeNothing) {
  Module_New_Module::StoreParam(17, 1234, ParamOrigin::Program, false);
  const std::string dump = panelDump(4);
  std::string shortDump = dump.substr(0, 147) + "\xF7";
  std::string longDump = dump.substr(0, 148) + std::string(1, '\0') + "\xF7";
  feed({shortDump, longDump});
  EXPECT_EQ(panelsShown(), 0u);
  EXPECT_EQ(par(17), 1234);
}

TEST_F(Received, AContinuationWithoutItsEndWaitsForIt) {
  // Whatever its size and byte 4, a piece without F7 is never completed by
  // guesswork: the message is handed over, whole, when its F7 arrives.
  Midi_Module::VFO_MidiINOn = Midi_Module::VFO_SysexOn = true;  // seen through the echo
  const std::string start = bytes({0xF0, 0x04});
  for (const auto& [size, command] : std::vector<std::pair<size_t, int>>{{147, 0x02}, {148, 0x02}, {153, 0x03}}) {
    out.sent.clear();
    std::string block(size, '\x11');
    block[4] = static_cast<char>(command);
    feed({start, block});
    EXPECT_TRUE(out.sent.empty()) << size;
    EXPECT_EQ(Midi_Module::MidiMes, start + block);
    feed({bytes({0xF7})});
    EXPECT_EQ(out.sent, std::vector<std::string>{start + block + "\xF7"}) << size;
    EXPECT_TRUE(Midi_Module::MidiMes.empty());
  }
}

TEST_F(Received, AStrayContinuationNeverRedispatchesAnOldMessage) {
  const std::string dump = panelDump(4);
  feed({bytes({0x13, 0x40})});  // before any SysEx: dropped
  EXPECT_TRUE(Midi_Module::MidiMes.empty());
  feed({dump});
  EXPECT_EQ(panelsShown(), 1u);
  feed({bytes({0x13, 0x40}), bytes({0x01, 0xF7}), bytes({0xF7})});
  EXPECT_EQ(panelsShown(), 1u);
  EXPECT_TRUE(Midi_Module::MidiMes.empty());
  EXPECT_TRUE(callsOf("in").size() == 1u);
}

TEST_F(Received, ExclusiveMessagesAreEchoedWhenAskedAndDispatchedByManufacturer) {
  Midi_Module::VFO_MidiINOn = Midi_Module::VFO_SysexOn = true;
  std::string foreign = panelDump(1);
  foreign[1] = 0x05;
  std::string longDump = panelDump(1).substr(0, 148) + std::string(1, '\0') + "\xF7";
  RODO_Midi_Module::MidiExclRec(foreign);
  RODO_Midi_Module::MidiExclRec(longDump);
  EXPECT_EQ(out.sent.size(), 2u);
  EXPECT_EQ(panelsShown(), 0u);
  EXPECT_FALSE(A_____A.GONOT);

  Midi_Module::VFO_SysexOn = false;
  Midi_Module::Win_MIDI_IO = 1;
  RODO_Midi_Module::MidiExclRec(longDump);  // on line whatever its length
  RODO_Midi_Module::MidiExclRec(panelDump(1, 0x33));
  EXPECT_EQ(callsOf("online").size(), 2u);
  EXPECT_EQ(panelsShown(), 1u);
  EXPECT_EQ(out.sent.size(), 2u);
  RODO_Midi_Module::MidiExclRec(bytes({0xF0, 0x04, 0xF7}));  // too short to dispatch
  EXPECT_FALSE(A_____A.GONOT);
}

TEST_F(Received, KnobControllersCombineCoarseAndFine) {
  feed({bytes({0xB0, 19, 64}), bytes({0xB0, 51, 0})});
  EXPECT_EQ(par(32), 32768);
  feed({bytes({0xB0, 51, 1})});
  EXPECT_EQ(par(32), 32772);
  EXPECT_EQ(queued(), (Pairs{{32, 32768}, {32, 32772}}));
  EXPECT_EQ(callsOf("timer").size(), 2u);  // the timer reports itself idle

  Rodo_Edit_Module::PRMCR->Count = 0;
  feed({bytes({0xB0, 3, 1}), bytes({0xB0, 40, 0})});
  EXPECT_EQ(par(17), 512);

  A_____A.KnobAct = 0;
  Module_New_Module::StoreParam(0, 5, ParamOrigin::Program, false);
  feed({bytes({0xB0, 4, 1}), bytes({0xB0, 36, 3})});
  EXPECT_EQ(par(0), 5);
}

TEST_F(Received, AFineControllerDoesNotRestartARunningTimer) {
  MidiHooks.parMidiTimerRunning = [] { return true; };
  feed({bytes({0xB0, 19, 64}), bytes({0xB0, 51, 0})});
  EXPECT_EQ(queued().size(), 1u);
  EXPECT_TRUE(callsOf("timer").empty());
}

TEST_F(Received, SwitchControllersAreStoredSpokenAndRedrawnAtOnce) {
  struct Case {
    int cc, value, param;
    int64_t stored;
    bool spoken;
  };
  for (const Case& c :
       {Case{67, 0, 46, 3, false}, Case{67, 32, 46, 2, false}, Case{67, 33, 46, 1, false}, Case{67, 64, 46, 1, false},
        Case{67, 65, 46, 0, false}, Case{67, 127, 46, 0, false}, Case{68, 0, 47, 7, true}, Case{68, 19, 47, 6, true},
        Case{68, 20, 47, 5, true}, Case{76, 127, 55, 0, true}, Case{82, 0, 61, 1, true}, Case{82, 5, 61, 0, true},
        Case{79, 127, 58, 1, true}, Case{79, 126, 58, 0, true}, Case{65, 0, 68, 1, true}, Case{89, 0, 68, 0, true}}) {
    calls.clear();
    feed({bytes({0xB0, c.cc, c.value})});
    EXPECT_EQ(par(c.param), c.stored) << c.cc << " " << c.value;
    EXPECT_EQ(callsOf("talk").size(), c.spoken ? 1u : 0u) << c.cc;
    EXPECT_EQ(callsOf("expert"), std::vector<std::string>{"expert " + std::to_string(c.param)});
  }
  for (int cc : {4, 33, 34, 64, 66}) {
    Module_New_Module::StoreParam(46, 9, ParamOrigin::Program, false);
    calls.clear();
    feed({bytes({0xB0, cc, 0})});
    EXPECT_TRUE(callsOf("expert").empty()) << cc;
  }
}

TEST_F(Received, AFullQueueDropsThePairAndStartsNoTimer) {
  Rodo_Edit_Module::PRMCR->Count = ColClass::kCapacity;
  feed({bytes({0xC0, 1})});
  EXPECT_EQ(Rodo_Edit_Module::PRMCR->Count, ColClass::kCapacity);
  EXPECT_TRUE(callsOf("timer").empty());
}

TEST_F(Received, KeyboardPortPassesChannelMessagesOnly) {
  Midi_Module::Kbd_Thru(bytes({0x93, 0x3C, 0x64}));
  for (int s : {0xF0, 0xF7, 0xF8, 0xFE}) Midi_Module::Kbd_Thru(bytes({s, 1}));
  Midi_Module::Kbd_Thru("");
  EXPECT_EQ(sentHex(), std::vector<std::string>{"93 3C 64"});
  EXPECT_EQ(calls, (std::vector<std::string>{"out", "kbd"}));
}

class BankReceive : public MidiTest {
 protected:
  std::vector<std::string> rec;
  int64_t nPbn = 0;
  void SetUp() override {
    MidiTest::SetUp();
    MidiHooks.recNPBN = [this] { return nPbn; };
    MidiHooks.recSetStatus = [this](const std::string& s) { rec.push_back("status " + s); };
    MidiHooks.recSetProgress = [this](int64_t v) { rec.push_back("progress " + std::to_string(v)); };
    MidiHooks.recFireReq = [this](int64_t a, int64_t b, int64_t c) {
      rec.push_back("fire " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c));
    };
    MidiHooks.recClose = [this] { rec.push_back("close"); };
    MidiHooks.bankGridSetRow = [this](int64_t row, const std::string& name, const std::string&) {
      rec.push_back("row " + std::to_string(row) + " " + name);
    };
    for (int i = 0; i < 32; ++i) A_____A.CatLabel[static_cast<size_t>(i)] = "Cat" + std::to_string(i);
  }
};

TEST_F(BankReceive, OutsideABulkReceiveTheProgramIsFiledAndShown) {
  Rodo_Banks::SetCurrentBank(3);
  A_____A.EDIT_LG_ON = true;
  RODO_Midi_Module::MidiExclRec(bankProgram(7, 5));
  ASSERT_TRUE(Rodo_Banks::Slot(3, 5));
  EXPECT_EQ(Rodo_Banks::Slot(3, 5)->getDataStr(), bankProgram(7, 5).substr(1, 149));
  EXPECT_EQ(Rodo_Banks::Slot(3, 5)->Name, Rodo_UnPack_Module::GetPresetName(bankProgram(7, 5)));
  EXPECT_EQ(callsOf("bankItem"), std::vector<std::string>{"bankItem 5"});
  EXPECT_EQ(callsOf("classicShow").size(), 1u);

  // 150 bytes, slot 200 or a running transmit: nothing is filed
  std::string wrong = bankProgram(7, 6);
  wrong.insert(150, 1, '\0');
  RODO_Midi_Module::MidiExclRec(wrong);
  std::string badSlot = bankProgram(7, 6);
  badSlot[5] = static_cast<char>(200);
  RODO_Midi_Module::Bank_Receive(badSlot);
  A_____A.Transmit_ON = true;
  RODO_Midi_Module::Bank_Receive(bankProgram(7, 6));
  EXPECT_FALSE(Rodo_Banks::Slot(3, 6));
}

TEST_F(BankReceive, OneBankReceiveDrivesTheWindowWithoutTouchingTheEditBuffer) {
  nPbn = 2;
  Rodo_Banks::SetCurrentBank(nPbn);
  A_____A.Receive_ON = true;
  A_____A.Receive_TYPE = 1;
  A_____A.EDIT_EX_ON = true;
  RODO_Midi_Module::MidiExclRec(bankProgram(1, 126));
  const std::string name = Rodo_Banks::Slot(2, 126)->Name;
  EXPECT_EQ(rec, (std::vector<std::string>{"row 126 " + name, "progress 127",
                                           "status Receiving User Bank C Preset: 127 " + name, "fire 6 127 0"}));
  rec.clear();
  std::string wrong = bankProgram(1, 127) + std::string(1, '\0');
  RODO_Midi_Module::MidiExclRec(wrong);
  EXPECT_TRUE(rec.empty());
  RODO_Midi_Module::MidiExclRec(bankProgram(1, 127));
  EXPECT_EQ(rec.back(), "close");
  EXPECT_TRUE(callsOf("expertShow").empty());
}

TEST_F(BankReceive, AnAnswerTheReceiveDoesNotAwaitChangesNothing) {
  nPbn = 1;
  Rodo_Banks::SetCurrentBank(nPbn);
  A_____A.Receive_ON = true;
  A_____A.Receive_TYPE = 7;
  std::vector<int64_t> asked;
  int64_t awaited = 0;
  MidiHooks.recTakeAnswer = [&](int64_t slot) {
    asked.push_back(slot);
    return slot == awaited;
  };
  // The duplicate of bank A's last program while bank B's first is awaited:
  // not filed into B, no bank change, nothing sent.
  RODO_Midi_Module::MidiExclRec(bankProgram(3, 127));
  EXPECT_FALSE(Rodo_Banks::Slot(1, 127));
  EXPECT_TRUE(rec.empty());
  EXPECT_TRUE(out.sent.empty());
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 1);
  // A message of the wrong length is not even asked about.
  RODO_Midi_Module::MidiExclRec(bankProgram(3, 0) + std::string(1, '\0'));
  EXPECT_EQ(asked, std::vector<int64_t>{127});
  // The awaited one goes on as always.
  RODO_Midi_Module::MidiExclRec(bankProgram(3, 0));
  ASSERT_TRUE(Rodo_Banks::Slot(1, 0));
  EXPECT_EQ(rec.back(), "fire 6 1 0");
  // Outside a bulk receive the window is not asked: the program is filed.
  A_____A.Receive_ON = false;
  RODO_Midi_Module::MidiExclRec(bankProgram(3, 9));
  EXPECT_TRUE(Rodo_Banks::Slot(1, 9));
  EXPECT_EQ(asked, (std::vector<int64_t>{127, 0}));
}

// A receive of all banks started from D ends on G-128, which it asked for
// twice because the first answer was late; D is current again and the
// retry's answer is still owed. It names slot 127 but no bank: it is never
// filed at D-128 nor loaded, however late it comes (for two minutes after the
// end, as long as the ledger keeps its request), and a pick of D-128 made
// meanwhile gets its own answer at once, whichever of the two comes first.
TEST_F(BankReceive, AnAnswerAnEndedReceiveStillOwedIsNeverFiled) {
  int64_t now = 50000;
  ModelClock::Set([&now] { return now; });
  A_____A.EDIT_EX_ON = true;
  nPbn = 3;
  const std::string g128 = bankProgram(6, 127), d128 = bankProgram(3, 127), mine = bankProgram(8, 127);
  auto stored = [](int64_t bank) {
    const auto& p = Rodo_Banks::Slot(bank, 127);
    return p ? p->getDataStr() : std::string();
  };
  // Steps after the end: "late t" G-128's owed answer, t ms after the end;
  // "pick t" the user's pick of D-128 asks for it t ms after the end;
  // "answer t" the instrument's D-128 arrives t ms after the end.
  struct Case {
    const char* what;
    std::vector<std::string> steps;
    std::string d128;  // what D-128 holds afterwards
    size_t loaded;     // programs loaded into the edit buffer
  } cases[] = {
      {"the owed answer 2.99 s after the end", {"late 2990"}, mine, 0},
      {"3 s after the end", {"late 3000"}, mine, 0},
      {"8.5 s after the end (the retry answered 9 s late)", {"late 8500"}, mine, 0},
      {"12 s after the end", {"late 12000"}, mine, 0},
      {"25 s after the end", {"late 25000"}, mine, 0},
      {"just under two minutes after the end", {"late 119999"}, mine, 0},
      {"a pick of the owed slot within the grace, the receive's answer first",
       {"pick 500", "late 600", "answer 700"}, d128, 1},
      {"a pick of the owed slot within the grace, the pick's answer first",
       {"pick 500", "answer 600", "late 3500"}, d128, 1},
  };
  for (const Case& c : cases) {
    // The receive: G-128 asked for, asked again, the first answer ends it.
    ReceiveRules& rules = ReceiveRules::BankReceive();
    rules.Begin(now);
    A_____A.Receive_ON = true;
    A_____A.Receive_TYPE = 7;
    RODO_Midi_Module::SelectBank(6);
    Rodo_Banks::Put(3, 127, nullptr);
    rules.Await(127);
    Midi_Duvedid_Module::Dump_Reqest(6, 127);
    now += Transfer_Rules::kReceiveAnswerGraceMs;
    ReceiveRules::Request again;
    ASSERT_EQ(rules.GraceOver(again), ReceiveRules::Grace::Again);
    Midi_Duvedid_Module::Dump_Reqest(6, 127);
    now += 500;
    RODO_Midi_Module::MidiExclRec(g128);
    ASSERT_EQ(rec.back(), "close") << c.what;
    rules.Stop(now);
    A_____A.Receive_ON = false;
    A_____A.Receive_TYPE = 0;
    ASSERT_EQ(Rodo_Banks::Cur_PBN(), 3);
    ASSERT_EQ(stored(6), g128.substr(1, 149));
    // The editor's own write into D-128 is filed as always.
    auto p = std::make_shared<Rodo_Program>();
    p->setDataStr(mine.substr(1, 149));
    ZZZZA.Transmit_Preset(p, 127);
    ASSERT_EQ(stored(3), mine.substr(1, 149));
    calls.clear();

    const int64_t end = now;
    for (const std::string& step : c.steps) {
      const std::string op = step.substr(0, step.find(' '));
      now = end + std::stoll(step.substr(op.size() + 1));
      if (op == "late") RODO_Midi_Module::MidiExclRec(g128);
      if (op == "pick") Midi_Duvedid_Module::Dump_Reqest(6, 127);
      if (op == "answer") RODO_Midi_Module::MidiExclRec(d128);
    }
    EXPECT_EQ(stored(3), c.d128.substr(1, 149)) << c.what;
    EXPECT_EQ(stored(6), g128.substr(1, 149)) << c.what;
    EXPECT_EQ(callsOf("expertShow").size(), c.loaded) << c.what;
  }
  // Once nothing is owed, one more answer for G-128 than was asked for is an
  // ordinary program message.
  RODO_Midi_Module::MidiExclRec(g128);
  EXPECT_EQ(stored(3), g128.substr(1, 149));
}

TEST_F(BankReceive, AllBanksMoveOnAndReturnToTheStartBank) {
  nPbn = 3;
  Rodo_Banks::SetCurrentBank(nPbn);
  A_____A.Receive_ON = true;
  A_____A.Receive_TYPE = 7;
  RODO_Midi_Module::MidiExclRec(bankProgram(1, 127));
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 4);
  EXPECT_EQ(sentHex(), (std::vector<std::string>{"B0 00 00", "B0 20 04", "F0 04 01 00 06 00 F7"}));
  out.sent.clear();
  Rodo_Banks::SetCurrentBank(6);
  rec.clear();
  RODO_Midi_Module::MidiExclRec(bankProgram(1, 127));
  EXPECT_TRUE(Rodo_Functions_Module::SaveX);
  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 3);
  EXPECT_EQ(rec, (std::vector<std::string>{"progress 128", "status User Preset Bank Received", "close"}));
}

}  // namespace
