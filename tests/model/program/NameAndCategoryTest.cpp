/*
 * Covers the 24-character name and the 5-bit category in the data string. Every path is tested:
 * Rodo_Program (Rename, SetCategory, GetCategory, CopyFrom, SendEdit, Display), Rodo_Pack_Module
 * (PutName, RenamePreset), the Rodo_UnPack_Module decoders, and Plv_FileM_Module::NameStr padding.
 * The name's 24 × 8 = 192 bits fill offsets 101-127 (27 × 7 = 189 bits) plus bits 0-2 of offset
 * 128. Renames must touch only those bits. Every decoder drops bit 7 of the last character of each
 * 12-character half. Programs without data throw NilObjectException.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CodecTestUtil.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/program/Rodo_Pack_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

using codectest::at;
using codectest::hex;

namespace {

// This sets byte 128 of the default to a chosen value, so the kept bits 3-7 and the name's bits
// 0-2 start from a known pattern.
std::shared_ptr<Rodo_Program> defaultWith128(int byte128) {
  auto p = std::make_shared<Rodo_Program>();
  std::string d = Rodo_Program::DefaultData();
  d[128] = static_cast<char>(byte128);
  p->setDataStr(d);
  return p;
}

}  // namespace

class NameField : public ::testing::Test {
 protected:
  void SetUp() override { codectest::freshState(); }
};

TEST_F(NameField, WorkedExamplesPackToTheirBytes) {
  struct Case {
    std::string name;
    std::string bytes101to127;
    // The last character's top three bits land in bits 0-2 of offset 128, and bits 3-7 (0x18 of
    // 0x1A) are kept. A blank (0x20) gives 0x18|0x01 = 0x19; 'X' (0x58) gives 0x18|0x02 = 0x1A.
    int new128;  // from 1A
  };
  const std::string blanks = "20 40 00 01 02 04 08 10 20 40 00 01 02 04 08 10 20 40 00 01 02 04 08 10 20 40 00";
  const std::vector<Case> cases = {
      {"", blanks, 0x19},
      {std::string(24, ' '), blanks, 0x19},
      {"ABCDEFGHIJKLMNOPQRSTUVWX", "41 04 0D 22 54 48 51 23 48 12 29 5A 44 29 13 27 4F 20 45 12 35 0A 55 2A 56 2E 61",
       0x1A},
  };
  for (const auto& c : cases) {
    auto p = defaultWith128(0x1A);
    const std::string before = p->getDataStr();
    p->Rename(c.name);
    const std::string after = p->getDataStr();
    EXPECT_EQ(after.substr(101, 27), hex(c.bytes101to127)) << c.name;
    EXPECT_EQ(at(after, 128), c.new128) << c.name;
    // Only offsets 101-128 may change.
    EXPECT_EQ(after.substr(0, 101), before.substr(0, 101));
    EXPECT_EQ(after.substr(129), before.substr(129));
    // Name stores the name as fitted by NameStr to 24 bytes, not the raw argument.
    EXPECT_EQ(p->Name, Plv_FileM_Module::NameStr(c.name, 24));
    EXPECT_EQ(p->GetPresetName(), p->Name);
  }
}

TEST_F(NameField, DefaultNameRoundTripsByteForByte) {
  Rodo_Program p;
  p.Initialize();
  EXPECT_EQ(p.getDataStr().substr(101, 28),
            hex("50 64 15 1B 57 0C 1D 10 20 40 00 01 02 04 51 32 66 42 55 63 46 0E 08 28 52 1E 1D 02"));
  // Renaming to the decoded name rebuilds the whole data string byte for byte.
  p.Rename(p.GetPresetName());
  EXPECT_EQ(p.getDataStr(), Rodo_Program::DefaultData());
}

TEST_F(NameField, LastCharacterOfEachHalfLosesBitSeven) {
  // Positions 11 and 23 are the last characters of the two 12-character halves; 5 and 10 are
  // controls that keep bit 7.
  for (int pos : {5, 10, 11, 23}) {
    std::string n(24, 'a');
    n[pos] = static_cast<char>(0xC3);
    Rodo_Program p;
    p.Initialize();
    p.Rename(n);
    // Name keeps the byte as given, 0xC3; only decoding the data gives 0x43 at positions 11 and
    // 23.
    EXPECT_EQ(static_cast<uint8_t>(p.Name[pos]), 0xC3);
    const int expect = (pos == 11 || pos == 23) ? 0x43 : 0xC3;
    EXPECT_EQ(static_cast<uint8_t>(p.GetPresetName()[pos]), expect) << pos;
    // The data keeps all 8 bits; every decoder drops the same one.
    const Rodo_Values v = p.UnPackMe();
    EXPECT_EQ(v[120 + pos], expect);
    std::string h1, h2;
    // UnPackRodoArr returns the two 12-character halves separately; joined, they must match the
    // other decoders.
    Rodo_UnPack_Module::UnPackRodoArr(p.getDataStr(), h1, h2);
    EXPECT_EQ(static_cast<uint8_t>((h1 + h2)[pos]), expect);
    Rodo_UnPack_Module::UnPackRodo(p.getDataStr());
    EXPECT_EQ(A_____A.PresetName[pos], expect);
    // The leading space puts the data at offset 6, as in a bank-program message.
    EXPECT_EQ(static_cast<uint8_t>(Rodo_UnPack_Module::GetPresetName(" " + p.getDataStr())[pos]), expect);
  }
}

TEST_F(NameField, NamesAreFittedInBytesAndKeepTheirBlanks) {
  // NameStr pads with spaces or cuts to the width, gives "" for a width of zero or less, and does
  // not trim blanks the name already has.
  EXPECT_EQ(Plv_FileM_Module::NameStr("Bass", 6), "Bass  ");
  EXPECT_EQ(Plv_FileM_Module::NameStr(std::string(30, 'x'), 24), std::string(24, 'x'));
  EXPECT_EQ(Plv_FileM_Module::NameStr("", 24), std::string(24, ' '));
  EXPECT_EQ(Plv_FileM_Module::NameStr("abc", 0), "");
  EXPECT_EQ(Plv_FileM_Module::NameStr("abc", -3), "");
  EXPECT_EQ(Plv_FileM_Module::NameStr("Bass" + std::string(22, ' '), 24), "Bass" + std::string(20, ' '));

  Rodo_Program p;
  p.Initialize();
  p.Rename("TenLetters");
  EXPECT_EQ(p.GetPresetName(), "TenLetters" + std::string(14, ' '));
  p.Rename(std::string(25, 'z'));
  EXPECT_EQ(p.Name, std::string(24, 'z'));
  // An embedded NUL is kept as a character, and the padding goes after the whole string.
  p.Rename(std::string(10, 'a') + std::string(1, '\0') + "b");
  EXPECT_EQ(p.GetPresetName(), std::string(10, 'a') + std::string(1, '\0') + "b" + std::string(12, ' '));
}

TEST_F(NameField, RenamePresetLeavesItsArgumentAlone) {
  auto src = std::make_shared<Rodo_Program>();
  src->Initialize();
  // SetCategory writes the data string. Cat is then set by hand, so that the renamed copy can be
  // seen to start at Cat 0 while the source keeps 4.
  src->SetCategory(21);
  src->Cat = 4;
  const std::string before = src->getDataStr();
  // RenamePreset returns a new program with the new name and the source's category bits; the
  // source's data, Name and Cat stay unchanged.
  auto r = Rodo_Pack_Module::RenamePreset(src, "New");
  EXPECT_EQ(src->getDataStr(), before);
  EXPECT_EQ(src->Name, codectest::kDefaultName);
  EXPECT_EQ(src->Cat, 4);
  EXPECT_EQ(r->Name, "New" + std::string(21, ' '));
  EXPECT_EQ(r->Cat, 0);
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(r->getDataStr()), 21);

  // A null pointer and a program without data both throw, and a failed Rename leaves DATA empty.
  EXPECT_THROW(Rodo_Pack_Module::RenamePreset(nullptr, "x"), NilObjectException);
  EXPECT_THROW(Rodo_Pack_Module::RenamePreset(std::make_shared<Rodo_Program>(), "x"), NilObjectException);
  Rodo_Program empty;
  EXPECT_THROW(empty.Rename("x"), NilObjectException);
  EXPECT_FALSE(empty.DATA.has_value());

  // A short string gets only the name bytes that fit, and keeps its length.
  Rodo_Program shortOne;
  // A 110-byte string reaches only offsets 101-109 of the name field; the first two bytes match
  // the start of the alphabet case above.
  shortOne.setDataStr(std::string(110, '\x11'));
  shortOne.Rename("ABCDEFGH");
  EXPECT_EQ(shortOne.getDataStr().size(), 110u);
  EXPECT_EQ(shortOne.getDataStr().substr(101, 2), hex("41 04"));
}

// The category's low four bits sit in bits 3-6 of offset 16 and its fifth bit in bit 0 of offset
// 17. For 31: 0x05 | 0x78 = 0x7D and 0x10 | 0x01 = 0x11.
TEST(Category, SetAndReadBackInBothBytes) {
  std::string d = Rodo_Program::DefaultData();
  d[16] = 0x05;
  d[17] = 0x10;
  Rodo_Program p;
  p.setDataStr(d);
  p.SetCategory(31);
  EXPECT_EQ(at(p.getDataStr(), 16), 0x7D);
  EXPECT_EQ(at(p.getDataStr(), 17), 0x11);
  // SetCategory changes only the data; Cat follows on the next GetCategory.
  EXPECT_EQ(p.Cat, 0);  // not until GetCategory
  EXPECT_EQ(p.GetCategory(), 31);
  EXPECT_EQ(p.Cat, 31);
  p.SetCategory(8);
  // 8 gives 0x05 | 0x40 = 0x45 and clears offset 17 bit 0 (0x10); 24 = 16 + 8 adds that bit back
  // (0x11).
  EXPECT_EQ(p.getDataStr().substr(16, 2), hex("45 10"));
  p.SetCategory(24);
  EXPECT_EQ(p.getDataStr().substr(16, 2), hex("45 11"));
  // Only the low five bits are kept: 33 becomes 1 and 48 becomes 16.
  p.SetCategory(33);
  EXPECT_EQ(p.GetCategory(), 1);
  p.SetCategory(48);
  EXPECT_EQ(p.GetCategory(), 16);

  // Every category over the two bytes as the parameters around it leave them;
  // nothing but the category's bits moves, head, tail and stray top bits included.
  struct Bits {
    const char* what;
    int byte16, byte17;
  };
  const std::vector<Bits> around = {
      {"parameter bits", 0x05, 0x10},
      {"none", 0x00, 0x00},
      {"bit 7 of both", 0x80, 0x80},
      {"all ones", 0xFF, 0xFF},
  };
  for (const auto& b : around) {
    std::string base = d;
    base[16] = static_cast<char>(b.byte16);
    base[17] = static_cast<char>(b.byte17);
    for (int c = 0; c < 32; ++c) {
      SCOPED_TRACE(std::string(b.what) + ", category " + std::to_string(c));
      const std::string out = Rodo_UnPack_Module::SetCategory(base, c);
      ASSERT_EQ(out.size(), 149u);
      EXPECT_EQ(Rodo_UnPack_Module::GetCategery(out), c);
      for (int o = 0; o < 149; ++o)
        if (o != 16 && o != 17) {
          ASSERT_EQ(out[o], base[o]);
        }
      // Mask 0x87 keeps bits 0-2 and the stray bit 7 of offset 16; mask 0xFE keeps every bit of
      // offset 17 but bit 0.
      EXPECT_EQ(at(out, 16), (b.byte16 & 0x87) | (c & 15) << 3);
      EXPECT_EQ(at(out, 17), (b.byte17 & 0xFE) | c >> 4);
    }
  }
}

TEST(Category, ShortAndEmptyInputs) {
  // For an empty string, the category is 0 and the name is 24 NUL bytes.
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(""), 0);
  EXPECT_EQ(Rodo_UnPack_Module::GetPresetName(""), std::string(24, '\0'));
  // A string too short for offset 17 is zero-filled up to 18 bytes before the bits are set; from 5
  // bytes, category 31 gives 78 01.
  EXPECT_EQ(Rodo_UnPack_Module::SetCategory(std::string(17, '\0'), 31).size(), 18u);
  EXPECT_EQ(Rodo_UnPack_Module::SetCategory(std::string(5, '\0'), 31), std::string(5, '\0') + hex("78 01"));
  // A stray top bit cannot push the category past 31.
  std::string d = Rodo_Program::DefaultData();
  // 0xF8 sets bit 7 and bits 3-6 of offset 16; bit 7 is ignored, so 15 + 16 = 31.
  d[16] = static_cast<char>(0xF8);
  d[17] = 0x01;
  EXPECT_EQ(Rodo_UnPack_Module::GetCategery(d), 31);
}

TEST(Record, NewRecordsAndStoredData) {
  // Category() looks up CatLabel by GetCategory's result, so the labels are set after the reset.
  A_____A.reset();
  A_____A.CatLabel[0] = "Zero";
  A_____A.CatLabel[12] = "Twelve";
  Rodo_Program p;
  // A default-constructed program has no data, so OK is false, the category reads 0, and the data
  // accessors throw.
  EXPECT_FALSE(p.OK());
  EXPECT_EQ(p.GetCategory(), 0);
  EXPECT_EQ(p.Category(), "Zero");
  EXPECT_THROW(p.getDataStr(), NilObjectException);
  EXPECT_THROW(p.GetPresetName(), NilObjectException);
  EXPECT_THROW(p.UnPackMe(), NilObjectException);
  EXPECT_THROW(p.SetCategory(3), NilObjectException);
  EXPECT_THROW(p.SetData(std::nullopt), NilObjectException);
  EXPECT_FALSE(p.DATA.has_value());

  int sent = 0, shown = 0;
  // The hooks count calls; with no data, neither SendEdit nor Display may call them.
  RodoProgramHooks.SendPreset = [&](const std::string&) { ++sent; };
  RodoProgramHooks.PanelDump = [&](const std::string&) { ++shown; };
  p.SendEdit();
  p.Display();
  EXPECT_EQ(sent + shown, 0);

  // Strings of any length other than 149 are stored as given, but OK stays false, SendEdit sends
  // nothing and Name is still 24 bytes.
  for (size_t len : {148u, 150u, 0u}) {
    const std::string s(len, '\x05');
    p.setDataStr(s);
    EXPECT_FALSE(p.OK());
    EXPECT_EQ(p.getDataStr(), s);
    EXPECT_EQ(p.Name.size(), 24u);
    p.SendEdit();
  }
  EXPECT_EQ(sent, 0);

  p.Initialize();
  p.SetCategory(12);
  EXPECT_EQ(p.Category(), "Twelve");
  p.SendEdit();
  p.Display();
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(shown, 1);
  // The hooks are cleared because the lambdas hold references to sent and shown, which go out of
  // scope with this test.
  RodoProgramHooks = {};

  Rodo_Program copy;
  copy.Cat = 3;
  // CopyFrom copies the data and Name but leaves Cat, and the copy's Name does not follow later
  // renames of p.
  copy.CopyFrom(&p);
  EXPECT_EQ(copy.getDataStr(), p.getDataStr());
  EXPECT_EQ(copy.Name, p.Name);
  EXPECT_EQ(copy.Cat, 3);
  p.Rename("Changed");
  EXPECT_EQ(copy.Name, codectest::kDefaultName);
  // A failing CopyFrom throws and leaves the copy as it was.
  EXPECT_THROW(copy.CopyFrom(static_cast<const Rodo_Program*>(nullptr)), NilObjectException);
  EXPECT_THROW(copy.CopyFrom(std::make_shared<Rodo_Program>()), NilObjectException);
  EXPECT_EQ(copy.Name, codectest::kDefaultName);
  EXPECT_TRUE(copy.OK());
}

TEST_F(NameField, RenamingClearsAStrayTopBitInTheNameBytes) {
  std::string d = Rodo_Program::DefaultData();
  // Setting bit 7 in every name byte shows that PutName clears it and gives the same bytes as
  // renaming valid data.
  for (size_t off = 101; off <= 127; ++off) d[off] = static_cast<char>(static_cast<uint8_t>(d[off]) | 0x80);
  const std::string renamed = Rodo_Pack_Module::PutName(d, "Clean Name");
  for (size_t off = 101; off <= 127; ++off) EXPECT_LT(static_cast<uint8_t>(renamed[off]), 0x80) << off;
  // Nothing else is touched, and the valid form renames to the same bytes.
  std::string valid = Rodo_Program::DefaultData();
  const std::string validRenamed = Rodo_Pack_Module::PutName(valid, "Clean Name");
  for (size_t off = 101; off <= 127; ++off) EXPECT_EQ(renamed[off], validRenamed[off]) << off;
  EXPECT_EQ(renamed.substr(0, 101), d.substr(0, 101));
  EXPECT_EQ(renamed.substr(129), d.substr(129));  // byte 128 holds the last name bits
}

TEST_F(NameField, EveryRenameKeepsTheBitsTheNameDoesNotOwn) {
  // Program data whose bits outside the name are set in every way that
  // matters: offset 128 shares its byte with the name (bits 0-2 are the name's,
  // 3-7 are not), and its neighbours 100 and 129 hold none of it.
  struct Case {
    const char* what;
    std::function<void(std::string&)> set;
  };
  const std::vector<Case> cases = {
      {"bit 7 of offset 128", [](std::string& d) { d[128] = static_cast<char>(at(d, 128) | 0x80); }},
      {"bits 3-7 of offset 128", [](std::string& d) { d[128] = static_cast<char>(0xF8); }},
      {"all of offset 128", [](std::string& d) { d[128] = static_cast<char>(0xFF); }},
      {"bit 7 beside the field",
       [](std::string& d) {
         d[100] = static_cast<char>(at(d, 100) | 0x80);
         d[129] = static_cast<char>(at(d, 129) | 0x80);
       }},
      {"every byte outside the field all ones",
       [](std::string& d) {
         // Every byte outside the field is set to all ones, except offset 128, which gets only
         // bits 3-7 so that its name bits start clear.
         for (size_t off = 0; off < d.size(); ++off)
           if (off < 101 || off > 127) d[off] = static_cast<char>(off == 128 ? 0xF8 : 0xFF);
       }},
  };
  // Each of the three renames, as the new data string it gives.
  struct Renamer {
    const char* what;
    std::function<std::string(const std::string&, const std::string&)> run;
  };
  const std::vector<Renamer> renamers = {
      {"PutName", [](const std::string& d, const std::string& n) { return Rodo_Pack_Module::PutName(d, n); }},
      {"Rename",
       [](const std::string& d, const std::string& n) {
         Rodo_Program p;
         p.setDataStr(d);
         p.Rename(n);
         return p.getDataStr();
       }},
      {"RenamePreset",
       [](const std::string& d, const std::string& n) {
         auto p = std::make_shared<Rodo_Program>();
         p->setDataStr(d);
         return Rodo_Pack_Module::RenamePreset(p, n)->getDataStr();
       }},
  };
  // Names whose last character fills all three of its bits in offset 128, and none.
  const std::vector<std::string> names = {"ABCDEFGHIJKLMNOPQRSTUVW\xE7", "Bass", std::string(24, '\0')};
  for (const auto& c : cases) {
    std::string d = Rodo_Program::DefaultData();
    c.set(d);
    for (const auto& r : renamers) {
      for (const auto& name : names) {
        const std::string out = r.run(d, name);
        SCOPED_TRACE(std::string(c.what) + ", " + r.what);
        ASSERT_EQ(out.size(), d.size());
        EXPECT_EQ(out.substr(0, 101), d.substr(0, 101));
        EXPECT_EQ(out.substr(129), d.substr(129));
        // Bits 3-7 of offset 128 must survive every rename.
        EXPECT_EQ(at(out, 128) & 0xF8, at(d, 128) & 0xF8);
        for (size_t off = 101; off <= 127; ++off) EXPECT_LT(at(out, off), 0x80) << off;
        // The name reads back, the last character of each half without bit 7.
        std::string want = Plv_FileM_Module::NameStr(name, 24);
        // The expected name drops bit 7 at positions 11 and 23, as every decoder does.
        want[11] = static_cast<char>(want[11] & 0x7F);
        want[23] = static_cast<char>(want[23] & 0x7F);
        EXPECT_EQ(Rodo_UnPack_Module::NameOf(out), want);
      }
    }
  }
}
