/*
 * Pins the label tables under the CoreTables fixture: fixed switch and selector texts with their
 * empty gap entries, one run of modulation targets shared by three lists at different offsets,
 * texts built by rule for signed values, note names and controller numbers, and the Label lookup,
 * which gives empty text outside a table.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreTables.h"
#include "model/core/Label.h"

namespace {

class LabelTables : public CoreTables {};

TEST_F(LabelTables, SwitchTexts) {
  const auto& a = A_____A;
  EXPECT_EQ(a.ONOFF[0], "ON");
  EXPECT_EQ(a.ONOFF[1], "OFF");
  EXPECT_EQ(a.OFFON[0], "OFF");
  EXPECT_EQ(a.OFFON[1], "ON");
  EXPECT_EQ(a.HILO[0], "LO");
  EXPECT_EQ(a.FMODE[1], "DUAL LOWPASS");
  EXPECT_EQ(a.ENVGATE[0], "ON/EXTERNAL");
  EXPECT_EQ(a.TRIGMODE[1], "Multi Trigger");
  EXPECT_EQ(a.TSXDIR[1], "INVERSE");
}

TEST_F(LabelTables, SelectorListsWithTheirGaps) {
  const auto& a = A_____A;
  // Entries 0 and 1 are empty because selectors such as Wheel Src take only values 2 to 7, so the
  // first real text sits at index 2.
  EXPECT_EQ(a.ModSrc[0], "");
  EXPECT_EQ(a.ModSrc[1], "");
  EXPECT_EQ(a.ModSrc[2], "NOISE/PGM");
  EXPECT_EQ(a.ModSrc[7], "TRIANGLE");
  EXPECT_EQ(a.ModDest[1], "");
  EXPECT_EQ(a.ModDest[7], "PITCH");
  EXPECT_EQ(a.ShapeMod[0], "ON / PGM");
  EXPECT_EQ(a.ShapeMod[4], "");
  EXPECT_EQ(a.OCtaveLab[1], "");
  EXPECT_EQ(a.OCtaveLab[2], "1'");
  EXPECT_EQ(a.OCtaveLab[6], "16'");
  EXPECT_EQ(a.OCtaveLab[7], "32'");
  EXPECT_EQ(a.LFOsyncLab[3], "OFF/SYNC");
  EXPECT_EQ(a.KEYBMODE[3], "1 Key Only");
  EXPECT_EQ(a.FVENVGATESEL[6], "Gate is OFF!");
  EXPECT_EQ(a.FVENVGATESEL[7], "");
  EXPECT_EQ(a.PGMMWSRC[7], "Touch Surface Y");
  EXPECT_EQ(a.PGMMWDST[3], "Panorama");
  EXPECT_EQ(a.PITBNDAMT[0], " OFF");
  EXPECT_EQ(a.PITBNDAMT[10], "Pre. - Value");
  EXPECT_EQ(a.PITBNDAMT[11], "");
  EXPECT_EQ(a.TSXAMT[0], "OFF");
  EXPECT_EQ(a.TSXAMT[3], "100%");
  EXPECT_EQ(a.TSXAMT[4], "");
  EXPECT_EQ(a.POTAMT[1], "25%");
  EXPECT_EQ(a.TSXGATEDST[13], "ENV Gate Sw.");
  EXPECT_EQ(a.TSXGATEDST[14], "");
  EXPECT_EQ(a.GLIDELG[7], "8 Legato Glide toggling");
  EXPECT_EQ(a.GLIDESH[3], "4 Legato G <- 1st");
  EXPECT_EQ(a.GLIDESH[8], "");
  // The two pole tables hold the same texts and are separate tables.
  EXPECT_EQ(a.FILapoleSEL, a.FILbpoleSEL);
  EXPECT_EQ(a.FILbpoleSEL[3], "4 Pole");
  // Equality alone would also pass if both names referred to one object, so the addresses are
  // compared as well.
  EXPECT_NE(&a.FILapoleSEL, &a.FILbpoleSEL);
}

TEST_F(LabelTables, ModulationTargetListsShareOneRunAtTheirOffsets) {
  const auto& a = A_____A;
  // (table, offset of the common run, its last filled entry)
  for (int i = 0; i < 31; ++i) {
    // TSXDEST entries 0 to 30 reappear in POTSRC from index 8 and in PGMShSRC from index 11;
    // TSXDEST[31] lies outside the run and is checked on its own.
    EXPECT_EQ(a.POTSRC[static_cast<size_t>(8 + i)], a.TSXDEST[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(a.PGMShSRC[static_cast<size_t>(11 + i)], a.TSXDEST[static_cast<size_t>(i)]) << i;
  }
  EXPECT_EQ(a.TSXDEST[0], "LFO Rate");
  EXPECT_EQ(a.TSXDEST[2], "Mod. Wheel Amt.");
  EXPECT_EQ(a.TSXDEST[30], "Master Volume ");
  EXPECT_EQ(a.TSXDEST[31], "Key Pitch");
  // POTSRC holds Key Pitch just before the run, and both longer lists end with Head Phone Level
  // right after the copy of TSXDEST[30]. The trailing blank in "Master Volume " belongs to the
  // text.
  EXPECT_EQ(a.POTSRC[7], "Key Pitch");
  EXPECT_EQ(a.POTSRC[38], "Master Volume ");
  EXPECT_EQ(a.POTSRC[39], "Head Phone Level");
  EXPECT_EQ(a.POTSRC[40], "");
  EXPECT_EQ(a.PGMShSRC[10], "Mod 2 Input");
  EXPECT_EQ(a.PGMShSRC[41], "Master Volume ");
  EXPECT_EQ(a.PGMShSRC[42], "Head Phone Level");
}

TEST_F(LabelTables, RuleBuiltTexts) {
  // actual is a reference, so each case reads the live table entry, not a copy made when the array
  // is built.
  struct Case {
    const std::string& actual;
    const char* expected;
  };
  const auto& a = A_____A;
  // PGMHiLo index i shows i - 64 with a sign and two digits: 55 gives "-09" and 74 gives "+10".
  // KeyListCol index n is note n mod 12 in octave n / 12 - 2, so 69 gives A3, and it is filled up
  // to 131. TSXGATECNT fills only 64 to 127, plus 255.
  const Case cases[] = {
      // signed two-digit values
      {a.PGMHiLo[0], "-64"},
      {a.PGMHiLo[54], "-10"},
      {a.PGMHiLo[55], "-09"},
      {a.PGMHiLo[63], "-01"},
      {a.PGMHiLo[64], " 0"},
      {a.PGMHiLo[65], "+01"},
      {a.PGMHiLo[74], "+10"},
      {a.PGMHiLo[127], "+63"},
      {a.PGMHiLo[128], ""},
      // note names
      {a.KeyListCol[0], "C-2"},
      {a.KeyListCol[1], "C#-2"},
      {a.KeyListCol[11], "B-2"},
      {a.KeyListCol[12], "C-1"},
      {a.KeyListCol[24], "C0"},
      {a.KeyListCol[60], "C3"},
      {a.KeyListCol[69], "A3"},
      {a.KeyListCol[127], "G8"},
      {a.KeyListCol[131], "B8"},
      {a.KeyListCol[132], ""},
      {a.KeyListCol[140], ""},
      // controller texts
      {a.TSXMIDI[0], "OFF"},
      {a.TSXMIDI[1], "Contr. 01"},
      {a.TSXMIDI[7], "Contr. 07"},
      {a.TSXMIDI[9], "Contr. 09"},
      {a.TSXMIDI[10], "Contr. 10"},
      {a.TSXMIDI[100], "Contr. 100"},
      {a.TSXMIDI[127], "Contr. 127"},
      {a.TSXMIDI[128], ""},
      {a.TSXGATECNT[0], ""},
      {a.TSXGATECNT[63], ""},
      {a.TSXGATECNT[64], "Contr. 64"},
      {a.TSXGATECNT[127], "Contr. 127"},
      {a.TSXGATECNT[128], ""},
      {a.TSXGATECNT[254], ""},
      {a.TSXGATECNT[255], "OFF"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);

  // Zero never carries a sign. Only index 64 is zero, and it reads " 0".
  for (const std::string& t : a.PGMHiLo) {
    EXPECT_NE(t, "-00");
    EXPECT_NE(t, "+00");
  }
}

TEST_F(LabelTables, LookupOutsideATableGivesEmptyText) {
  const auto& a = A_____A;
  EXPECT_EQ(Label(a.ONOFF, 0), "ON");
  EXPECT_EQ(Label(a.ONOFF, 1), "OFF");
  EXPECT_EQ(Label(a.ONOFF, 2), "");
  // Negative indices, and indices at or past the table size, give empty text, including INT64_MIN
  // and INT64_MAX.
  EXPECT_EQ(Label(a.ONOFF, -1), "");
  EXPECT_EQ(Label(a.TSXGATECNT, 255), "OFF");
  EXPECT_EQ(Label(a.TSXGATECNT, 256), "");
  EXPECT_EQ(Label(a.KeyListCol, INT64_MIN), "");
  EXPECT_EQ(Label(a.KeyListCol, INT64_MAX), "");
}

}  // namespace
