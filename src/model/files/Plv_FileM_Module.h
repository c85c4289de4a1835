#pragma once
// File dialogs, file kinds and the fixed-width names of the file formats.

#include <cstdint>
#include <string>

#include "model/program/Rodo_Program.h"

namespace Plv_FileM_Module {

// The file formats' fixed-width names: Rodo_Program::NameStr, where it lives.
inline std::string NameStr(const std::string& text, int64_t width) {
  return Rodo_Program::NameStr(text, width);
}

// --- File kinds and dialogs.
//
// Kinds: 1/2 single program (load/save), 5/6 library (load/save), 13/14 all
// data (load/save), 15 SysEx update file (load), 16 top offspring (save as a
// library), 20/21 bank file (21: the phantom banks).

// The module state shared with the callers: the path chosen last (before a
// choice, the suggested name), the next dialog's title, extension text
// (".mvr") and filter text, and the whole file read or to be written.
extern std::string FILEMANFileName;
extern std::string FILEMANDialogTitle;
extern std::string FILEMANDefaultExt;
extern std::string FILEMANFilter;
extern std::string FILEMANData;

// A registered file type: its name ("Veza Zidedav All Data mvr") and extension ("mvr").
struct FileType {
  std::string name;
  std::string ext;
};
// The file type of a kind; nullptr for a kind without one.
const FileType* FileTypeOf(int64_t kind);
// The dialog filter of a file type: "Veza Zidedav Bank (*.mvbn)".
std::string FilterOf(const FileType& type);

// True when the last bytes of path are ext (".mvr"), ignoring case.
bool EndsWithExt(const std::string& path, const std::string& ext);
// path, with ext appended unless it already ends with it (ignoring case).
std::string CompleteExtension(const std::string& path, const std::string& ext);

// Prepares the next text-filter dialog from the kind (1, 2, 5, 6, 13, 14, 15,
// 16; other kinds leave title, extension and filter as they were) and sets
// FILEMANFileName to the suggested name.
void Set_FileDial(int64_t kind, const std::string& suggestedName);
// The text-filter dialog: mode 2 saves, any other mode opens. Save: the chosen
// name gets the extension before anything else, a replace question covers the
// completed name, and FILEMANFileName holds it (the caller writes and reports).
// Open: true for a chosen file that ends in the extension; its path is shown in
// the status line. A cancelled dialog says "File not saved" / "File not loaded".
bool Show_MeOpen(int64_t mode);
// The text-filter save of kind 6 (the librarian), 14 (all data) or 16 (the top
// offspring) with the kind's writer. True when the file was written (or, for a
// kind without a writer, chosen); only then the status line and
// FILEMANFileName name it. A failed write says "File not saved" and why, and
// leaves any old file untouched. The result is also kept in A_____A.Bull.
bool Save_File_As(int64_t kind, const std::string& suggestedName);
// The file-type dialog with reading (mode 1: FILEMANData becomes the whole
// file) or writing (mode 2: FILEMANData is written; FILEMANFileName is emptied
// when the write failed). True when read or written.
bool SetFileDial(int64_t kind, int64_t mode, const std::string& suggestedName);
// The file-type dialog itself; true when a file was chosen (FILEMANFileName).
bool ShowMeOpen(int64_t mode, const FileType& type, const std::string& suggestedName);
// File-type open of kind 5 (library), 13 (all data, through the Bank Loader) or
// 21 (a phantom bank, `bank`), handed to the kind's loader. Files of fewer than
// 10 bytes are ignored. `fourth` is not read.
void F_LOAD(int64_t kind, const std::string& suggestedName, int64_t bank, int64_t fourth);
// File-type save of phantom bank `bank` (kind 21). FILEMANFileName is empty
// afterwards unless the file was written. `fourth` is not read.
void F_SAVE(int64_t kind, const std::string& suggestedName, int64_t bank, const std::string& fourth);
// The whole file as bytes; "" for a missing or empty file.
std::string Open_FileX(const std::string& path);
// Replaces the file at path by one holding data (atomically); false, with the
// reason in *error, when it could not be written.
bool Save_FileX(const std::string& path, const std::string& data, std::string* error = nullptr);
// The first occurrence of each of / \ , . ; : ? * (and the first two of ') turned into a blank.
std::string GetRidOdWildCh(const std::string& text);

// Empties the module state (tests).
void reset();

}  // namespace Plv_FileM_Module
