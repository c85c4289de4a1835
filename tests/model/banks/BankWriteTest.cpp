// Writing programs into the current bank: the question of a single write, the
// writes after one question, the silent write, the bank select before the
// first write of a run, and the transmit opener with a bank.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/banks/Rodo_Bank_Module.h"
#include "model/core/A_____A.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/MidiOut.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/tools/Tools_Hooks.h"
#include "support/MidiState.h"
#include "support/RecordingOut.h"
#include "support/ScriptedDialogs.h"

namespace {

using zidtest::RecordingOut;

// Builds an initialized program with the given name and category, so each test can tell by name
// whether a slot was overwritten.
std::shared_ptr<Rodo_Program> NamedProg(const std::string& name, int64_t cat) {
  auto p = std::make_shared<Rodo_Program>();
  p->Initialize();
  p->Rename(name);
  p->Cat = cat;
  return p;
}

// Bank 1 is the current bank, every slot holding a program named "old" and its slot number.
// Everything the module sends goes to a RecordingOut, so tests read the sent messages back.
class BankWrite : public ::testing::Test {
 protected:
  RecordingOut out;
  zidtest::ScriptedDialogs dialogs;
  void SetUp() override {
    zidtest::resetMidiState();
    // The question texts checked below use "\r" as their line break.
    A_____A.NL = "\r";
    Rodo_Bank_Module::reset();
    ToolsHooks.reset();
    for (int s = 0; s < 128; ++s) A_____A.RODO_PRG[1][s] = NamedProg("old " + std::to_string(s), 0);
    A_____A.Cur_PBN = 1;
    Midi_Module::SetOutput(&out);
  }
  void TearDown() override {
    Midi_Module::SetOutput(nullptr);
    A_____A.reset();
  }
  // Picks out program writes among the sent messages (154 bytes, byte 4 equal to 0x03) and returns
  // the slot each carries in byte 5.
  std::vector<int> writes() const {
    std::vector<int> slots;
    for (const auto& m : out.sent)
      if (m.size() == 154 && m[4] == 0x03) slots.push_back(static_cast<unsigned char>(m[5]));
    return slots;
  }
};

TEST_F(BankWrite, SingleWriteAsksThenStoresAndSendsOrOnlyStores) {
  struct Case {
    int answer;
    bool stored;
    std::vector<int> written;
  };
  // Answer 0 neither stores nor sends, 2 only stores, and 1 stores and sends a write to slot 9.
  for (const Case& c : {Case{0, false, {}}, Case{2, true, {}}, Case{1, true, {9}}}) {
    SCOPED_TRACE(c.answer);
    out.sent.clear();
    // Slot 9 is restored before each case, so every question names "old 9" and a store is seen by
    // the new name.
    A_____A.RODO_PRG[1][9] = NamedProg("old 9", 0);
    const auto src = NamedProg("New", 3);
    dialogs.questions.clear();
    dialogs.questionAnswers = {c.answer};
    Rodo_Bank_Module::Bank_PasteWrite(src, 9);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    // The question shows slot 9 as "010", one-based in three digits.
    EXPECT_EQ(dialogs.questions[0].text, "Write -" + src->Name + "- to\r010 old 9" + std::string(19, ' ') +
                                              "\r in the Duvedid Bank?");
    EXPECT_EQ(A_____A.RODO_PRG[1][9]->Name.substr(0, 3) == "New", c.stored);
    // The slot receives its own program, never the pasted object itself.
    EXPECT_NE(A_____A.RODO_PRG[1][9], src);
    EXPECT_EQ(writes(), c.written);
  }
  // The first write of the run selected the bank shown before it.
  ASSERT_GE(out.sent.size(), 3u);
  // Only the last case's messages remain, as each case clears the record. Its write was preceded
  // by controller 0 value 0 and controller 32 value 1, selecting bank 1.
  EXPECT_EQ(out.sent[0], std::string("\xB0\x00\x00", 3));
  EXPECT_EQ(out.sent[1], std::string("\xB0\x20\x01", 3));
}

TEST_F(BankWrite, ShortRecordsAreNeitherFiledNorSent) {
  auto shortOne = std::make_shared<Rodo_Program>();
  // A record of 148 bytes is too short to be filed or sent.
  shortOne->setDataStr(std::string(148, '\0'));
  const auto before = A_____A.RODO_PRG[1][4];
  EXPECT_FALSE(Rodo_Bank_Module::Send_Write_Program(shortOne, 1, 4));
  A_____A.OKselect = 1;
  Rodo_Bank_Module::Bank_PasteWriteMulti(shortOne, 4);
  EXPECT_EQ(A_____A.RODO_PRG[1][4], before);
  EXPECT_TRUE(out.sent.empty());
}

TEST_F(BankWrite, MultiWriteCarriesTheProgramsCategoryAndSkipsSlotsPastTheBank) {
  Rodo_Bank_Module::BankSelectKnown = true;  // a bank select already went out
  A_____A.OKselect = 1;
  Rodo_Bank_Module::Bank_PasteWriteMulti(NamedProg("Cat seven", 7), 127);
  // Slot 128 lies past the bank's slots 0 to 127, so nothing is filed or sent.
  Rodo_Bank_Module::Bank_PasteWriteMulti(NamedProg("Too far", 7), 128);
  EXPECT_EQ(writes(), (std::vector<int>{127}));
  // Because BankSelectKnown was set, no select comes before the write, so the only message is the
  // write itself.
  EXPECT_EQ(out.sent.size(), 1u);
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(A_____A.RODO_PRG[1][127]->getDataStr()), 7);
  // OKselect 2 stores without sending, so the count of sent messages stays at 1.
  A_____A.OKselect = 2;
  Rodo_Bank_Module::Bank_PasteWriteMulti(NamedProg("Stored", 2), 5);
  EXPECT_EQ(A_____A.RODO_PRG[1][5]->Name.substr(0, 6), "Stored");
  EXPECT_EQ(out.sent.size(), 1u);
}

TEST_F(BankWrite, TransmitWithABankSendsThatBankAndLeavesTheCurrentOne) {
  int shown = 0;
  MidiHooks.showTransmitWindow = [&shown] { ++shown; };
  A_____A.Cur_PBN = 1;
  Rodo_Functions_Module::TRANSMITBANK(0, 4);
  EXPECT_EQ(Rodo_Functions_Module::TransmitBank(), 4);
  EXPECT_EQ(A_____A.Cur_PBN, 1);
  EXPECT_EQ(A_____A.Receive_TYPE, 1);
  Rodo_Functions_Module::TRANSMITBANK(0);  // the current bank
  EXPECT_EQ(Rodo_Functions_Module::TransmitBank(), 1);
  Rodo_Functions_Module::TRANSMITBANK(0, 9);  // not a user bank: the current one
  EXPECT_EQ(Rodo_Functions_Module::TransmitBank(), 1);
  Rodo_Functions_Module::TRANSMITBANK(99, 2);  // all banks
  EXPECT_EQ(A_____A.Receive_TYPE, 7);
  // Each of the four calls showed the transmit window, including those whose bank fell back to the
  // current one.
  EXPECT_EQ(shown, 4);
}

}  // namespace
