#pragma once
// The data files shipped in the resources folder: eight factory banks and the
// eight bank-update files of the firmware update windows. Each is reached
// through its own accessor, `_x_<item>::<item>()`, which reads the whole file
// on its first call and hands out the same bytes for the rest of the run.
//
// The bytes come back exactly as stored (no text encoding, no line-end
// conversion). A file is read at most once per run: one that is missing,
// empty or unreadable at the first call gives the empty string then and on
// every later call, even if it turns up afterwards.

#include <QString>

#include <string>

// Factory banks with a name block: 128 data strings of 149 bytes, then 128 names of 24 bytes.
namespace _x_JubileeEdition {
const std::string& JubileeEdition();
}  // namespace _x_JubileeEdition
namespace _x_AutEdPresets {
const std::string& AutEdPresets();
}  // namespace _x_AutEdPresets
namespace _x_brask25 {
const std::string& brask25();
}  // namespace _x_brask25
namespace _x_Qel25 {
const std::string& Qel25();
}  // namespace _x_Qel25
namespace _x_CobaltGlow {
const std::string& CobaltGlow();
}  // namespace _x_CobaltGlow
namespace _x_Rme {
const std::string& Rme();
}  // namespace _x_Rme
// Factory banks of data strings only; the names are held in the data.
namespace _x_Select_Series {
const std::string& Select_Series();
}  // namespace _x_Select_Series
namespace _x_BankUpdate_350 {
const std::string& BankUpdate_350();
}  // namespace _x_BankUpdate_350
// Bank-update files: 128 bank-program messages each, ready to send unchanged.
namespace _x_k_bank_A_350 {
const std::string& k_bank_A_350();
}  // namespace _x_k_bank_A_350
namespace _x_k_bank_B_350 {
const std::string& k_bank_B_350();
}  // namespace _x_k_bank_B_350
namespace _x_k_bank_C_350 {
const std::string& k_bank_C_350();
}  // namespace _x_k_bank_C_350
namespace _x_k_bank_D_350 {
const std::string& k_bank_D_350();
}  // namespace _x_k_bank_D_350
namespace _x_RME_bank_A_350 {
const std::string& RME_bank_A_350();
}  // namespace _x_RME_bank_A_350
namespace _x_RME_bank_B_350 {
const std::string& RME_bank_B_350();
}  // namespace _x_RME_bank_B_350
namespace _x_RME_bank_C_350 {
const std::string& RME_bank_C_350();
}  // namespace _x_RME_bank_C_350
namespace _x_RME_bank_D_350 {
const std::string& RME_bank_D_350();
}  // namespace _x_RME_bank_D_350

namespace ResourceFiles {

// One data item: its file name in the resources folder and its accessor.
struct Item {
  const char* fileName;
  const std::string& (*accessor)();
};

// The sixteen items: the eight factory banks in the order of the factory kinds
// 0-7, then keyboard banks A-D and rack-mount banks A-D.
const Item (&items())[16];

// The bytes of factory bank kind 0-7 (the accessor of that kind), or an empty
// string for any other kind.
const std::string& factoryBank(int kind);

// The name under which the bank menus and the factory list show factory bank
// kind 0-7 ("Jubilee Edition" ... "Bank Update 3.5"); empty for any other kind.
QString factoryBankDisplayName(int kind);

// True when factory bank kind 0-7 keeps its names in a name block after the
// data strings (kinds 0-5); the others hold only data strings.
bool factoryBankHasNameBlock(int kind);

// Forgets every item read so far, so the next call of each accessor reads its
// file again. For tests only: the running editor reads each file once.
void forgetAllForTests();

}  // namespace ResourceFiles
