// The bank window's picking and auditioning, the spooling of incoming values,
// the bank buttons' and the bank menu's operations, and the texts that name
// the current bank. The library's moves, drops and renaming are in
// BankWindowModel_Library.cpp.

#include "model/bankwindow/BankWindowModel.h"

#include <algorithm>

#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/GonotGuard.h"
#include "model/core/ModelClock.h"
#include "model/core/Speech_Module.h"
#include "model/core/ZZZZA.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Module_Copy.h"
#include "model/files/Plv_FileM_Module.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/files/Rodo_Lib_Module.h"
#include "model/midi/ColClass.h"
#include "model/midi/Midi_Duvedid_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/Rodo_Edit_Module.h"
#include "model/midi/ViewRefresh.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"
#include "model/transfer/Transfer_Rules.h"

namespace {

using Prog = BankWindowModel::Prog;

// A record counts only when it exists and passes its own OK check; every audition, paste and
// filing below skips any other.
bool Valid(const Prog& p) { return p && p->OK(); }

// Every category is measured against the length of library row 0; callers must pass 0-31, as
// mnuLFUB checks before calling.
bool CategoryFull(int64_t cat) {
  return Rodo_Lib_Module::LIB_SIZE[static_cast<size_t>(cat)] >=
         static_cast<int64_t>(Rodo_Lib_Module::LIB_RODO[0].size());
}

}  // namespace

// --- selection and audition

namespace {

// Sends what the pick said.
void perform(const ProgramPick::Action& a) {
  using Kind = ProgramPick::Action::Kind;
  // Select sends the bank select, then a program change with status 0xC0 plus the MIDI channel and
  // slot as both data bytes; Request asks the instrument for slot; GiveUp only sets the status
  // line.
  switch (a.kind) {
    case Kind::Nothing:
      break;
    case Kind::Select:
      Rodo_Bank_Module::SendBankSelect(a.bank);
      Midi_Module::Send_CC(true, 0xC0 + A_____A.Midi_CH, a.slot, a.slot);
      break;
    case Kind::Request:
      Midi_Duvedid_Module::Dump_Reqest(6, a.slot);
      break;
    case Kind::GiveUp:
      Files_Hooks::SetStatus(Transfer_Rules::PickStoppedStatus(a.cause, a.bank, a.slot));
      break;
  }
}

}  // namespace

bool BankWindowModel::Change_BankSelection(int64_t shownBank, int64_t slot, bool useLoadedData,
                                           const TransferPort& port) {
  // A slot outside 0-127 is refused before anything is spoken or remembered.
  if (slot < 0 || slot > 127) return false;
  Speech_Module::Talk(SpokenRow(shownBank, slot));
  Rodo_Bank_Module::Cur_InBank = slot;
  ProgramPick& pick = ProgramPick::Instance();
  // The pick runs from the current bank, not from shownBank.
  if (!useLoadedData) {
    Rodo_Banks::SetCurrentProgram(slot);
    perform(pick.Picked(Rodo_Banks::Cur_PBN(), slot, ModelClock::NowMs(), port));
    return true;
  }
  // The false answer means no pick was started, so there is nothing to tick.
  Rodo_Bank_Module::SendBankSelect(Rodo_Banks::Cur_PBN());
  // The stored copy is what the instrument plays now: an earlier pick's answer is not loaded over it.
  pick.Stop(ModelClock::NowMs());
  // An empty or invalid slot sends nothing beyond the bank select.
  const Prog& p = Rodo_Banks::CurrentBankSlot(slot);
  if (Valid(p)) p->SendEdit();
  return false;
}

ProgramPick::Phase BankWindowModel::PickTick(const TransferPort& port) {
  ProgramPick& pick = ProgramPick::Instance();
  // A bank transfer started meanwhile: its messages are not to be mixed with
  // a pick's, and its receiver does not hand the answer on.
  if (A_____A.Receive_ON || A_____A.Transmit_ON) {
    pick.Stop(ModelClock::NowMs());
    return pick.phase();
  }
  perform(pick.Tick(ModelClock::NowMs(), port));
  return pick.phase();
}

void BankWindowModel::Change_LibSelection(int64_t item, bool autoAudition) {
  Rodo_Lib_Module::Cur_InLib = item;
  if (!autoAudition) return;
  // LibraryRecord gives null past the category's end, which Valid turns into no audition.
  const Prog p = LibraryRecord(item);
  if (Valid(p)) p->SendEdit();
}

// Bank 0, slot 7 speaks "A-008", two blanks, the stored name, 23 blanks, "  Category " and the
// category's name.
std::string BankWindowModel::SpokenRow(int64_t bank, int64_t slot) {
  return newClassModule::SlotLabel(bank, slot) + "  " + Rodo_Bank_Module::RowName(bank, slot) + std::string(23, ' ') +
         "  Category " + Rodo_Bank_Module::RowCategory(bank, slot);
}

// --- incoming values

void BankWindowModel::Spool(ColClass& queue) {
  GonotGuard quiet;
  while (queue.Count > 0) {
    // Only keys are compared: queued pairs (5,1), (5,2), (5,3) drop the first two and apply only
    // (5,3).
    if (queue.Count > 1 && queue.A[0] == queue.A[1]) {
      queue.Remove();
      continue;
    }
    const int64_t key = queue.A[0], value = queue.B[0];
    queue.Remove();
    FirePar(key, value);
  }
}

void BankWindowModel::FirePar(int64_t key, int64_t value) {
  auto show = [] {
    const Prog& p = Rodo_Banks::CurrentBankSlot(Rodo_Banks::Cur_PRG());
    if (Valid(p)) p->Display();
  };
  if (key == Rodo_Edit_Module::kProgramChangeKey) {
    // A repeat of the current program, or one SetCurrentProgram refuses as outside 0-127, leaves
    // the display as it is.
    if (value == Rodo_Banks::Cur_PRG() || !Rodo_Banks::SetCurrentProgram(value)) return;
    show();
    return;
  }
  if (key == Rodo_Edit_Module::kBankChangeKey) {
    // Banks outside the instrument's user banks are not the editor's to show.
    if (value < 0 || value > 6) return;
    // The flag is set even when the bank is already current, before that early return.
    Rodo_Bank_Module::BankSelectKnown = true;
    if (value == Rodo_Banks::Cur_PBN()) return;
    // Shown as a bank button shows it, so that what the user picks, renames
    // and writes next is in the bank the instrument now plays.
    SelectBank(value);
    show();
    return;
  }
  if (key < 0) return;
  ViewRefresh::Redraw(ViewRefresh::Cause::SpooledKnob, key);
}

// --- banks

void BankWindowModel::SelectBank(int64_t bank) {
  // The grid is refilled even when Change_Current_Bank refuses the bank.
  Rodo_Banks::Change_Current_Bank(bank);
  Rodo_Bank_Module::Bank_DisplayAll();
}

BankWindowModel::Captions BankWindowModel::BankCaptions(int64_t bank) {
  const std::string x = newClassModule::FormatBank(bank);
  // Bank 2 gives "Receive Bank C from Duvedid"; outside 0-7 FormatBank is empty, leaving two
  // blanks together in each text.
  return Captions{"Receive " + x + " from Duvedid", "Transmit " + x + " to Duvedid", "Load Bank Data to " + x,
                  "Save " + x + " Data As...",       "Load From " + x + " Data",      "Receive User " + x,
                  "Transmit User " + x + " to Duvedid"};
}

int64_t BankWindowModel::BankOfLabel(const std::string& label) {
  // Both cases map: "c-017" gives 2, while "H-001" gives 0 like any letter past g.
  if (label.empty()) return 0;
  const char c = label[0];
  if (c >= 'a' && c <= 'g') return c - 'a';
  if (c >= 'A' && c <= 'G') return c - 'A';
  return 0;
}

BankWindowModel::Prog BankWindowModel::BankRecord(int64_t slot) { return Rodo_Banks::CurrentBankSlot(slot); }

// --- the bank menu

void BankWindowModel::mnuCopy(const std::vector<int64_t>& slots) {
  // The count starts at zero, so this copy replaces the clipboard instead of adding to it.
  A_____A.COPY_RODO_COUNT = 0;
  for (int64_t slot : slots) {
    if (!Module_Copy::Copy_Program(Rodo_Banks::CurrentBankSlot(slot))) continue;
    // The copy carries the category its data holds, so a paste keeps it.
    const Prog& c = A_____A.COPY_RODO[static_cast<size_t>(A_____A.COPY_RODO_COUNT - 1)];
    // Only a record passing OK has its Cat refreshed from the category stored in its data.
    if (c->OK()) c->Cat = Rodo_UnPack_Module::GetCategery(c->getDataStr());
  }
  Files_Hooks::EnablePaste();
}

bool BankWindowModel::mnuPaste(int64_t bank, const std::vector<int64_t>& targets) {
  // Nothing is pasted when the first clipboard record is invalid or no target is given.
  if (!Valid(A_____A.COPY_RODO[0]) || targets.empty()) return false;
  const int64_t n = A_____A.COPY_RODO_COUNT;
  if (n <= 0) return false;
  const std::string first = newClassModule::SlotLabel(bank, targets.front());
  if (n == 1) {
    ZZZZA.MOK_Box("Send selected program to Duvedid and replace " + first + " ?");
  } else {
    // The question names the last slot that can be reached: 5 copies onto 3 targets name
    // targets[2], and 2 copies onto 4 name targets[1].
    const size_t last = static_cast<size_t>(std::min<int64_t>(n - 1, static_cast<int64_t>(targets.size()) - 1));
    ZZZZA.MOK_Box("Send selected programs to Duvedid and replace " + first + "..." +
                  newClassModule::SlotLabel(bank, targets[last]) + " ?");
  }
  const int64_t answer = A_____A.OKselect;
  // A cancel still answers true, since there was something to paste.
  if (answer == 0) return true;
  size_t r = 0;
  // k walks the clipboard and r the targets; r moves only for valid sources, so with copy 1
  // invalid, copies 0 and 2 go to targets[0] and targets[1].
  for (int64_t k = 0; k < n && r < targets.size(); ++k) {
    const Prog& src = A_____A.COPY_RODO[static_cast<size_t>(k)];
    if (!Valid(src)) continue;  // a short record is neither filed nor sent, and takes no row
    const int64_t slot = targets[r++];
    // A target outside the bank is used up without a write.
    if (!Rodo_Banks::Holds(bank, slot)) continue;
    auto rec = std::make_shared<Rodo_Program>();
    // A new record is built for each target, its data rewritten to hold the copy's Cat.
    rec->setDataStr(Rodo_UnPack_Module::SetCategory(src->getDataStr(), src->Cat));
    rec->Name = src->Name;
    rec->Cat = src->Cat;
    // Answer 1 (OK) writes to the instrument; any other non-cancel answer only stores the record
    // in the bank.
    if (answer == 1) {
      Rodo_Bank_Module::Send_Write_Program(rec, bank, slot);
    } else {
      Rodo_Banks::Put(bank, slot, rec);
    }
    Rodo_Bank_Module::Bank_DisplayItem(slot);
  }
  return true;
}

void BankWindowModel::mnuIni() {
  const int64_t s = Rodo_Bank_Module::Cur_InBank;
  auto p = std::make_shared<Rodo_Program>();
  p->Initialize();
  // A Cur_InBank outside 0-127 makes Put fail, and then nothing is selected or sent.
  if (!Rodo_Banks::Put(Rodo_Banks::Cur_PBN(), s, p)) return;
  Rodo_Bank_Module::EnsureBankSelected();
  ZZZZA.Transmit_Preset(p, s);
  Rodo_Bank_Module::Bank_DisplayItem(s);
}

void BankWindowModel::BankNewBank() {
  Plv_Initial_Module::MqBOX("Would you like to save changes to the Duvedid Bank?");
  const int64_t answer = A_____A.OKselect;
  if (answer == 0) return;
  // The bank is reset only once its programs are safe: declined, or saved.
  if (answer == 1 && !Plv_FileM_Module::Save_File_As(14, "")) return;
  const int64_t b = Rodo_Banks::Cur_PBN();
  auto first = std::make_shared<Rodo_Program>();
  first->Initialize();
  Rodo_Banks::Put(b, 0, first);
  // Slots 1-127 each get a record of their own with the first one's name and data, so no record is
  // shared between slots.
  for (int64_t p = 1; p < Rodo_Banks::kPrograms; ++p) {
    auto r = std::make_shared<Rodo_Program>();
    r->Name = first->Name;
    r->setDataStr(first->getDataStr());
    Rodo_Banks::Put(b, p, r);
  }
  Rodo_Bank_Module::Bank_DisplayAll();
}

bool BankWindowModel::mnuLFUB() {
  ZZZZA.MOK_Box("Sort bank presets into corresponding library categories?");
  const int64_t answer = A_____A.OKselect;
  if (answer == 0) return false;
  // Answers other than OK and NO end here with nothing filed.
  if (answer != 1 && answer != 2) return true;
  const int64_t bank = Rodo_Banks::Cur_PBN();
  int64_t left = 0;
  for (int64_t slot = 0; slot < 128; ++slot) {
    const Prog& p = Rodo_Banks::Slot(bank, slot);
    if (!Valid(p)) continue;  // a short record is not filed
    const int64_t c = answer == 1 ? Rodo_UnPack_Module::GetCategery(p->getDataStr()) : A_____A.Cur_Cat;
    // The range test comes first, so CategoryFull never indexes outside 0-31; a full or invalid
    // category adds to the count that did not fit.
    if (c < 0 || c > 31 || CategoryFull(c)) {
      ++left;
      continue;
    }
    auto copy = std::make_shared<Rodo_Program>();
    copy->setDataStr(p->getDataStr());
    copy->Name = p->Name;
    copy->Cat = c;
    // The post-increment stores at the old count and then grows it: a category holding 4 gets the
    // copy at index 4, and its count becomes 5.
    const size_t at = static_cast<size_t>(Rodo_Lib_Module::LIB_SIZE[static_cast<size_t>(c)]++);
    Rodo_Lib_Module::LIB_RODO[static_cast<size_t>(c)][at] = copy;
  }
  // Counts per category are redrawn only for OK, the one answer that can spread copies across
  // several categories.
  if (answer == 1) Rodo_Lib_Module::Libra_DispNumsInCat();
  Rodo_Lib_Module::Libra_DisplayCat(A_____A.Cur_Cat);
  TellNotFitted(left);
  return true;
}

// --- the editing view

bool BankWindowModel::ChooseEditingView(bool classic) {
  if (A_____A.Edit_Clasic == classic) return false;
  A_____A.Edit_Clasic = classic;
  return true;
}
