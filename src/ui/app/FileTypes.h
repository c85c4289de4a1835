#pragma once
// The five kinds of document the editor reads and writes. They are made once
// during the early start-up, before the application object exists; the open and
// save dialogs filter by them, and the desktop learns them from the installed
// shared-mime-info package and desktop entry (packaging/).

#include <string>
#include <vector>

struct FileType {
  std::string Name;        // display name, shown in the dialogs' type filter
  std::string Extensions;  // without the dot
  std::string MacType;     // four-character type code, or empty
  std::string MacCreator;  // four-character creator code, or empty
  std::string MimeType;
  bool Imported = false;
  std::vector<std::string> ConformsTo;
  std::string UTI;

  // The filter text of a file dialog: Name, then the pattern in brackets.
  std::string filter() const;
  // A dot followed by the extension: the default extension of a dialog.
  std::string dotExtension() const;
};

namespace FileTypes {

// Each returns its stored type, or nullptr before _Initialize has run.
const FileType* ApplicationRodoMvr();
const FileType* ApplicationRodoMvl();
const FileType* ApplicationRodoSyx();
const FileType* ApplicationRodoBank();
const FileType* ApplicationRodoProgram();

// Every type made so far, in the order all data, library, raw SysEx, bank,
// program.
const std::vector<const FileType*>& pAllFileTypes();

// Makes, fills and lists the five types. A second call changes nothing.
void _Initialize();

// Forgets the types again (tests).
void reset();

}  // namespace FileTypes

// Early start-up step: makes the document types.
void _InitFileTypes();
