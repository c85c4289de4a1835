// The data accessors (read once, bytes unchanged) and the shipped factory
// banks and bank-update files.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "model/core/Module_New_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "support/TestEnv.h"
#include "ui/resources/ResourceFiles.h"
#include "ui/resources/ResourcePath.h"

namespace {

constexpr size_t kProgramSize = 149;
constexpr size_t kDataBlock = 128 * kProgramSize;     // 19,072
// A bank block is a data block followed by 128 names of 24 bytes each: 19072 + 3072 = 22144.
constexpr size_t kBankBlock = kDataBlock + 128 * 24;  // 22,144
// One bank-program message: a 3-byte head, a byte below 0x80, 0x03 at byte 4, the slot at byte 5,
// 143 body bytes, then 5 closing bytes (6 + 143 + 5 = 154).
constexpr size_t kMessageSize = 154;

// An ASSERT failure in a void helper returns from the helper only. The failure is still recorded,
// but the calling test goes on.
void writeFile(const QString& path, const std::string& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

std::string readFile(const QString& path) {
  QFile f(path);
  // Returns an empty string when the file cannot be opened. The shipped-files test reports that as
  // the file not being shipped.
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray b = f.readAll();
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// The accessors read each file once and keep the result for the run, so the cache is cleared
// before and after every test. TearDown also clears the folder, so no later test reads from a
// temporary directory.
class ResourceFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { ResourceFiles::forgetAllForTests(); }
  void TearDown() override {
    ResourcePath::setFolder({});
    ResourceFiles::forgetAllForTests();
  }
};

// ---------------------------------------------------------------------------
// The accessors.

TEST_F(ResourceFilesTest, EachAccessorReadsItsOwnFileByItsExactName) {
  const QString dir = QString::fromStdString(zidtest::makeTempDir("resfiles"));
  ResourcePath::setFolder(dir);
  for (const auto& item : ResourceFiles::items())
    writeFile(dir + "/" + item.fileName, std::string("<") + item.fileName + ">");
  for (const auto& item : ResourceFiles::items()) {
    EXPECT_EQ(item.accessor(), std::string("<") + item.fileName + ">") << item.fileName;
  }
  // The names that differ from their accessors.
  EXPECT_EQ(_x_Select_Series::Select_Series(), "<Choice _Series.mvr>");
  EXPECT_EQ(_x_RME_bank_A_350::RME_bank_A_350(), "<RME_bank_A_V3_5.syx>");
  EXPECT_EQ(_x_RME_bank_D_350::RME_bank_D_350(), "<RME_bank_D_V3_5.syx>");
  EXPECT_EQ(ResourceFiles::factoryBank(7), "<BankUpdate_350.mvr>");
  // Kind 8 is out of range and yields an empty string rather than a file's contents.
  EXPECT_EQ(ResourceFiles::factoryBank(8), "");
  EXPECT_EQ(ResourceFiles::factoryBankDisplayName(6), "Choice Series");
}

TEST_F(ResourceFilesTest, BytesComeBackUnchangedAndTheFileIsReadOnce) {
  const QString dir = QString::fromStdString(zidtest::makeTempDir("resfiles"));
  ResourcePath::setFolder(dir);
  // NUL bytes, CR/LF pairs in both orders and the bytes 0xF0 to 0xFF show that the read applies no
  // line-ending conversion and does not stop at a zero byte.
  std::string bytes = {'\x00', '\x0A', '\x0D', '\x0D', '\x0A', 'a', '\x00'};
  for (int b = 0xF0; b <= 0xFF; ++b) bytes += static_cast<char>(b);
  writeFile(dir + "/Rme.mvr", bytes);

  const std::string first = _x_Rme::Rme();
  EXPECT_EQ(first, bytes);
  // Once the file is renamed it cannot be read again, so an equal result on the second call shows
  // the first read was kept.
  ASSERT_TRUE(QFile::rename(dir + "/Rme.mvr", dir + "/gone.mvr"));
  EXPECT_EQ(_x_Rme::Rme(), first);  // kept, not read again
}

TEST_F(ResourceFilesTest, MissingOrEmptyFileStaysEmptyForTheRun) {
  const QString dir = QString::fromStdString(zidtest::makeTempDir("resfiles"));
  ResourcePath::setFolder(dir);
  // A missing file yields an empty string. Writing the file afterwards still yields empty, because
  // the empty result is cached as well.
  EXPECT_EQ(_x_Qel25::Qel25(), "");
  writeFile(dir + "/Qel_25.mvr", "late");
  EXPECT_EQ(_x_Qel25::Qel25(), "");  // not tried again

  // A file that exists but holds no bytes also comes back empty.
  writeFile(dir + "/k_bank_C_350.syx", "");
  EXPECT_EQ(_x_k_bank_C_350::k_bank_C_350(), "");
}

// ---------------------------------------------------------------------------
// The shipped files.

class ShippedFilesTest : public ResourceFilesTest {
 protected:
  void SetUp() override {
    ResourceFilesTest::SetUp();
    ResourcePath::setFolder(QString::fromUtf8(ZID_RESOURCES_DIR));
    // Builds the parameter definitions that the program-parsing test reads through
    // ParamDefinition.
    Module_New_Module::ConstructParams();
  }
};

TEST_F(ShippedFilesTest, AccessorsReturnTheShippedBytesUnchanged) {
  for (const auto& item : ResourceFiles::items()) {
    const std::string onDisk = readFile(QString::fromUtf8(ZID_RESOURCES_DIR) + "/" + item.fileName);
    ASSERT_FALSE(onDisk.empty()) << item.fileName << " is not shipped";
    EXPECT_EQ(item.accessor(), onDisk) << item.fileName;
  }
}

struct Bank {
  std::vector<std::string> data;   // 128 data strings
  std::vector<std::string> names;  // from the name block, or decoded from the data
};

// The banks of a factory file, read the way the Bank Loader reads its layouts.
std::vector<Bank> banksOf(const std::string& file) {
  std::vector<Bank> banks;
  // A file of one bank block, or of seven, carries name blocks. Any other size is read as seven
  // data blocks back to back, and bytes past them are ignored.
  const bool allBlocks = file.size() == kBankBlock || file.size() == 7 * kBankBlock;
  // Only a single bank block gives one bank. Every other size is read as seven.
  const size_t count = file.size() == kBankBlock ? 1 : 7;
  for (size_t b = 0; b < count; ++b) {
    Bank bank;
    // For bank 2 the start is 44288 in the layout with names and 38144 in the layout without.
    const size_t start = allBlocks ? b * kBankBlock : b * kDataBlock;
    for (size_t i = 0; i < 128; ++i) {
      bank.data.push_back(file.substr(start + i * kProgramSize, kProgramSize));
      bank.names.push_back(allBlocks ? file.substr(start + kDataBlock + i * 24, 24)
                                     : Rodo_UnPack_Module::GetPresetName(" " + bank.data.back()));
    }
    banks.push_back(bank);
  }
  return banks;
}

TEST_F(ShippedFilesTest, FactoryBanksHoldLayoutsTheReadersAccept) {
  for (int kind = 0; kind < 8; ++kind) {
    const size_t size = ResourceFiles::factoryBank(kind).size();
    // Kinds with name blocks hold one or seven bank blocks. The others hold seven data blocks plus
    // 3072 further bytes.
    if (ResourceFiles::factoryBankHasNameBlock(kind)) {
      EXPECT_TRUE(size == kBankBlock || size == 7 * kBankBlock) << "kind " << kind << ": " << size;
    } else {
      EXPECT_EQ(size, 7 * kDataBlock + 3072) << "kind " << kind;
    }
  }
}

TEST_F(ShippedFilesTest, EveryFactoryBankParsesIntoValidDistinctPrograms) {
  for (int kind = 0; kind < 8; ++kind) {
    const auto banks = banksOf(ResourceFiles::factoryBank(kind));
    ASSERT_FALSE(banks.empty());
    for (size_t b = 0; b < banks.size(); ++b) {
      SCOPED_TRACE("kind " + std::to_string(kind) + " bank " + std::to_string(b));
      std::set<std::string> names;
      for (size_t slot = 0; slot < 128; ++slot) {
        Rodo_Program prog;
        prog.setDataStr(banks[b].data[slot]);
        ASSERT_TRUE(prog.OK());
        const std::string data = prog.getDataStr();
        // Bytes 5 to 147 must keep the top bit clear, since MIDI data bytes sent inside a
        // system-exclusive message cannot reach 0x80.
        for (size_t k = 5; k <= 147; ++k) ASSERT_LT(static_cast<uint8_t>(data[k]), 0x80) << "slot " << slot;

        // The name block (where there is one) agrees with the name in the data.
        const std::string& name = banks[b].names[slot];
        EXPECT_EQ(prog.Name, name) << "slot " << slot;
        // insert returns false in .second when the name is already in the set, which flags a name
        // used twice within one bank.
        EXPECT_TRUE(names.insert(name).second) << "name used twice: " << name;
        // A name made only of spaces fails here.
        EXPECT_NE(name.find_first_not_of(' '), std::string::npos);
        for (char c : name) EXPECT_TRUE(c >= 32 && c < 127) << name;

        const auto decoded = Rodo_UnPack_Module::Decode(data);
        EXPECT_GT(decoded.category, 0) << "slot " << slot << " has no category";
        // Every one of the first 112 decoded values must lie within its parameter's Min..Max
        // range.
        for (int i = 0; i < 112; ++i) {
          const auto def = Module_New_Module::ParamDefinition(i);
          EXPECT_GE(decoded.values[i], def.Min) << "slot " << slot << " parameter " << i;
          EXPECT_LE(decoded.values[i], def.Max) << "slot " << slot << " parameter " << i;
        }
        // Something sounds: an oscillator or the noise source is on (0 = on) with a
        // level, and the volume is up.
        bool sounds = false;
        for (int n = 0; n < 3; ++n) sounds |= decoded.values[61 + n] == 0 && decoded.values[28 + n] > 0;
        sounds |= decoded.values[64] == 0 && decoded.values[31] > 0;
        EXPECT_TRUE(sounds) << "slot " << slot << " is silent";
        // The value at 45 is the volume, which must be above zero.
        EXPECT_GT(decoded.values[45], 0) << "slot " << slot;
      }
    }
  }
}

// Each update file writes one of the factory banks into slots 0-127.
TEST_F(ShippedFilesTest, UpdateFilesAre128BankProgramWritesOfAFactoryBank) {
  struct Case {
    const std::string& (*update)();
    int kind;
    size_t bank;
  };
  // The k_bank files are checked against kind 7 and the RME files against kind 5. Within each
  // kind, banks 0 to 3 map to A to D.
  const Case cases[] = {
      {_x_k_bank_A_350::k_bank_A_350, 7, 0},     {_x_k_bank_B_350::k_bank_B_350, 7, 1},
      {_x_k_bank_C_350::k_bank_C_350, 7, 2},     {_x_k_bank_D_350::k_bank_D_350, 7, 3},
      {_x_RME_bank_A_350::RME_bank_A_350, 5, 0}, {_x_RME_bank_B_350::RME_bank_B_350, 5, 1},
      {_x_RME_bank_C_350::RME_bank_C_350, 5, 2}, {_x_RME_bank_D_350::RME_bank_D_350, 5, 3},
  };
  for (const auto& c : cases) {
    const std::string& file = c.update();
    const auto banks = banksOf(ResourceFiles::factoryBank(c.kind));
    // Makes sure the factory file holds the bank before it is indexed.
    ASSERT_GT(banks.size(), c.bank);
    // Each update file is exactly 128 messages of 154 bytes: 19712 bytes.
    ASSERT_EQ(file.size(), 128 * kMessageSize);
    for (size_t slot = 0; slot < 128; ++slot) {
      const std::string m = file.substr(slot * kMessageSize, kMessageSize);
      SCOPED_TRACE("kind " + std::to_string(c.kind) + " slot " + std::to_string(slot));
      EXPECT_EQ(m.substr(0, 3), std::string("\xF0\x04\x01", 3));
      EXPECT_LT(static_cast<uint8_t>(m[3]), 0x80);
      EXPECT_EQ(m[4], '\x03');
      EXPECT_EQ(static_cast<size_t>(m[5]), slot);
      // The body of message slot is bytes 5 to 147 of that slot's data. For slot 10, bytes 1546 to
      // 1688 of the file equal data[10][5..147].
      EXPECT_EQ(m.substr(6, 143), banks[c.bank].data[slot].substr(5, 143));
      EXPECT_EQ(m.substr(149), std::string("\x00\x00\x00\x00\xF7", 5));
      // The name reader of a bank-program message finds the bank's name.
      EXPECT_EQ(Rodo_UnPack_Module::GetPresetName(m), banks[c.bank].names[slot]);
    }
  }
}

}  // namespace
