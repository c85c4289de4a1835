/*
 * Holds the five document types in owned slots, made by _Initialize through make, which fills each
 * slot and appends it to g_all, so pAllFileTypes lists them in the order they were made. The
 * getters hand out the slots' pointers, which are null until _Initialize runs and again after
 * reset; reset clears the list before freeing the types, so the list never holds a freed pointer.
 */
#include "ui/app/FileTypes.h"

#include <memory>

std::string FileType::filter() const {
  // For Name "Raw Sysex" and Extensions "syx" this gives "Raw Sysex (*.syx)".
  return Name + " (*." + Extensions + ")";
}

std::string FileType::dotExtension() const {
  return "." + Extensions;
}

namespace FileTypes {
namespace {

std::unique_ptr<FileType> pApplicationRodoMvr, pApplicationRodoMvl, pApplicationRodoSyx, pApplicationRodoBank,
    pApplicationRodoProgram;
std::vector<const FileType*> g_all;

const FileType* make(std::unique_ptr<FileType>& slot, const char* name, const char* ext, const char* macType,
                     const char* creator) {
  slot = std::make_unique<FileType>();
  slot->Name = name;
  slot->Extensions = ext;
  slot->MacType = macType;
  slot->MacCreator = creator;
  slot->MimeType = "";
  slot->Imported = true;
  slot->ConformsTo = {};
  g_all.push_back(slot.get());
  return slot.get();
}

}  // namespace

const FileType* ApplicationRodoMvr() {
  return pApplicationRodoMvr.get();
}
const FileType* ApplicationRodoMvl() {
  return pApplicationRodoMvl.get();
}
const FileType* ApplicationRodoSyx() {
  return pApplicationRodoSyx.get();
}
const FileType* ApplicationRodoBank() {
  return pApplicationRodoBank.get();
}
const FileType* ApplicationRodoProgram() {
  return pApplicationRodoProgram.get();
}

const std::vector<const FileType*>& pAllFileTypes() {
  return g_all;
}

void _Initialize() {
  // A list that is not empty marks the types as made, so a second call keeps the pointers already
  // handed out.
  if (!g_all.empty()) return;
  make(pApplicationRodoMvr, "Veza Zidedav All Data mvr", "mvr", "????", "MV90");
  make(pApplicationRodoMvl, "Veza Zidedav Library mvl", "mvl", "", "MV91");
  make(pApplicationRodoSyx, "Raw Sysex", "syx", "", "MV92");
  make(pApplicationRodoBank, "Veza Zidedav Bank", "mvbn", "", "");
  make(pApplicationRodoProgram, "Veza Zidedav Program", "mvp", "", "");
}

void reset() {
  g_all.clear();
  pApplicationRodoMvr.reset();
  pApplicationRodoMvl.reset();
  pApplicationRodoSyx.reset();
  pApplicationRodoBank.reset();
  pApplicationRodoProgram.reset();
}

}  // namespace FileTypes

void _InitFileTypes() {
  FileTypes::_Initialize();
}
