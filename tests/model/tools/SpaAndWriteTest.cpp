// The adjustment of one parameter in many bank programs, and the write of the
// "Write Panel".

#include "ToolsFixture.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/tools/SpaRules.h"
#include "model/tools/Tools_Hooks.h"
#include "model/tools/WritePanelRules.h"

using toolstest::ToolsTest;

namespace {

// Fixture that files bank 0 slots 0-3 from the current table, with parameter 32 set to 1000+slot,
// name "Prog slot" and category slot+3; for example slot 2 holds 1002, "Prog 2" and category 5.
class Spa : public ToolsTest {
 protected:
  std::array<int64_t, 112> base{};

  void SetUp() override {
    ToolsTest::SetUp();
    base = tableValues();
    for (int64_t slot = 0; slot < 4; ++slot) {
      base[32] = 1000 + slot;
      file(0, slot, program(base, "Prog " + std::to_string(slot), slot + 3));
    }
  }
};

// Entries 0-110 begin with the three-digit index and a space. Entry 111+k names character k+1, so
// 134 is character 24, and 135 is past the list and empty.
TEST_F(Spa, TheListHasEveryParameterThenTheNameCharacters) {
  EXPECT_EQ(SpaRules::EntryText(0).substr(0, 4), "000 ");
  EXPECT_EQ(SpaRules::EntryText(16).substr(0, 4), "016 ");
  EXPECT_EQ(SpaRules::EntryText(110).substr(0, 4), "110 ");
  EXPECT_EQ(SpaRules::EntryText(111), "Name Character 1");
  EXPECT_EQ(SpaRules::EntryText(134), "Name Character 24");
  EXPECT_EQ(SpaRules::EntryText(135), "");
}

// At BITRES 256, parameter 32 narrows to 0-255 and its written value is multiplied by 256, so 255
// becomes 65280. Parameter 16 is scaled that way even at BITRES 1. Parameters 47 and 99 ignore the
// resolution.
TEST_F(Spa, SliderRangesAndWrittenValuesFollowTheResolution) {
  struct Case {
    int64_t p, bitres, min, max, v, written;
  };
  for (const Case& c : std::vector<Case>{{16, 1, 0, 255, 255, 65280},
                                         {104, 256, 0, 255, 1, 256},
                                         {32, 1, 0, 65535, 65535, 65535},
                                         {32, 256, 0, 255, 255, 65280},
                                         {47, 1, 2, 7, 3, 3},
                                         {99, 256, 0, 16383, 16383, 16383}}) {
    A_____A.BITRES = c.bitres;
    const auto r = SpaRules::SliderRange(c.p);
    EXPECT_EQ(r.min, c.min) << c.p;
    EXPECT_EQ(r.max, c.max) << c.p;
    EXPECT_EQ(SpaRules::WrittenValue(c.p, c.v), c.written) << c.p;
  }
  // At resolution 256, parameter 21 at 0 reads "-128", while parameter 16 has no text.
  A_____A.BITRES = 256;
  EXPECT_EQ(SpaRules::ValueText(21, 0), "-128");
  EXPECT_EQ(SpaRules::ValueText(16, 200), "");
}

// Only the leading whole number counts: "12.7" gives 12, and empty or non-numeric text gives 0.
// The result is then clamped, so 999 becomes 255 and -5 becomes 2 in the range 2-7.
TEST_F(Spa, ATypedNumberIsTakenWholeAndClamped) {
  const SpaRules::Range r{0, 255};
  EXPECT_EQ(SpaRules::TypedValue("123", r), 123);
  EXPECT_EQ(SpaRules::TypedValue("12.7", r), 12);
  EXPECT_EQ(SpaRules::TypedValue("", r), 0);
  EXPECT_EQ(SpaRules::TypedValue("abc", r), 0);
  EXPECT_EQ(SpaRules::TypedValue("999", r), 255);
  EXPECT_EQ(SpaRules::TypedValue("-5", SpaRules::Range{2, 7}), 2);
}

// Equal first and last indices show one preset with its name; otherwise the caption shows the two
// codes and ignores the name.
TEST_F(Spa, TheSelectionCaptionNamesOneOrTheRange) {
  EXPECT_EQ(SpaRules::SelectionText(0, 0, "A-001", "Name", "A-001"), "Preset: A-001: Name");
  EXPECT_EQ(SpaRules::SelectionText(2, 16, "A-003", "x", "A-017"), "Presets: A-003...A-017");
}

TEST_F(Spa, ChangeSetsOneValueInEachSelectedProgramAndLeavesTheEditBuffer) {
  setPar(32, 7);
  A_____A.CatBit = 30;
  const auto before = tableValues();
  // Slot 1 in the bank form, as received from the instrument.
  std::string bankForm = Rodo_Banks::Slot(0, 1)->getDataStr();
  bankForm[0] = 0x04;
  Rodo_Banks::Slot(0, 1)->setDataStr(bankForm);

  // Bank 0, slots 1 and 2, parameter 32 set to 5000; the returned list holds the slots actually
  // changed.
  const auto changed = SpaRules::Adjust(0, {1, 2}, 32, 5000, "");
  EXPECT_EQ(changed, (std::vector<int64_t>{1, 2}));
  for (int64_t slot : {1, 2}) {
    const std::string data = Rodo_Banks::Slot(0, slot)->getDataStr();
    ASSERT_EQ(data.size(), 149u);
    // Both slots come back as 149-byte dumps starting F0 with byte 4 equal to 0x02, so slot 1's
    // altered first byte is rewritten into the same form as slot 2. Each slot keeps its own
    // category.
    EXPECT_EQ(static_cast<unsigned char>(data[0]), 0xF0);
    EXPECT_EQ(static_cast<unsigned char>(data[4]), 0x02);
    const auto d = Rodo_UnPack_Module::Decode(data);
    EXPECT_EQ(d.values[32], 5000);
    EXPECT_EQ(d.category, slot + 3);
  }
  // Unselected slot 0 keeps 1000, and the edit buffer, CatBit and MIDI output stay untouched.
  EXPECT_EQ(Rodo_UnPack_Module::Decode(Rodo_Banks::Slot(0, 0)->getDataStr()).values[32], 1000);
  EXPECT_EQ(tableValues(), before);
  EXPECT_EQ(A_____A.CatBit, 30);
  EXPECT_TRUE(out.sent.empty());
}

TEST_F(Spa, ANameCharacterTakesTheFieldsFirstByte) {
  // Entry 113 is name character 3, so the first byte of "Xy" turns "Prog" into "PrXg" in both the
  // Name field and the stored data. An empty field on 114 changes nothing.
  SpaRules::Adjust(0, {0, 3}, 113, 0, "Xy");
  EXPECT_EQ(Rodo_Banks::Slot(0, 0)->Name.substr(0, 6), "PrXg 0");
  EXPECT_EQ(Rodo_UnPack_Module::NameOf(Rodo_Banks::Slot(0, 3)->getDataStr()).substr(0, 6), "PrXg 3");
  SpaRules::Adjust(0, {0}, 114, 0, "");
  EXPECT_EQ(Rodo_Banks::Slot(0, 0)->Name.substr(0, 6), "PrXg 0");
}

TEST_F(Spa, SlotsWithoutAProgramAreSkipped) {
  Rodo_Banks::Put(0, 2, std::make_shared<Rodo_Program>());
  // Slot 2 holds an empty program, slot 5 was never filed, and 130 and -1 are out of bounds; only
  // slot 3 is changed, and the empty program stays not OK.
  EXPECT_EQ(SpaRules::Adjust(0, {2, 5, 130, -1, 3}, 32, 9, ""), (std::vector<int64_t>{3}));
  EXPECT_FALSE(Rodo_Banks::Slot(0, 2)->OK());
}

class WritePanel : public ToolsTest {
 protected:
  std::vector<std::string> calls;
  // Records the display-all and selection hooks in calls, and fills banks 0-6, slots 0-127, with
  // "Old" programs of category 0.
  void SetUp() override {
    ToolsTest::SetUp();
    RODO_Midi_Module::InstallSeams();
    Files_Hooks::hooks().BankDisplayAll = [this] { calls.push_back("displayAll"); };
    ToolsHooks.changeBankSelection = [this](int64_t row) { calls.push_back("select " + std::to_string(row)); };
    for (int64_t b = 0; b < 7; ++b)
      for (int64_t s = 0; s < 128; ++s) file(b, s, program(tableValues(), "Old", 0));
  }
  // Hooks are reset before the base teardown so the lambdas capturing this do not outlive the
  // fixture.
  void TearDown() override {
    Files_Hooks::reset();
    ToolsHooks.reset();
    ToolsTest::TearDown();
  }
};

TEST_F(WritePanel, RowsReadBankLetterSlotAndName) {
  // A row reads the bank letter, the slot plus one in three digits, two spaces, then the name:
  // bank 1 slot 4 gives "B-005  Old".
  EXPECT_EQ(WritePanelRules::RowText(1, 4).substr(0, 10), "B-005  Old");
  EXPECT_EQ(WritePanelRules::RowText(0, 127).substr(0, 7), "A-128  ");
}

TEST_F(WritePanel, WritesTheNamedProgramIntoTheSlotAndFollowsIt) {
  A_____A.Midi_CH = 1;
  Rodo_Banks::SetCurrentBank(0);
  auto source = std::make_shared<Rodo_Program>();
  source->setDataStr(program(tableValues(), "Source Name", 5));
  const std::string sourceData = source->getDataStr();

  ASSERT_TRUE(WritePanelRules::Write(source, 2, 9, "New Name", 11));

  const auto sent = sentHex();
  ASSERT_GE(sent.size(), 7u);
  // Status B1 is a controller message on channel 1. Controllers 00 and 20 select bank 2, then
  // program change 09 addresses slot 9. The 154-byte dump follows, and the same selection is sent
  // again after it.
  EXPECT_EQ(sent[0], "B1 00 00");
  EXPECT_EQ(sent[1], "B1 20 02");
  EXPECT_EQ(sent[2], "C1 09");
  EXPECT_EQ(out.sent[3].size(), 154u);
  EXPECT_EQ(sent[3].substr(0, 17), "F0 04 01 00 03 09");
  EXPECT_EQ(sent[4], "B1 00 00");
  EXPECT_EQ(sent[5], "B1 20 02");
  EXPECT_EQ(sent[6], "C1 09");

  EXPECT_EQ(Rodo_Banks::Cur_PBN(), 2);
  EXPECT_EQ(Rodo_Banks::Cur_PRG(), 9);
  const auto& stored = Rodo_Banks::Slot(2, 9);
  ASSERT_TRUE(stored && stored->OK());
  // The stored name is the typed one padded with spaces to 24 characters; the category is the one
  // given, and the source program is left as it was.
  EXPECT_EQ(Rodo_UnPack_Module::NameOf(stored->getDataStr()), "New Name                ");
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(stored->getDataStr()), 11);
  EXPECT_EQ(source->getDataStr(), sourceData);
  // After the write the current bank and program follow to 2/9, and the display is refreshed
  // before row 9 is selected.
  EXPECT_EQ(calls, (std::vector<std::string>{"displayAll", "select 9"}));
}

TEST_F(WritePanel, OutOfBoundsWritesNothing) {
  auto source = std::make_shared<Rodo_Program>();
  source->setDataStr(program(tableValues(), "S", 5));
  // Bank 7 or -1, slot 128 or -1, or a source without data each return false, send nothing and
  // call no hook.
  EXPECT_FALSE(WritePanelRules::Write(source, 7, 0, "x", 0));
  EXPECT_FALSE(WritePanelRules::Write(source, -1, 0, "x", 0));
  EXPECT_FALSE(WritePanelRules::Write(source, 0, 128, "x", 0));
  EXPECT_FALSE(WritePanelRules::Write(source, 0, -1, "x", 0));
  EXPECT_FALSE(WritePanelRules::Write(std::make_shared<Rodo_Program>(), 0, 0, "x", 0));
  EXPECT_TRUE(out.sent.empty());
  EXPECT_TRUE(calls.empty());
}

}  // namespace
