/*
 * Runs the open and save dialogs through UserDialogs and carries their results between calls in
 * the module globals. There are two paths. The text-filter path is Set_FileDial, then Show_MeOpen,
 * with Save_File_As writing through the ZZZZA writers. The file-type path is SetFileDial, then
 * ShowMeOpen, used by F_LOAD and F_SAVE, with FILEMANData holding the file's bytes.
 */
#include "model/files/Plv_FileM_Module.h"

#include <array>
#include <cctype>
#include <filesystem>

#include "model/core/A_____A.h"
#include "model/core/FileIO.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"

// --- File kinds and dialogs

namespace Plv_FileM_Module {

std::string FILEMANFileName;
std::string FILEMANDialogTitle;
std::string FILEMANDefaultExt;
std::string FILEMANFilter;
std::string FILEMANData;

namespace {

const FileType kProgramType{"Veza Zidedav Program", "mvp"};
const FileType kLibraryType{"Veza Zidedav Library mvl", "mvl"};
const FileType kAllDataType{"Veza Zidedav All Data mvr", "mvr"};
const FileType kSysexType{"Raw Sysex", "syx"};
const FileType kBankType{"Veza Zidedav Bank", "mvbn"};

struct TextDialog {
  int64_t kind;
  const char* title;
  const char* ext;
  const char* filter;
};

// Kind 16 shares the library title and extension with kind 6 but uses its own writer in
// Save_File_As.
const std::array<TextDialog, 8> kTextDialogs = {{
    {1, "Load Single Duvedid Program", ".mvp", "application/rodo mvp"},
    {2, "Save Duvedid Program", ".mvp", "application/rodo mvp"},
    {5, "Load Duvedid Preset Library", ".mvl", "application/rodo mvl"},
    {6, "Save Duvedid Preset Library", ".mvl", "application/rodo mvl"},
    {13, "Load Duvedid Data", ".mvr", "application/rodo mvr"},
    {14, "Save Duvedid Data", ".mvr", "application/rodo mvr"},
    {15, "Load Sysex File", ".syx", "application/rodo syx"},
    {16, "Save Duvedid Preset Library", ".mvl", "application/rodo mvl"},
}};

// The kind of the last text-filter set-up; its file type gives the dialog's filter.
int64_t g_textKind = 0;

// The filter comes from the kind's FileType, not from FILEMANFilter. While no listed kind has been
// set up, the filter list is empty.
std::vector<std::string> TextDialogFilters() {
  if (const FileType* type = FileTypeOf(g_textKind)) return {FilterOf(*type)};
  return {};
}

void TellNotSaved(const std::string& path, const std::string& why) {
  UserDialogs::current().tell("File not saved\n" + path + "\n" + why);
}

}  // namespace

const FileType* FileTypeOf(int64_t kind) {
  switch (kind) {
    case 1:
    case 2:
      return &kProgramType;
    case 5:
    case 6:
    case 16:
      return &kLibraryType;
    case 13:
    case 14:
      return &kAllDataType;
    case 15:
      return &kSysexType;
    case 20:
    case 21:
      return &kBankType;
    default:
      return nullptr;
  }
}

std::string FilterOf(const FileType& type) {
  return type.name + " (*." + type.ext + ")";
}

bool EndsWithExt(const std::string& path, const std::string& ext) {
  // An empty extension never matches. If Set_FileDial never found a kind, Show_MeOpen's open
  // branch therefore refuses every file.
  if (ext.empty() || path.size() < ext.size()) return false;
  const size_t at = path.size() - ext.size();
  for (size_t i = 0; i < ext.size(); ++i) {
    // Each byte is converted to unsigned char before tolower, because tolower is undefined for
    // negative char values.
    if (std::tolower(static_cast<unsigned char>(path[at + i])) != std::tolower(static_cast<unsigned char>(ext[i]))) {
      return false;
    }
  }
  return true;
}

std::string CompleteExtension(const std::string& path, const std::string& ext) {
  return EndsWithExt(path, ext) ? path : path + ext;
}

void Set_FileDial(int64_t kind, const std::string& suggestedName) {
  for (const TextDialog& d : kTextDialogs) {
    if (d.kind == kind) {
      FILEMANDialogTitle = d.title;
      FILEMANDefaultExt = d.ext;
      FILEMANFilter = d.filter;
      g_textKind = kind;
      break;
    }
  }
  // The suggested name is stored even for a kind that is not in the table.
  FILEMANFileName = suggestedName;
}

bool Show_MeOpen(int64_t mode) {
  UserDialogs& dialogs = UserDialogs::current();
  if (mode == 2) {
    // The save dialog is given no suggested name, so the FILEMANFileName that Set_FileDial stored
    // does not reach it.
    const std::string chosen = dialogs.chooseSaveFile(FILEMANDialogTitle, "", TextDialogFilters());
    if (chosen.empty()) {
      Files_Hooks::SetStatus("File not saved");
      return false;
    }
    // The extension comes first, so that the replace question covers the file
    // that will really be written.
    const std::string completed = CompleteExtension(chosen, FILEMANDefaultExt);
    std::error_code ec;
    // The question is asked only when the extension was appended, because then the dialog has not
    // seen that name. A filesystem error counts as "does not exist", since the error_code form
    // does not throw.
    if (completed != chosen && std::filesystem::exists(completed, ec)) {
      const int answer =
          dialogs.ask("\"" + completed + "\" already exists. Do you want to replace it?", {"Cancel", "Replace"});
      // 1 is the position of "Replace" in the button list; "Cancel", or closing the box, keeps the
      // file untouched.
      if (answer != 1) {
        Files_Hooks::SetStatus("File not saved");
        return false;
      }
    }
    FILEMANFileName = completed;
    return true;
  }
  const std::string chosen = dialogs.chooseOpenFile(FILEMANDialogTitle, TextDialogFilters());
  if (chosen.empty()) {
    Files_Hooks::SetStatus("File not loaded");
    return false;
  }
  // The path is recorded before the extension check, so a refused file still leaves its name in
  // FILEMANFileName.
  FILEMANFileName = chosen;
  if (!EndsWithExt(chosen, FILEMANDefaultExt)) {
    // Refused: the status line must not go on naming an earlier file.
    Files_Hooks::SetStatus("File not loaded");
    return false;
  }
  Files_Hooks::SetStatus(chosen);
  return true;
}

bool Save_File_As(int64_t kind, const std::string& suggestedName) {
  Set_FileDial(kind, suggestedName);
  // This is the suggested name that Set_FileDial stored; it is restored so that a failed write
  // does not leave the new path recorded.
  const std::string before = FILEMANFileName;
  if (!Show_MeOpen(2)) {
    A_____A.Bull = false;
    return false;
  }
  const std::string path = FILEMANFileName;
  FILEMANFileName = before;  // recorded only once the file is written
  std::string error;
  bool ok = true;
  switch (kind) {
    case 6:
      ok = ZZZZA.Save_RodoLib(path, &error);
      break;
    case 14:
      ok = ZZZZA.Save_Rodo(path, &error);
      break;
    case 16:
      ok = ZZZZA.Save_RodoTop(path, &error);
      break;
    default:
      break;  // no writer for this kind
  }
  if (ok) {
    FILEMANFileName = path;
    Files_Hooks::SetStatus(path);
  } else {
    Files_Hooks::SetStatus("File not saved");
    TellNotSaved(path, error);
  }
  // Bull is also set to false when the dialog was cancelled.
  A_____A.Bull = ok;
  return ok;
}

bool SetFileDial(int64_t kind, int64_t mode, const std::string& suggestedName) {
  const FileType* type = FileTypeOf(kind);
  if (!type) return false;
  FILEMANFileName = suggestedName;
  // Mode 2 writes whatever the caller put in FILEMANData. A cancelled dialog leaves
  // FILEMANFileName at the suggested name.
  if (mode == 2) {
    FILEMANDialogTitle = "Save " + type->name + " As";
    if (!ShowMeOpen(2, *type, suggestedName)) return false;
    std::string error;
    if (!Save_FileX(FILEMANFileName, FILEMANData, &error)) {
      TellNotSaved(FILEMANFileName, error);
      FILEMANFileName.clear();
      return false;
    }
    return true;
  }
  if (mode == 1) {
    FILEMANDialogTitle = "Load " + type->name;
    // FILEMANData is cleared first, so a cancel cannot leave bytes from an earlier file behind.
    FILEMANData.clear();
    if (!ShowMeOpen(1, *type, "")) return false;
    // A missing file reads as "", which F_LOAD then refuses as shorter than 10 bytes.
    FILEMANData = ZZZZA.Load_File(FILEMANFileName);
    return true;
  }
  return false;
}

bool ShowMeOpen(int64_t mode, const FileType& type, const std::string& suggestedName) {
  UserDialogs& dialogs = UserDialogs::current();
  std::string chosen;
  if (mode == 2) {
    // Only the save dialog gets a suggestion, and only after GetRidOdWildCh has blanked its
    // separator characters.
    chosen = dialogs.chooseSaveFile(FILEMANDialogTitle, GetRidOdWildCh(suggestedName), {FilterOf(type)});
  } else if (mode == 1) {
    chosen = dialogs.chooseOpenFile(FILEMANDialogTitle, {FilterOf(type)});
  } else {
    return false;
  }
  if (chosen.empty()) return false;
  FILEMANFileName = chosen;
  return true;
}

void F_LOAD(int64_t kind, const std::string& suggestedName, int64_t bank, int64_t /*fourth*/) {
  // A cancelled dialog returns here with no status message.
  if (!SetFileDial(kind, 1, suggestedName)) return;
  // A file chosen but not taken (missing, too short, of a length or content the
  // reader refuses) is said so in the bank window's status line, which would
  // otherwise still name the file loaded before. The phantom banks keep their own.
  const auto refused = [kind] {
    if (kind == 5 || kind == 13) Files_Hooks::SetStatus("File not loaded");
  };
  // For example, a 9-byte file is refused before any loader sees it.
  if (FILEMANData.size() < 10) {
    refused();
    return;
  }
  switch (kind) {
    case 21:
      if (Files_Hooks::hooks().LoadPhantomBank)
        Files_Hooks::hooks().LoadPhantomBank(FILEMANData, bank, FILEMANFileName);
      break;
    case 5:
      // The library and all-data loaders receive the path and read the file themselves. For these
      // kinds FILEMANData serves only the size test.
      if (!ZZZZA.Load_RodoLib_File(FILEMANFileName)) refused();
      break;
    case 13:
      if (!ZZZZA.Load_Rodo_Loader_File(FILEMANFileName)) refused();
      break;
    default:
      break;
  }
}

void F_SAVE(int64_t kind, const std::string& suggestedName, int64_t bank, const std::string& /*fourth*/) {
  // Only kind 21 with a save hook installed produces data; any other case returns without opening
  // a dialog.
  FILEMANFileName.clear();
  std::string data;
  if (kind == 21 && Files_Hooks::hooks().SavePhantomBank) data = Files_Hooks::hooks().SavePhantomBank(bank);
  if (data.empty()) return;
  FILEMANData = data;
  SetFileDial(kind, 2, suggestedName);
}

std::string Open_FileX(const std::string& path) {
  return ZZZZA.Load_File(path);
}

bool Save_FileX(const std::string& path, const std::string& data, std::string* error) {
  return FileIO::writeFileAtomic(path, data, error);
}

std::string GetRidOdWildCh(const std::string& text) {
  if (text.empty()) return std::string();
  std::string s = text;
  // The quote appears twice, so its first two occurrences are blanked: "it's o'k" becomes "it s o
  // k", while "a.b.c" becomes only "a b.c".
  static const char kChars[] = {'/', '\\', ',', '.', ';', ':', '\'', '\'', '?', '*'};
  for (char c : kChars) {
    const size_t p = s.find(c);
    if (p != std::string::npos) s[p] = ' ';
  }
  return s;
}

void reset() {
  FILEMANFileName.clear();
  FILEMANDialogTitle.clear();
  FILEMANDefaultExt.clear();
  FILEMANFilter.clear();
  FILEMANData.clear();
  // The text kind goes back to 0 as well, so the next dialog's filter list is empty until
  // Set_FileDial runs again.
  g_textKind = 0;
}

}  // namespace Plv_FileM_Module
