/*
 * Tests the generator's parameter-set object: its fixed tables of parameter rows, descriptions and
 * groups, its zero-filled byte blocks for filters, pad settings and the parent record, the pad
 * pop-up menu answered by scripted dialogs, and the state file it saves and loads. Each test
 * builds fresh GeneratParClass instances on top of the GeneratorTest fixture, which resets the
 * shared modules before every test. The state-file tests write real files into the preference
 * folder, so the file each one loads is the one it wrote or removed itself.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "GeneratorFixture.h"
#include "model/core/Additions_Module.h"
#include "model/core/PreferenceFiles.h"
#include "support/ScriptedDialogs.h"

using zidtest::GeneratorTest;

// GenPar_Count is 129 while each table holds 130 entries, so the count is the top row index (0 to
// 129), not the size; rows from 106 on are the name characters in group 100.
TEST_F(GeneratorTest, TableRowsAndCounts) {
  GeneratParClass g;
  EXPECT_EQ(g.GenPar_Count, 129);
  EXPECT_EQ(g.GenUsablePar_Count, 105);
  ASSERT_EQ(g.GenPar_Inx.size(), 130u);
  ASSERT_EQ(g.GenPar_Desc.size(), 130u);
  ASSERT_EQ(g.GenPar_Group.size(), 130u);
  struct Case {
    size_t row;
    const char* desc;
    int64_t inx, group;
  };
  // Spot checks at the edges of each stretch: the first row, a middle row, the first and last
  // preset-pitch rows of group 20, and the first and last name characters, whose parameter numbers
  // run 120 to 143.
  const Case cases[] = {{0, "Osc 1 Wave", 23, 0},          {58, "Glide Mode", 111, 13},
                        {102, "Pre Ptcb Up Amount", 16, 20}, {105, "Pre Ptcb Dn Amount", 104, 20},
                        {106, "Name Char 1", 120, 100},      {129, "Name Char 24", 143, 100}};
  for (const Case& c : cases) {
    EXPECT_EQ(g.GenPar_Desc[c.row], c.desc) << c.row;
    EXPECT_EQ(g.GenPar_Inx[c.row], c.inx) << c.row;
    EXPECT_EQ(g.GenPar_Group[c.row], c.group) << c.row;
  }
  // No parameter has two rows; the headphone, master volume and unused ones have none.
  std::set<int64_t> seen(g.GenPar_Inx.begin(), g.GenPar_Inx.end());
  // A set of 130 built from 130 rows proves that no parameter number repeats.
  EXPECT_EQ(seen.size(), 130u);
  for (int64_t p : {36, 45, 73, 95, 105, 106, 112, 119}) EXPECT_EQ(seen.count(p), 0u) << p;
  // Each block is compared with zeros of its own length, so this holds whatever the size; the
  // sizes are fixed separately just below.
  for (const std::string* b : {&g.GF_FILTER, &g.GF_BUTSET, &g.GF_PADSET, &g.GF_MOMDAD})
    EXPECT_EQ(*b, std::string(b->size(), '\0'));
  EXPECT_EQ(g.GF_FILTER.size(), 1000u);
  EXPECT_EQ(g.GF_PADSET.size(), 100u);
  EXPECT_FALSE(g.Pref_Loaded);
  EXPECT_EQ(g.MOM_P12, nullptr);
}

// Constructing and discarding five instances must leave the shared GrpName table in GenConstModule
// unchanged, including the empty names from 21 to 99.
TEST_F(GeneratorTest, GroupNamesStayTheSameAfterManyInstances) {
  for (int i = 0; i < 5; ++i) GeneratParClass g;
  EXPECT_EQ(GenConstModule::GrpName[0], "OSCILLATOR 1");
  EXPECT_EQ(GenConstModule::GrpName[7], "FILTER ENVELOPE.");
  EXPECT_EQ(GenConstModule::GrpName[20], "PRST PCH AMT");
  for (size_t i = 21; i < 100; ++i) EXPECT_EQ(GenConstModule::GrpName[i], "") << i;
  EXPECT_EQ(GenConstModule::INI_File_Name(), "rodozv.ini");
}

TEST_F(GeneratorTest, ValidateAcceptsThePadParameters) {
  // Boundary cases around every gap: 16/17, 35/36/37, 44/45/46 and 66/67, plus 120 and -1 outside
  // the pad range; 36 and 45 are also among the numbers with no table row.
  const std::pair<int64_t, bool> cases[] = {{16, false}, {17, true}, {35, true}, {36, false}, {37, true},
                                            {44, true},  {45, false}, {46, true}, {66, true},  {67, false},
                                            {120, false}, {-1, false}};
  for (auto [p, ok] : cases) EXPECT_EQ(GeneratParClass::Validate(p), ok) << p;
}

// A setter writes 1 or 0 into a single byte. Index -1, index 1000 on the 1000-byte block, 5000 and
// the layer filter change nothing, so after 27 is cleared the block is all zeros again.
TEST_F(GeneratorTest, FiltersSetOneByteAndIgnoreIndicesOutsideTheirBlocks) {
  GeneratParClass g;
  g.set_ParFilter(27, true);
  g.set_ButFilter(100, true);
  EXPECT_EQ(g.GF_FILTER[27], 1);
  EXPECT_EQ(g.GF_BUTSET[100], 1);
  g.set_ParFilter(27, false);
  g.set_ParFilter(-1, true);
  g.set_ParFilter(1000, true);
  g.set_ButFilter(5000, true);
  g.set_LayerFilter(2, true);
  EXPECT_EQ(g.GF_FILTER, std::string(1000, '\0'));
  EXPECT_EQ(g.GF_BUTSET.size(), 1000u);
  g.GF_FILTER[3] = 7;  // any non-zero byte counts as excluded
  EXPECT_TRUE(g.Excluded(3));
}

// Eleven top items: NONE, then ten groups, each with a submenu holding that group's parameters;
// item 6 is FILTERS, whose fifth entry is Filter Mode.
TEST_F(GeneratorTest, PadPopOffersTenGroupsAndMapsNoneAndDismissal) {
  GeneratParClass g;
  const auto items = g.Pad_PopItems();
  ASSERT_EQ(items.size(), 11u);
  EXPECT_EQ(items[0].text, "NONE");
  const std::pair<const char*, size_t> groups[] = {
      {"OSCILLATOR 1", 2}, {"OSCILLATOR 2", 3}, {"OSCILLATOR 3", 3}, {"OSC SWITCHES", 4}, {"MIXER", 10},
      {"FILTERS", 5},      {"FILTER ENVELOPE.", 5}, {"VOLUME ENVELOPE", 5}, {"LFO", 2}, {"GLIDE/RELEASE", 1}};
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(items[i + 1].text, groups[i].first);
    EXPECT_EQ(items[i + 1].submenu.size(), groups[i].second) << groups[i].first;
  }
  EXPECT_EQ(items[6].submenu[4].text, "Filter Mode");

  // Each Pad_Pop call takes the next scripted answer: a parameter name gives its number (Filter
  // Cutoff 27, Glide Rate 57, Osc 1 Wave 0), NONE gives -1, and an empty answer, a dismissal,
  // gives 10000.
  zidtest::ScriptedDialogs dialogs;
  dialogs.popUpChoices = {"Filter Cutoff", "Glide Rate", "Osc 1 Wave", "NONE", ""};
  EXPECT_EQ(g.Pad_Pop(5, 6), 27);
  EXPECT_EQ(g.Pad_Pop(5, 6), 57);
  EXPECT_EQ(g.Pad_Pop(5, 6), 0);
  EXPECT_EQ(g.Pad_Pop(5, 6), -1);
  EXPECT_EQ(g.Pad_Pop(5, 6), 10000);
  // A changed group name shows on the next call.
  GenConstModule::GrpName[9] = "LOW FREQ";
  // Item texts are read from GrpName on every call, not kept from an earlier one.
  EXPECT_EQ(g.Pad_PopItems()[9].text, "LOW FREQ");
}

// set_MOMDAD fills the name, the mother's and father's bank and program, the function and the
// percentage, and puts the record number 5 into byte 99. Record number 0 makes every setter leave
// the block unchanged. Names are cut to 60 bytes, inner zero bytes survive, and an empty name
// clears only the name.
TEST_F(GeneratorTest, ParentRecordAccessors) {
  GeneratParClass g;
  g.set_MOMDAD(5, "Mix of two", 1, 2, 3, 4, 1, 50);
  EXPECT_EQ(g.get_MOMDAD_name(), "Mix of two");
  EXPECT_EQ(g.get_MOMDAD_BN_mom(), 1);
  EXPECT_EQ(g.get_MOMDAD_PR_mom(), 2);
  EXPECT_EQ(g.get_MOMDAD_BN_dad(), 3);
  EXPECT_EQ(g.get_MOMDAD_PR_dad(), 4);
  EXPECT_EQ(g.get_MOMDAD_fun(), 1);
  EXPECT_EQ(g.get_MOMDAD_perc(), 50);
  EXPECT_EQ(g.GF_MOMDAD[99], 5);

  const std::string before = g.GF_MOMDAD;
  g.set_MOMDAD_name(0, "x");
  g.set_MOMDAD_mom(0, 9, 9);
  g.set_MOMDAD_perc(0, 9);
  g.set_MOMDAD(0, "y", 9, 9, 9, 9, 9, 9);
  EXPECT_EQ(g.GF_MOMDAD, before);

  g.set_MOMDAD_name(6, std::string(70, 'n'));
  EXPECT_EQ(g.get_MOMDAD_name(), std::string(60, 'n'));
  g.set_MOMDAD_name(6, std::string("A\0B", 3));
  EXPECT_EQ(g.get_MOMDAD_name(), std::string("A\0B", 3));
  g.set_MOMDAD_name(6, "");
  EXPECT_EQ(g.get_MOMDAD_name(), "");
  EXPECT_EQ(g.get_MOMDAD_BN_dad(), 3);  // the rest of the record stays
}

namespace {
// The helpers address files in the preference folder; writeState replaces the whole file with the
// given raw bytes.
std::string statePath(const std::string& name) { return Additions_Module::Path_Pref_Folder() + name; }
void writeState(const std::string& name, const std::string& bytes) {
  std::ofstream(statePath(name), std::ios::binary) << bytes;
}
}  // namespace

// Saving instance 77 writes soundGen.prfn with 2100 bytes, exactly the 1000-byte filter, the
// 1000-byte button set and the 100-byte pad set. Loading it restores those three blocks but keeps
// the parent record the loader already holds; instance 55 does not load.
TEST_F(GeneratorTest, StateFileRoundTripKeepsTheParentRecord) {
  GeneratParClass a;
  a.set_ParFilter(129, true);
  a.set_ButFilter(100, true);
  a.GF_PADSET[0] = 'Q';
  a.File_Save_Instance(77);
  EXPECT_EQ(std::filesystem::file_size(statePath("soundGen.prfn")), 2100u);

  GeneratParClass b;
  b.set_MOMDAD(3, "kept", 1, 1, 1, 1, 1, 1);
  const std::string parent = b.GF_MOMDAD;
  ASSERT_TRUE(b.File_Load_Instance(77));
  EXPECT_EQ(b.GF_FILTER[129], 1);
  EXPECT_EQ(b.GF_BUTSET[100], 1);
  EXPECT_EQ(b.GF_PADSET[0], 'Q');
  EXPECT_EQ(b.GF_MOMDAD, parent);
  EXPECT_FALSE(b.File_Load_Instance(55));
}

// For instance 88 the file is soundMorph.prfn. Bytes past 2100 are read as the parent record: the
// name starts at 2100 and the mother's bank sits 60 bytes later, at 2160. Any file shorter than
// 2100 bytes, including an empty one, is refused and leaves both filters zero, and a missing file
// also fails.
TEST_F(GeneratorTest, StateFileReaderTakesTheParentRecordAndRefusesShortFiles) {
  std::string file(2250, '\0');
  file[5] = 1;
  file[2100] = 'M';
  file[2160] = 4;  // mother's bank
  writeState("soundMorph.prfn", file);
  GeneratParClass g;
  ASSERT_TRUE(g.File_Load_Instance(88));
  EXPECT_EQ(g.get_MOMDAD_name(), "M");
  EXPECT_EQ(g.get_MOMDAD_BN_mom(), 4);
  EXPECT_TRUE(g.Excluded(5));

  for (size_t size : {0, 999, 1500, 2099}) {
    writeState("soundMorph.prfn", std::string(size, '\1'));
    GeneratParClass h;
    EXPECT_FALSE(h.File_Load_Instance(88)) << size;
    EXPECT_EQ(h.GF_FILTER, std::string(1000, '\0')) << size;
    EXPECT_EQ(h.GF_BUTSET, std::string(1000, '\0')) << size;
  }
  std::filesystem::remove(statePath("soundMorph.prfn"));
  GeneratParClass missing;
  EXPECT_FALSE(missing.File_Load_Instance(88));
}
