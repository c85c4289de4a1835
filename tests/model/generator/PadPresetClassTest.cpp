/*
 * Tests PadPresetClass, the store of XY pad presets: its five factory entries, the 100-byte
 * records that Pad_Add reads and Pad_Collect and Pad_Apply write, the text form from
 * CollectXYPresets, and preset selection through scripted pop-ups. A record keeps a name in its
 * first 60 bytes and four two-byte parameter numbers at bytes 60, 70, 80 and 90, high byte first,
 * where FF FF means none. The file also checks PadMath scaling and the seeded RandomSource.
 */
#include "GeneratorFixture.h"
#include "model/generator/PadPresetClass.h"
#include "support/ScriptedDialogs.h"

using zidtest::GeneratorTest;

// The get_Pad_* accessors return the stored numbers (27, 28), while Par_Pad_* return a different
// numbering (32, 33) and keep -1 as none. CollectXYPresets is empty while only factory presets
// exist.
TEST_F(GeneratorTest, NewStoreHoldsTheFactoryPresets) {
  PadPresetClass s;
  EXPECT_EQ(s.Size(), 5);
  EXPECT_EQ(s.PST_Factory_Size, 5);
  EXPECT_EQ(s.get_Pad_Name(), "Cutoff / Resonance");
  EXPECT_EQ(s.get_Pad_XA(), 27);
  EXPECT_EQ(s.get_Pad_XB(), -1);
  EXPECT_EQ(s.get_Pad_YA(), 28);
  EXPECT_EQ(s.Par_Pad_XA(), 32);
  EXPECT_EQ(s.Par_Pad_XB(), -1);
  EXPECT_EQ(s.Par_Pad_YA(), 33);
  EXPECT_EQ(s.CollectXYPresets(), "");

  std::string expected(100, '\0');
  expected.replace(0, 18, "Cutoff / Resonance");
  expected[61] = 0x1B;
  expected[71] = 0x1C;
  expected[80] = expected[81] = expected[90] = expected[91] = '\xFF';
  EXPECT_EQ(s.Pad_Collect(), expected);
}

// Pad_Add reads only the first 100 bytes, appends the record and makes it current. A stored 10000
// reads back as is, 10001 reads as none, and 10000 has no Par_Pad_* number. A 99-byte record is
// ignored.
TEST_F(GeneratorTest, PadRecordsReadBack) {
  PadPresetClass s;
  std::string rec(100, '\0');
  rec.replace(0, 4, std::string("AB\0C", 4));
  rec[60] = 0x27, rec[61] = 0x10;                  // X-A 10000
  rec[70] = 0x27, rec[71] = 0x11;                  // Y-A 10001 -> none
  rec[80] = 0x00, rec[81] = 0x03;                  // X-B 3
  rec[90] = '\xFF', rec[91] = '\xFF';              // Y-B none
  s.Pad_Add(rec + std::string(50, 'x'));           // read from its first 100 bytes
  EXPECT_EQ(s.Size(), 6);
  EXPECT_EQ(s.CurPad(), 6);
  EXPECT_EQ(s.get_Pad_Name(), std::string("AB\0C", 4));
  EXPECT_EQ(s.get_Pad_XA(), 10000);
  EXPECT_EQ(s.get_Pad_YA(), -1);
  EXPECT_EQ(s.get_Pad_XB(), 3);
  EXPECT_EQ(s.get_Pad_YB(), -1);
  EXPECT_EQ(s.Par_Pad_XA(), -1);  // beyond the table: no parameter
  EXPECT_EQ(s.Par_Pad_XB(), 24);

  s.Pad_Add(std::string(99, 'a'));  // too short: nothing
  EXPECT_EQ(s.Size(), 6);
  s.Pad_Add(std::string(100, '\0'));
  EXPECT_EQ(s.get_Pad_Name(), "");
  EXPECT_EQ(s.get_Pad_XA(), 0);

  // Pad_Apply copies the record collected from position 1, with YB changed to 12, onto position 0;
  // index 99 lies outside the store and changes nothing.
  s.set_CurPad(1);
  s.set_Pad_YB(12);
  const std::string osc = s.Pad_Collect();
  s.Pad_Apply(osc, 0);
  s.Pad_Apply(osc, 99);  // outside the store: nothing
  s.set_CurPad(0);
  EXPECT_EQ(s.get_Pad_Name(), "Oscillator Wave");
  EXPECT_EQ(s.get_Pad_YB(), 12);
  EXPECT_EQ(s.Size(), 7);

  s.set_CurPad(0);
  PadPresetClass t;
  t.set_Pad_XA(5);
  std::string longName(100, '\0');
  longName.replace(0, 60, std::string(60, 'L'));
  // A name that fills all 60 bytes with no zero after it reads back whole.
  t.Pad_Add(longName);
  EXPECT_EQ(t.get_Pad_Name(), std::string(60, 'L'));
}

TEST_F(GeneratorTest, PresetMenuAndText) {
  PadPresetClass s;
  std::string rec(100, '\0');
  rec.replace(0, 3, "abc");
  rec[61] = 27, rec[71] = 28;
  rec[80] = rec[81] = rec[90] = rec[91] = '\xFF';
  s.Pad_Add(rec);
  // Only user presets are listed: a 100-character name padded with spaces, then XA, XB, YA and YB
  // as four-character numbers, with none printed as -0001, and spaces up to 300 characters.
  const std::string text = s.CollectXYPresets();
  ASSERT_EQ(text.size(), 300u);
  EXPECT_EQ(text.substr(0, 100), "abc" + std::string(97, ' '));
  EXPECT_EQ(text.substr(100, 18), "0027-00010028-0001");
  EXPECT_EQ(text.substr(118), std::string(182, ' '));

  zidtest::ScriptedDialogs dialogs;
  // The first answer picks Filter Cutoff and gives 5; the empty second answer gives -1. After
  // PST_Clear, Size is -1 and Select_Preset returns -1 without showing a menu, so the pop-up count
  // stays at 2.
  dialogs.popUpChoices = {"Filter Cutoff", ""};
  EXPECT_EQ(s.Select_Preset(1, 2), 5);
  EXPECT_EQ(s.Select_Preset(1, 2), -1);
  ASSERT_EQ(dialogs.popUps[0].items.size(), 7u);
  EXPECT_EQ(dialogs.popUps[0].items[6].text, "abc");

  s.PST_Clear();
  EXPECT_EQ(s.Size(), -1);
  EXPECT_EQ(s.Select_Preset(0, 0), -1);
  EXPECT_EQ(s.CollectXYPresets(), "");
  EXPECT_EQ(dialogs.popUps.size(), 2u);
  EXPECT_EQ(New_Generat_Module::AssertString("abcdef", 3), "abc");
  EXPECT_EQ(New_Generat_Module::AssertString("ab", 4), "ab  ");
}

TEST_F(GeneratorTest, PadScaleReachesTheParameterMaximum) {
  // With Scale(32, max), position 170 reaches the maximum itself, except that 217 yields 216.
  // Position 85 gives half of 65535, position 1 gives 385, and a negative first argument gives
  // negative values.
  const std::pair<int64_t, int64_t> cases[] = {{65535, 65535}, {16383, 16383}, {127, 127}, {7, 7},
                                               {3, 3},         {1, 1},         {217, 216}};
  for (auto [max, at170] : cases) EXPECT_EQ(PadMath::Value(170, PadMath::Scale(32, max)), at170) << max;
  EXPECT_EQ(PadMath::Value(85, PadMath::Scale(32, 65535)), 32767);
  EXPECT_EQ(PadMath::Value(1, PadMath::Scale(32, 65535)), 385);
  EXPECT_EQ(PadMath::Value(20, PadMath::Scale(-1, 65535)), -20);
}

// Draws include both bounds: all four values from -1 to 2 turn up in 200 draws, reseeding with 7
// repeats the same sequence, and equal bounds return that bound.
TEST(RandomSourceTest, DrawsIncludeBothBoundsAndRepeatWithTheSeed) {
  RandomSource& r = RandomSource::instance();
  r.seed(7);
  std::set<int64_t> seen;
  std::vector<int64_t> first;
  for (int i = 0; i < 200; ++i) first.push_back(r.draw(-1, 2));
  seen.insert(first.begin(), first.end());
  EXPECT_EQ(seen, (std::set<int64_t>{-1, 0, 1, 2}));
  r.seed(7);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(r.draw(-1, 2), first[static_cast<size_t>(i)]);
  EXPECT_EQ(r.draw(300, 300), 300);
}
