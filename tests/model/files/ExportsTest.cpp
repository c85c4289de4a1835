// The Cubase patch-name script and the Cakewalk instrument definition file.

#include <algorithm>

#include "FilesTestUtil.h"
#include "model/banks/Rodo_Banks.h"
#include "model/files/CUB_Patch_scrip.h"

using namespace filestest;

namespace {

class Exports : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    FillBanks();
    // Bank D is the current bank, so both exports list SlotName(3, p).
    Rodo_Banks::SetCurrentBank(3);
  }
  // Lines end with a carriage return because the set-up sets A_____A.NL to it.
  static std::vector<std::string> Lines(const std::string& text) { return SplitLines(text, '\r'); }
};

TEST_F(Exports, CubaseScriptLines) {
  const std::string s = CUB_Patch_scrip::CreateCubScr();
  EXPECT_EQ(s.find('\n'), std::string::npos);
  const auto l = Lines(s);
  // 146 lines: 12 header lines, the g1 line, then for each of four groups one g2 line and 32
  // programs, and the end line: 12 + 1 + 4*33 + 1.
  ASSERT_EQ(l.size(), 146u);
  EXPECT_EQ(l[0], "[cubase parse file]");
  EXPECT_EQ(l[2], "");
  EXPECT_EQ(l[5], "[device manufacturer]Rodo");
  EXPECT_EQ(l[6], "[device name]Rodo-Duvedid");
  EXPECT_EQ(l[12], "[g1]        Programs GM 1");
  EXPECT_EQ(l[13], "[g2]     001 - 032");
  EXPECT_EQ(l[14], "[p3, x, 56, 0] V:001" + SlotName(3, 0));
  // A program line is 20 characters of prefix plus the 24-character name, 45 with its carriage
  // return.
  EXPECT_EQ(l[14].size() + 1, 45u);
  EXPECT_EQ(l[46], "[g2] G:033 - G:064");
  EXPECT_EQ(l[79], "[g2] G:065 - G:096");
  for (int p = 64; p < 96; ++p) {
    // Programs 65-96 are written as 0 plus two digits, so the numbers stay three digits wide.
    EXPECT_EQ(l[80 + p - 64], "[p3, x, 56, 0] V:0" + std::to_string(p + 1) + SlotName(3, p));
  }
  EXPECT_EQ(l[112], "[g2] G:097 - G:128");
  EXPECT_EQ(l[144], "[p3, x, 56, 0] V:128" + SlotName(3, 127));
  EXPECT_EQ(l[145], "[end]");
}

TEST_F(Exports, CakewalkFileLines) {
  const std::string s = CUB_Patch_scrip::CreateCakeScr();
  EXPECT_EQ(s.find('\n'), std::string::npos);
  // The Cakewalk text is 4395 bytes over 145 lines, with patches numbered from 0 and padded to
  // three digits.
  EXPECT_EQ(s.size(), 4395u);
  const auto l = Lines(s);
  ASSERT_EQ(l.size(), 145u);
  const std::string sep = "; " + std::string(70, '-');
  EXPECT_EQ(l[0], sep);
  EXPECT_EQ(l[3], ".Patch Names");
  EXPECT_EQ(l[5], "[Rodo-Duvedid Preset Bank]");
  // Patch line p is at index 6 + p, so patch 127 is at 133.
  EXPECT_EQ(l[6], "0=000 " + SlotName(3, 0));
  EXPECT_EQ(l[6 + 99], "99=099 " + SlotName(3, 99));
  EXPECT_EQ(l[133], "127=127 " + SlotName(3, 127));
  EXPECT_EQ(l[134], "");
  EXPECT_EQ(l[136], sep);
  EXPECT_EQ(l[139], ".Instrument Definitions");
  EXPECT_EQ(l[141], "[Rodo-Duvedid Preset Bank]");
  EXPECT_EQ(l[142], "Patch[0]=Rodo-Duvedid Preset Bank");
  EXPECT_EQ(l[144], "");
}

TEST_F(Exports, ControlCharactersInNamesAreWrittenAsBlanks) {
  // Carriage return, line feed, tab, NUL and 0x7F each become one blank. Line counts and
  // 24-character widths do not change: here, 17 characters plus 7 padding blanks.
  Rodo_Banks::Slot(3, 5)->Name = "Bad\rName\nTab\there";
  Rodo_Banks::Slot(3, 6)->Name = std::string("Nul\0x\x7F", 6);
  const auto cub = Lines(CUB_Patch_scrip::CreateCubScr());
  ASSERT_EQ(cub.size(), 146u);
  EXPECT_EQ(cub[14 + 5], "[p3, x, 56, 0] V:006Bad Name Tab here" + std::string(7, ' '));
  const std::string cake = CUB_Patch_scrip::CreateCakeScr();
  EXPECT_EQ(cake.find('\n'), std::string::npos);
  const auto l = Lines(cake);
  ASSERT_EQ(l.size(), 145u);
  EXPECT_EQ(l[6 + 6], "6=006 Nul x " + std::string(18, ' '));
}

TEST_F(Exports, ShortPathsAreRefusedAndFilesReplacedWhole) {
  std::string text;
  A_____A.CubasePatchFileName = "123456789";
  // A path of 9 characters is refused with a message, though the script text is still handed back.
  EXPECT_FALSE(CUB_Patch_scrip::CreateCubFile(text, true));
  ASSERT_EQ(dialogs.told.size(), 1u);
  EXPECT_EQ(dialogs.told[0], "Invalid Path\rUse RavevUzur's File Menu to set new path to Cubase script");
  EXPECT_EQ(text.size(), CUB_Patch_scrip::CreateCubScr().size());

  const std::string cube = dir + "/c.txt";
  ASSERT_GE(cube.size(), 10u);
  // A larger file already there is replaced whole, not overwritten in part.
  WriteBytes(cube, std::string(20000, 'x'));
  A_____A.CubasePatchFileName = cube;
  EXPECT_TRUE(CUB_Patch_scrip::CreateCubFile(text, true));
  EXPECT_EQ(ReadBytes(cube), CUB_Patch_scrip::CreateCubScr());
  EXPECT_EQ(dialogs.told.size(), 1u);  // nothing shown on success

  A_____A.CakePatchFileName = "";
  // An empty Cakewalk path is refused, while a good one is confirmed with its path.
  EXPECT_FALSE(CUB_Patch_scrip::CreateCakeFile(text));
  EXPECT_EQ(dialogs.told.back(), "Invalid Path\rUse RavevUzur's File Menu to set new path to Cakewalk INS");
  A_____A.CakePatchFileName = dir + "/k.ins";
  EXPECT_TRUE(CUB_Patch_scrip::CreateCakeFile(text));
  EXPECT_EQ(ReadBytes(dir + "/k.ins"), CUB_Patch_scrip::CreateCakeScr());
  EXPECT_EQ(dialogs.told.back(), "Cakewalk Instrument File created in: \r" + dir + "/k.ins");

  // A path that cannot be written is told, not confirmed.
  A_____A.CakePatchFileName = dir + "/none/k.ins";
  EXPECT_FALSE(CUB_Patch_scrip::CreateCakeFile(text));
  EXPECT_EQ(dialogs.told.back().rfind("File not saved", 0), 0u);
}

}  // namespace
