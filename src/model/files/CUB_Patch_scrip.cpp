/*
 * Builds a Cubase patch-name script and a Cakewalk instrument file from the 128 slot names of the
 * current bank, then writes the chosen one to its configured path. Each line goes through Line, so
 * every line ends with CR alone and never with LF. The builders only assemble text. CreateCubFile
 * and CreateCakeFile fill the caller's string first, then check the path, then write through
 * WriteExport, which tells the user when a write fails.
 */
#include "model/files/CUB_Patch_scrip.h"

#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/UserDialogs.h"
#include "model/core/ZZZZA.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/program/Rodo_Program.h"

namespace CUB_Patch_scrip {

namespace {

constexpr char CR = '\r';

// Appending only CR, and never CR LF, is what gives both exports their CR-only line ends.
std::string Line(const std::string& s) {
  return s + CR;
}

// The 24-byte name of slot p of the current bank. A control character (a CR or
// LF in a damaged name) is written as a blank, so that every export keeps its
// lines.
std::string SlotName(int p) {
  // An empty slot gives a null record; its name is then built from an empty text, so the line is
  // still written.
  const auto& prog = Rodo_Banks::CurrentBankSlot(p);
  std::string name = Plv_FileM_Module::NameStr(prog ? prog->Name : std::string(), 24);
  for (char& c : name) {
    const unsigned char b = static_cast<unsigned char>(c);
    if (b < 32 || b == 127) c = ' ';
  }
  return name;
}

// Cubase numbers programs from 1: slot 0 is written as program 1 and slot 127 as program 128.
std::string CubProgram(int p) {
  return Line("[p3, x, 56, 0] V:" + newClassModule::ThreeDigits(p + 1) + SlotName(p));
}

bool WriteExport(const std::string& path, const std::string& text) {
  std::string error;
  if (ZZZZA.Save_File(path, text, &error)) return true;
  UserDialogs::current().tell("File not saved\n" + path + "\n" + error);
  return false;
}

// Falls back to a CR when no newline text is set, so the two parts of a message still land on
// separate lines.
std::string NL() {
  return A_____A.NL.empty() ? std::string(1, CR) : A_____A.NL;
}

}  // namespace

std::string CubPSHead() {
  std::string s;
  s += Line("[cubase parse file]");
  s += Line("[parser version 0001]");
  s += Line("");
  s += Line("[creators first name]Quentara");
  s += Line("[creators last name]www.rodosynth.example");
  s += Line("[device manufacturer]Rodo");
  s += Line("[device name]Rodo-Duvedid");
  s += Line("[script name]Rodo-Duvedid");
  s += Line("[script version]version 1.00");
  s += Line("");
  s += Line("[define patchnames]");
  s += Line("");
  return s;
}

std::string DuvedidBnk1() {
  std::string s;
  s += Line("[g1]        Programs GM 1");
  s += Line("[g2]     001 - 032");
  for (int p = 0; p < 32; ++p) s += CubProgram(p);
  s += Line("[g2] G:033 - G:064");
  for (int p = 32; p < 64; ++p) s += CubProgram(p);
  s += Line("[g2] G:065 - G:096");
  for (int p = 64; p < 96; ++p) s += CubProgram(p);
  s += Line("[g2] G:097 - G:128");
  for (int p = 96; p < 128; ++p) s += CubProgram(p);
  return s;
}

std::string CreateCubScr() {
  return CubPSHead() + DuvedidBnk1() + Line("[end]");
}

std::string CAKEBRAKE() {
  return Line("; " + std::string(70, '-'));
}

std::string CakePresetBn() {
  std::string s;
  s += CR;
  s += Line("[Rodo-Duvedid Preset Bank]");
  // Unlike Cubase, Cakewalk entries count from 0: slot 5 gives the key 5 and the number formed
  // from 5, not 6.
  for (int p = 0; p < 128; ++p) s += Line(std::to_string(p) + "=" + newClassModule::ThreeDigits(p) + " " + SlotName(p));
  s += CR;
  s += CR;
  return s;
}

std::string CakeInsDefBnk() {
  std::string s;
  s += Line(".Instrument Definitions");
  s += CR;
  s += Line("[Rodo-Duvedid Preset Bank]");
  s += Line("Patch[0]=Rodo-Duvedid Preset Bank");
  s += CR;
  return s;
}

std::string CreateCakeScr() {
  std::string s = CAKEBRAKE();
  s += CR;
  s += CR;
  s += Line(".Patch Names");
  s += CakePresetBn();
  s += CAKEBRAKE();
  s += CR;
  s += CR;
  s += CakeInsDefBnk();
  s += CR;
  return s;
}

// The text is built before the path is checked, so the caller gets the script even when the path
// is refused. `flag` is not read.
bool CreateCubFile(std::string& text, bool /*flag*/) {
  text = CreateCubScr();
  const std::string& path = A_____A.CubasePatchFileName;
  // Any path shorter than 10 bytes is refused, and an unset, empty path is one of them.
  if (path.size() < 10) {
    UserDialogs::current().tell("Invalid Path" + NL() + "Use RavevUzur's File Menu to set new path to Cubase script");
    return false;
  }
  return WriteExport(path, text);
}

bool CreateCakeFile(std::string& text) {
  text = CreateCakeScr();
  const std::string& path = A_____A.CakePatchFileName;
  if (path.size() < 10) {
    UserDialogs::current().tell("Invalid Path" + NL() + "Use RavevUzur's File Menu to set new path to Cakewalk INS");
    return false;
  }
  if (!WriteExport(path, text)) return false;
  // Only the Cakewalk export confirms success; a written Cubase script gets no message.
  UserDialogs::current().tell("Cakewalk Instrument File created in: " + NL() + path);
  return true;
}

}  // namespace CUB_Patch_scrip
