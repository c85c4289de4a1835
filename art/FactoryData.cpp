#include "FactoryData.h"

#include <QDir>
#include <QSaveFile>

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "FactoryDesign.h"
#include "model/core/A_____A.h"
#include "model/core/Module_New_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

namespace {

using FactoryDesign::Theme;

constexpr size_t kProgramSize = 149;
constexpr size_t kNameSize = 24;
constexpr size_t kDataBlock = 128 * kProgramSize;            // 19,072
constexpr size_t kBankBlock = kDataBlock + 128 * kNameSize;  // 22,144

// How a factory file lays out its banks (the all-data file formats).
enum class Layout {
  BankBlock,  // one bank block: data strings, then the name block (22,144 bytes)
  AllData,    // seven bank blocks (155,008 bytes)
  DataOnly,   // seven blocks of data strings, then 3,072 bytes readers skip (136,576 bytes)
};

struct FactoryFile {
  const char* fileName;
  Layout layout;
  std::vector<Theme> banks;  // one theme per bank, bank A first
};

// The eight factory banks. The factory loader reads the first bank of each;
// the files of several banks open in the Bank Loader as well.
const std::vector<FactoryFile>& factoryFiles() {
  static const std::vector<FactoryFile> files = {
      {"Jubilee_Edition.mvr", Layout::BankBlock, {Theme::Jubilee}},
      {"AutEdPresets.mvr", Layout::BankBlock, {Theme::Autograph}},
      {"brask_25.mvr", Layout::BankBlock, {Theme::Brask}},
      {"Qel_25.mvr", Layout::BankBlock, {Theme::Qel}},
      {"CobaltGlow.mvr", Layout::BankBlock, {Theme::Cobalt}},
      {"Rme.mvr",
       Layout::AllData,
       {Theme::Rack, Theme::Brask, Theme::Qel, Theme::Cobalt, Theme::Jubilee, Theme::Autograph, Theme::Choice}},
      {"Choice _Series.mvr",
       Layout::DataOnly,
       {Theme::Choice, Theme::Qel, Theme::Brask, Theme::Jubilee, Theme::Rack, Theme::Cobalt, Theme::Autograph}},
      {"BankUpdate_350.mvr",
       Layout::DataOnly,
       {Theme::Update35, Theme::Jubilee, Theme::Autograph, Theme::Brask, Theme::Qel, Theme::Cobalt, Theme::Rack}},
  };
  return files;
}

// The bank-update files: banks A to D of the keyboard edition come from the
// 3.5 bank file, those of the rack-mount edition from the rack bank file.
struct UpdateFile {
  const char* fileName;
  const char* source;  // factory file
  int bank;
};

const std::vector<UpdateFile>& updateFiles() {
  static const std::vector<UpdateFile> files = {
      {"k_bank_A_350.syx", "BankUpdate_350.mvr", 0}, {"k_bank_B_350.syx", "BankUpdate_350.mvr", 1},
      {"k_bank_C_350.syx", "BankUpdate_350.mvr", 2}, {"k_bank_D_350.syx", "BankUpdate_350.mvr", 3},
      {"RME_bank_A_V3_5.syx", "Rme.mvr", 0},         {"RME_bank_B_V3_5.syx", "Rme.mvr", 1},
      {"RME_bank_C_V3_5.syx", "Rme.mvr", 2},         {"RME_bank_D_V3_5.syx", "Rme.mvr", 3},
  };
  return files;
}

struct PackedBank {
  std::string data;   // 128 data strings
  std::string names;  // 128 name fields
};

// Packs the designed programs with the program codec, in the panel form with
// device id 0.
PackedBank packBank(const std::vector<FactoryDesign::Program>& programs, const std::string& where) {
  if (programs.size() != 128) throw std::runtime_error(where + ": the bank does not hold 128 programs");
  PackedBank bank;
  for (const auto& prog : programs) {
    Module_New_Module::StoreCategory(prog.category, ParamOrigin::Program, false);
    Rodo_Program record;
    record.PackMe(prog.values);
    const std::string data = record.OK() ? record.getDataStr() : std::string();
    if (data.size() != kProgramSize || record.Name != prog.name ||
        Rodo_UnPack_Module::GetCategery(data) != prog.category) {
      throw std::runtime_error(where + ": program \"" + prog.name + "\" does not pack into a valid data string");
    }
    bank.data += data;
    bank.names += prog.name;
  }
  return bank;
}

uint64_t bankSeed(size_t file, size_t bank) {
  return 0x2D0A5EEDull + 7919ull * (file + 1) + 104729ull * bank;
}

// The 128 bank-program messages that write a bank into slots 0-127 of the
// instrument's selected bank: F0 04 01, device id, 03, slot, d1..d143, 00 00 00 00, F7.
std::string updateMessages(const std::string& dataBlock) {
  std::string out;
  for (int slot = 0; slot < 128; ++slot) {
    const std::string program = dataBlock.substr(static_cast<size_t>(slot) * kProgramSize, kProgramSize);
    out += std::string("\xF0\x04\x01\x00\x03", 5);
    out += static_cast<char>(slot);
    out += program.substr(5, 143);
    out += std::string("\x00\x00\x00\x00\xF7", 5);
  }
  return out;
}

}  // namespace

std::map<std::string, std::string> buildFactoryData() {
  // The packer writes the head from the shared state: the panel form with device id 0.
  A_____A.QHEAD = std::string("\xF0\x04\x01", 3);
  A_____A.Dev_ID = 0;

  std::map<std::string, std::string> out;
  std::map<std::string, std::vector<PackedBank>> banksOf;
  const auto& files = factoryFiles();
  for (size_t f = 0; f < files.size(); ++f) {
    std::vector<PackedBank> banks;
    for (size_t b = 0; b < files[f].banks.size(); ++b) {
      const auto programs = FactoryDesign::designBank(files[f].banks[b], bankSeed(f, b));
      banks.push_back(packBank(programs, std::string(files[f].fileName) + " bank " + char('A' + b)));
    }
    std::string bytes;
    switch (files[f].layout) {
      case Layout::BankBlock:
      case Layout::AllData:
        for (const auto& bank : banks) bytes += bank.data + bank.names;
        break;
      case Layout::DataOnly:
        for (const auto& bank : banks) bytes += bank.data;
        bytes += banks[0].names;  // the skipped tail: bank A's names
        break;
    }
    const size_t expected = files[f].layout == Layout::BankBlock ? kBankBlock
                            : files[f].layout == Layout::AllData ? 7 * kBankBlock
                                                                 : 7 * kDataBlock + 128 * kNameSize;
    if (bytes.size() != expected) throw std::runtime_error(std::string(files[f].fileName) + ": wrong length");
    out[files[f].fileName] = bytes;
    banksOf[files[f].fileName] = std::move(banks);
  }
  for (const auto& u : updateFiles()) out[u.fileName] = updateMessages(banksOf.at(u.source).at(u.bank).data);
  return out;
}

bool writeFactoryData(const QString& resourcesDir) {
  std::map<std::string, std::string> files;
  try {
    files = buildFactoryData();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zid_art: factory data: %s\n", e.what());
    return false;
  }
  if (!QDir().mkpath(resourcesDir)) {
    std::fprintf(stderr, "zid_art: cannot create %s\n", qPrintable(resourcesDir));
    return false;
  }
  for (const auto& [name, bytes] : files) {
    const QString path = QDir(resourcesDir).filePath(QString::fromStdString(name));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
      std::fprintf(stderr, "zid_art: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
      return false;
    }
  }
  return true;
}
