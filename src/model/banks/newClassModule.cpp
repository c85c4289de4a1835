/*
 * Formats bank letters, slot labels and zero-padded program numbers through snprintf into fixed
 * buffers, and holds the rename field's category.
 */
#include "model/banks/newClassModule.h"

#include <cstdio>

namespace newClassModule {

int64_t RenTxTNo = 0;

std::string ThreeDigits(int64_t n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%03lld", static_cast<long long>(n));
  return buf;
}

std::string SlotLabel(int64_t bank, int64_t slot) {
  char buf[32];
  // SlotLabel does not bound bank: bank 2, slot 7 gives "C-008".
  std::snprintf(buf, sizeof buf, "%c-%03lld", static_cast<char>('A' + bank), static_cast<long long>(slot + 1));
  return buf;
}

std::string Get_Bank_Name_sp(int64_t bank) {
  if (bank < 0 || bank > 9) return {};
  return std::string(1, static_cast<char>('A' + bank));
}

std::string FormatBank(int64_t bank) {
  if (bank < 0 || bank > 7) return {};
  return "Bank " + Get_Bank_Name_sp(bank);
}

std::string FormatPrg(int64_t bank, int64_t program) {
  // Outside 0-7 the letter is dropped: bank 8, program 4 gives "005".
  if (bank < 0 || bank > 7) return ThreeDigits(program + 1);
  return Get_Bank_Name_sp(bank) + ": " + ThreeDigits(program + 1);
}

void reset() {
  RenTxTNo = 0;
}

}  // namespace newClassModule
