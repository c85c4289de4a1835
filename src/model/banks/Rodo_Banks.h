#pragma once
// The owner of the program banks. The banks (RODO_PRG: banks 0-8 of 128
// programs, the user banks A-G at 0-6 and the generator's children at 8), the
// current bank (Cur_PBN) and the current program (Cur_PRG) are private to
// A_____A, and this class is the only code that reaches them: every read of a
// slot, every write of one and every change of the current bank or program
// goes through here, and every index is bounded here, once. A lookup outside
// the banks gives no program (or an empty bank); a write or a selection
// outside them is skipped and answers false.
//
// A slot holds a shared reference to a record, as every store does; a writer
// puts a record of its own (records are never shared between stores).

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "model/core/A_____A.h"

class Rodo_Program;

class Rodo_Banks {
 public:
  using Prog = std::shared_ptr<Rodo_Program>;
  using Bank = std::array<Prog, 128>;
  using Banks = std::array<Bank, 9>;

  static constexpr int64_t kBanks = 9;         // 0-8
  static constexpr int64_t kPrograms = 128;    // 0-127 in each bank
  static constexpr int64_t kUserBanks = 7;     // A-G at 0-6, the instrument's own
  static constexpr int64_t kChildrenBank = 8;  // the generator's children

  // --- bounds

  static constexpr bool HoldsBank(int64_t bank) { return bank >= 0 && bank < kBanks; }
  static constexpr bool Holds(int64_t bank, int64_t program) {
    return HoldsBank(bank) && program >= 0 && program < kPrograms;
  }

  // --- reading

  // The record at (bank, program); none outside the banks.
  static const Prog& Slot(int64_t bank, int64_t program) {
    static const Prog kNone;
    if (!Holds(bank, program)) return kNone;
    return A_____A.RODO_PRG[static_cast<size_t>(bank)][static_cast<size_t>(program)];
  }
  // The record at program of the current bank; none outside it.
  static const Prog& CurrentBankSlot(int64_t program) { return Slot(Cur_PBN(), program); }
  // The 128 records of bank; an empty bank outside the banks.
  static const Bank& RODO_PRG(int64_t bank) {
    static const Bank kEmpty{};
    if (!HoldsBank(bank)) return kEmpty;
    return A_____A.RODO_PRG[static_cast<size_t>(bank)];
  }
  // Every bank, for a reader that walks them all.
  static const Banks& RODO_PRG() { return A_____A.RODO_PRG; }
  // The current bank (0-8; a user bank 0-6 whenever the editor chose it) and
  // the current program (0-127).
  static int64_t Cur_PBN() { return A_____A.Cur_PBN; }
  static int64_t Cur_PRG() { return A_____A.Cur_PRG; }

  // --- writing: nothing else writes a slot, the current bank or program

  // record (none empties the slot) into (bank, program).
  static bool Put(int64_t bank, int64_t program, Prog record) {
    if (!Holds(bank, program)) return false;
    A_____A.RODO_PRG[static_cast<size_t>(bank)][static_cast<size_t>(program)] = std::move(record);
    return true;
  }
  // records into the 128 slots of bank.
  static bool PutBank(int64_t bank, const Bank& records) {
    if (!HoldsBank(bank)) return false;
    A_____A.RODO_PRG[static_cast<size_t>(bank)] = records;
    return true;
  }
  // Every slot of every bank emptied.
  static void Clear() {
    for (Bank& b : A_____A.RODO_PRG) b.fill(nullptr);
  }
  // Every slot of the user banks A-G given a new record without data, as
  // the start-up does before the editor data file is read.
  static void CreateUserRecords();

  // The current bank or program changed, telling no one: the transfers step
  // through the banks with it.
  static bool SetCurrentBank(int64_t bank) {
    if (!HoldsBank(bank)) return false;
    A_____A.Cur_PBN = bank;
    return true;
  }
  static bool SetCurrentProgram(int64_t program) {
    if (program < 0 || program >= kPrograms) return false;
    A_____A.Cur_PRG = program;
    return true;
  }
  // A user bank (0-6) chosen as the current bank: the bank window rewrites the
  // texts that name it (BanksHooks.UpdateCaptions). The current bank, or a
  // bank outside 0-6, changes nothing and tells no one; false then.
  static bool Change_Current_Bank(int64_t bank);
};
