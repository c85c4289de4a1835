/*
 * Moves the seven user banks between Rodo_Banks and the editor data file. PreLoad_Rodo chooses
 * what to do by the file's length. The full size fills every bank, and one block fills the current
 * bank. Any other length empties all banks, sets a non-empty file aside and tells the user. Every
 * slot still without a valid program then gets its own copy of the default. PreSave_Rodo packs
 * banks 0-6 block by block and writes them into the preferences folder.
 */
#include "model/files/Rodo_File_Load_Module.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/Additions_Module.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"
#include "model/files/BankBlock.h"
#include "model/program/Rodo_Program.h"

namespace fs = std::filesystem;

namespace Rodo_File_Load_Module {

namespace {

using namespace BankBlock;

// Slot p's data starts at blockAt + kProgramSize * p, and its name at blockAt + kDataPart +
// kNameSize * p. The names follow the data part of the block.
void FillBankFromBlock(size_t bank, const std::string& s, size_t blockAt) {
  for (size_t p = 0; p < kSlots; ++p) {
    Rodo_Banks::Put(bank, p, WithNameField(s, blockAt + kProgramSize * p, blockAt + kDataPart + kNameSize * p));
  }
}

// Every slot of banks 0-6 that holds no valid program gets its own copy of the default.
void FillEmptySlotsWithDefault() {
  Prog def;
  for (size_t b = 0; b < kBanks; ++b) {
    for (size_t p = 0; p < kSlots; ++p) {
      if (Valid(Rodo_Banks::Slot(b, p))) continue;
      // The default is built once, at the first empty slot. Each slot gets a separate copy, so an
      // edit to one slot does not reach another.
      if (!def) def = DefaultProgram();
      auto copy = std::make_shared<Rodo_Program>();
      copy->CopyFrom(def);
      Rodo_Banks::Put(b, p, std::move(copy));
    }
  }
}

}  // namespace

std::string KeepAside(const std::string& path) {
  std::error_code ec;
  // Tries ".unread", then ".unread-2" up to ".unread-999", skipping names that exist. Only the
  // first free name is tried; if that rename fails, "" is returned at once.
  for (int n = 1; n < 1000; ++n) {
    const std::string target = path + (n == 1 ? std::string(".unread") : ".unread-" + std::to_string(n));
    if (fs::exists(target, ec)) continue;
    fs::rename(path, target, ec);
    return ec ? std::string() : target;
  }
  return std::string();
}

bool HoldsUnreadData(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !fs::exists(path, ec)) return false;
  if (!fs::is_regular_file(path, ec)) return true;
  const auto size = fs::file_size(path, ec);
  // A size that could not be read counts as data, so the file is kept rather than replaced.
  return ec || size > 0;
}

void PreLoad_Rodo() {
  const std::string path = Additions_Module::Path_EditorData();
  const std::string content = path.empty() ? std::string() : ZZZZA.Load_File(path);
  if (content.size() == kAllDataSize) {
    for (size_t b = 0; b < kBanks; ++b) FillBankFromBlock(b, content, kBlockSize * b);
  } else if (content.size() == kBlockSize) {
    // A single block goes to the current bank, clamped to 0-6.
    const size_t bank = static_cast<size_t>(std::clamp<int64_t>(Rodo_Banks::Cur_PBN(), 0, 6));
    FillBankFromBlock(bank, content, 0);
  } else {
    for (size_t b = 0; b < kBanks; ++b) Rodo_Banks::PutBank(b, {});
    // Nothing is said when the read was empty and no file, or only a zero-byte file, is there.
    if (!content.empty() || HoldsUnreadData(path)) {
      const std::string why = content.empty()
                                  ? std::string("could not be read")
                                  : "has an unexpected length (" + std::to_string(content.size()) + " bytes)";
      const std::string kept = KeepAside(path);
      std::string text = "The editor data file \"" + path + "\" " + why + " and was not read.\n";
      text += kept.empty() ? "It could not be kept aside and will be replaced when the editor quits."
                           : "It was kept as \"" + kept + "\".";
      text += "\nThe banks start with the default program.";
      UserDialogs::current().tell(text);
    }
  }
  FillEmptySlotsWithDefault();
}

bool PreSave_Rodo(std::string* error) {
  std::string why;
  const std::string folder = Additions_Module::Path_Pref_Folder(&why);
  if (folder.empty()) {
    if (error) *error = why;
    return false;
  }
  const std::string path = folder + "rodozid.dat";
  std::string content;
  content.reserve(kAllDataSize);
  for (size_t b = 0; b < kBanks; ++b) {
    // A bank that fails to pack ends the save before anything is written.
    if (!AppendBlock(content, Rodo_Banks::RODO_PRG(b), b, error)) return false;
  }
  return ZZZZA.Save_Settings(path, content, error);
}

}  // namespace Rodo_File_Load_Module
