// The file operations of ZZZZA: whole files, the all-data file, library files
// and the librarian file, the Bank Loader's entry, the factory banks and the
// copy of the top offspring into the librarian.

#include <algorithm>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/core/FileIO.h"
#include "model/core/Module_New_Module.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"
#include "model/files/BankBlock.h"
#include "model/files/BankLoaderModel.h"
#include "model/files/FactoryBank.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Rodo_File_Load_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/program/Rodo_Program.h"

using namespace BankBlock;

namespace {

// Refuses a library file: tells why, and at the start-up load keeps the file
// aside so that the quit does not replace it with what little was read.
bool RefuseLibrary(const std::string& path, const std::string& why, bool fromMenu) {
  std::string text = "The library file \"" + path + "\" was not loaded: " + why + ".";
  if (!fromMenu) {
    // Only the start-up load renames the file; a load from the menu leaves it in place and only
    // reports.
    const std::string kept = Rodo_File_Load_Module::KeepAside(path);
    if (!kept.empty()) text += "\nIt was kept as \"" + kept + "\".";
  }
  UserDialogs::current().tell(text);
  return false;
}

std::string CategoryName(int64_t c) {
  // c must lie in 0-31. An empty label falls back to the number, so category 7 with no label reads
  // "7".
  const std::string& label = A_____A.CatLabel[static_cast<size_t>(c)];
  return label.empty() ? std::to_string(c) : label;
}

// Appends a program to category c of the store (the caller has checked the room).
void FileInto(int64_t c, Prog p) {
  // Has no bound check of its own; Load_RodoLib_File checks each category's additions against
  // kCategoryRoom before the first call.
  Rodo_Lib_Module::LIB_RODO[c][Rodo_Lib_Module::LIB_SIZE[c]] = std::move(p);
  ++Rodo_Lib_Module::LIB_SIZE[c];
}

bool WriteRecords(const std::string& path, std::string&& content, std::string* error) {
  return ZZZZA.Save_File(path, content, error);
}

}  // namespace

std::string ZZZZA_Globals::Load_File(const std::string& path) {
  // One read of the whole file (a librarian file may be 64 MB). Only regular
  // files are read, and none larger than any file the editor reads.
  constexpr size_t kLargest = 128u * 1024 * 1024;
  // Whatever readFile does not return comes back as an empty string. Callers cannot tell a missing
  // file from an unreadable one, which is why HoldsUnreadData looks at the path again.
  return FileIO::readFile(path, kLargest).value_or(std::string());
}

bool ZZZZA_Globals::Save_File(const std::string& path, const std::string& data, std::string* error) {
  return FileIO::writeFileAtomic(path, data, error);
}

bool ZZZZA_Globals::Save_Settings(const std::string& path, const std::string& data, std::string* error) {
  return FileIO::writeFileAtomic(path, data, error);
}

// Packs like PreSave_Rodo, but to a path the caller chooses. A bank that fails to pack stops the
// save before the write.
bool ZZZZA_Globals::Save_Rodo(const std::string& path, std::string* error) {
  std::string content;
  content.reserve(kAllDataSize);
  for (size_t b = 0; b < kBanks; ++b) {
    if (!AppendBlock(content, Rodo_Banks::RODO_PRG(b), b, error)) return false;
  }
  return Save_File(path, content, error);
}

bool ZZZZA_Globals::Load_RodoLib_File(const std::string& path, bool fromMenu) {
  const std::string content = Load_File(path);
  // An empty result means no file, an empty file or a failed read; only the start-up load goes on
  // to tell these apart.
  if (content.empty()) {
    // At start-up a librarian file that is there but gave nothing is kept aside too.
    if (!fromMenu && Rodo_File_Load_Module::HoldsUnreadData(path))
      return RefuseLibrary(path, "it could not be read", false);
    return false;
  }
  using Rodo_Lib_Module::LIB_SIZE;
  const int64_t room = static_cast<int64_t>(kCategoryRoom);

  // A file exactly one bank block long is read as a bank. All 128 of its programs, with the
  // block's names, go into the current category. Room for all 128 is checked first, so a refused
  // file adds nothing.
  if (content.size() == kBlockSize) {
    const int64_t c = std::clamp<int64_t>(A_____A.Cur_Cat, 0, 31);
    if (LIB_SIZE[c] + static_cast<int64_t>(kSlots) > room) {
      return RefuseLibrary(path, "category \"" + CategoryName(c) + "\" has no room for its 128 programs", fromMenu);
    }
    for (size_t p = 0; p < kSlots; ++p) {
      Prog prog = WithNameField(content, kProgramSize * p, kDataPart + kNameSize * p);
      prog->Cat = c;
      FileInto(c, std::move(prog));
    }
  } else {
    // Any other file must consist of whole records. Each record carries its own category byte at
    // kRecordCatAt.
    if (content.size() % kRecordSize != 0) {
      return RefuseLibrary(
          path, "its length (" + std::to_string(content.size()) + " bytes) is not a whole number of records", fromMenu);
    }
    const size_t records = content.size() / kRecordSize;
    // Works in two passes. The first checks every category byte and counts the additions per
    // category; the second adds. A refusal in the first pass or in the room check leaves the store
    // untouched. For example, three records for category 5 when LIB_SIZE[5] is room - 2 refuse the
    // whole file.
    std::array<int64_t, 32> adds{};
    for (size_t r = 0; r < records; ++r) {
      // Read as unsigned, so bytes 128-255 stay above 31 and are refused.
      const auto c = static_cast<unsigned char>(content[kRecordSize * r + kRecordCatAt]);
      if (c > 31) {
        return RefuseLibrary(
            path,
            "record " + std::to_string(r + 1) + " has the category " + std::to_string(c) + ", which does not exist",
            fromMenu);
      }
      ++adds[c];
    }
    for (int64_t c = 0; c < 32; ++c) {
      if (LIB_SIZE[c] + adds[c] > room) {
        return RefuseLibrary(
            path, "category \"" + CategoryName(c) + "\" has no room for its " + std::to_string(adds[c]) + " programs",
            fromMenu);
      }
    }
    for (size_t r = 0; r < records; ++r) {
      const size_t at = kRecordSize * r;
      const int64_t c = static_cast<unsigned char>(content[at + kRecordCatAt]);
      // In a record the name field sits at kRecordNameAt from the record's start.
      Prog prog = WithNameField(content, at, at + kRecordNameAt);
      prog->Cat = c;
      FileInto(c, std::move(prog));
    }
  }
  // Every count label is reset, because a record file may add to any category; the current
  // category is then redrawn.
  Rodo_Lib_Module::Libra_DispNumsInCat();
  Rodo_Lib_Module::Libra_DisplayCat(A_____A.Cur_Cat);
  Files_Hooks::SetStatus(" Loaded: " + path);
  return true;
}

bool ZZZZA_Globals::Save_RodoLib(const std::string& path, std::string* error) {
  using Rodo_Lib_Module::LIB_RODO;
  using Rodo_Lib_Module::LIB_SIZE;
  size_t total = 0;
  // The records are counted first, so the string is reserved once.
  for (int64_t n : LIB_SIZE) total += static_cast<size_t>(n);
  std::string content;
  content.reserve(total * kRecordSize);
  // Records go out category by category, each in store order; a reload appends them in that same
  // order.
  for (size_t c = 0; c < kCategories; ++c) {
    for (int64_t i = 0; i < LIB_SIZE[c]; ++i) {
      const Prog& p = LIB_RODO[c][i];
      // One record without valid data fails the whole save before anything is written.
      if (!Valid(p)) {
        if (error) *error = "a program of category " + std::to_string(c) + " holds no data";
        return false;
      }
      AppendRecord(content, *p);
    }
  }
  return WriteRecords(path, std::move(content), error);
}

bool ZZZZA_Globals::Save_RodoTop(const std::string& path, std::string* error) {
  // TopKidsCount is clamped to the array's size, so a negative or larger count never indexes past
  // it.
  const int64_t n = std::clamp<int64_t>(A_____A.TopKidsCount, 0, static_cast<int64_t>(A_____A.TopKids.size()));
  std::string content;
  content.reserve(static_cast<size_t>(n) * kRecordSize);
  for (int64_t i = 0; i < n; ++i) {
    const Prog& p = A_____A.TopKids[i];
    if (!Valid(p)) {
      if (error) *error = "top offspring " + std::to_string(i + 1) + " holds no program";
      return false;
    }
    AppendRecord(content, *p);
  }
  return WriteRecords(path, std::move(content), error);
}

bool ZZZZA_Globals::Load_Rodo_Loader_File(const std::string& path) {
  // ParsedPart decides whether the content is a Bank Loader file. An unrecognised file, or a
  // missing RunBankLoader hook, returns false and shows nothing.
  const auto parsed = BankLoaderModel::ParsedPart(Load_File(path));
  if (!parsed || !Files_Hooks::hooks().RunBankLoader) return false;
  auto loader = std::make_unique<BankLoaderModel>();
  loader->Event_Open();
  loader->Load_Banks(*parsed);
  Files_Hooks::hooks().RunBankLoader(*loader);
  loader.reset();
  // The banks are redrawn only after the hook has returned and the loader has been released.
  Files_Hooks::BankDisplayAll();
  Files_Hooks::SetStatus(" Loaded: " + path);
  return true;
}

bool ZZZZA_Globals::Load_Rodo_Factory(int64_t kind, const std::string& item) {
  const FactoryBank::Item* info = FactoryBank::ItemOf(kind);
  if (!info) return false;
  // An item with a name block needs a whole block, and one without needs only the data part. A
  // shorter item is refused before the status or the bank changes.
  const size_t needed = info->nameBlock ? kBlockSize : kDataPart;
  if (item.size() < needed) {
    UserDialogs::current().tell("The factory bank \"" + std::string(info->caption) +
                                "\" is missing or damaged. The current bank was not changed.");
    return false;
  }
  Files_Hooks::SetStatus(info->status);
  const size_t bank = static_cast<size_t>(std::clamp<int64_t>(Rodo_Banks::Cur_PBN(), 0, 6));
  for (size_t i = 0; i < kSlots; ++i) {
    Rodo_Banks::Put(bank, i, info->nameBlock ? WithNameField(item, kProgramSize * i, kDataPart + kNameSize * i)
                                                : NamedFromData(item, kProgramSize * i));
  }
  Files_Hooks::BankDisplayAll();
  return true;
}

void ZZZZA_Globals::CopyFromTopToLib() {
  const auto& hooks = Files_Hooks::hooks();
  // Every Top Offspring list shows the whole store, so its count tells.
  if (A_____A.TopKidsCount <= 0) {
    UserDialogs::current().tell("Nothing to paste!");
    return;
  }
  const int64_t cat = A_____A.Cur_Cat;
  const int64_t n = std::clamp<int64_t>(A_____A.TopKidsCount, 0, static_cast<int64_t>(A_____A.TopKids.size()));
  for (int64_t i = 0; i < n; ++i) {
    auto& kid = A_____A.TopKids[i];
    // Empty entries are skipped. Cat is set on the top list's own record before Libra_AddItem
    // copies it, so that record changes too.
    if (!kid) continue;
    kid->Cat = cat;
    // An invalid program, or a full category, is skipped without a word, and the remaining kids
    // are still tried.
    Rodo_Lib_Module::Libra_AddItem(kid, cat);
  }
  // The bank window is shown only when that hook is set.
  if (hooks.ShowBankWindow) hooks.ShowBankWindow();
}
