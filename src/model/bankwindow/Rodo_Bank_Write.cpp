// Programs written into the current bank of the editor and of the instrument:
// the single write with its question, the write of several after one
// question, the silent write, and the bank select that precedes the first
// write of a run.

#include "model/bankwindow/Rodo_Bank_Module.h"
#include "model/banks/Rodo_Banks.h"
#include "model/banks/newClassModule.h"
#include "model/core/A_____A.h"
#include "model/core/ZZZZA.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/program/Rodo_UnPack_Module.h"

namespace Rodo_Bank_Module {

void SendBankSelect(int64_t bank) {
  const int64_t status = 0xB0 + A_____A.Midi_CH;
  Midi_Module::Send_CC(true, status, 0, 0);
  Midi_Module::Send_CC(true, status, 32, bank);
  BankSelectKnown = true;
}

void EnsureBankSelected() {
  if (!BankSelectKnown) SendBankSelect(Rodo_Banks::Cur_PBN());
}

// Puts stored into the current bank's slot, shows it and, with send, writes it
// into the instrument too.
static void StoreInSlot(const std::shared_ptr<Rodo_Program>& stored, int64_t bank, int64_t slot, bool send) {
  Rodo_Banks::Put(bank, slot, stored);
  Bank_DisplayItem(slot);
  if (send) {
    EnsureBankSelected();
    ZZZZA.Transmit_Preset(stored, slot);
  }
}

void Bank_PasteWrite(const std::shared_ptr<Rodo_Program>& program, int64_t slot) {
  const int64_t bank = Rodo_Banks::Cur_PBN();
  if (!program || !program->OK() || !Rodo_Banks::Holds(bank, slot)) return;
  const auto& at = Rodo_Banks::Slot(bank, slot);
  const std::string old = at ? at->Name : std::string();
  Plv_Initial_Module::MqBOX("Write -" + program->Name + "- to" + A_____A.NL + newClassModule::ThreeDigits(slot + 1) + " " + old +
                            A_____A.NL + " in the Duvedid Bank?");
  const int64_t answer = A_____A.OKselect;
  if (answer != 1 && answer != 2) return;
  auto stored = std::make_shared<Rodo_Program>();
  stored->setDataStr(program->getDataStr());
  stored->Name = program->Name;
  StoreInSlot(stored, bank, slot, answer == 1);
}

void Bank_PasteWriteMulti(const std::shared_ptr<Rodo_Program>& program, int64_t slot) {
  const int64_t bank = Rodo_Banks::Cur_PBN();
  const int64_t answer = A_____A.OKselect;
  if (!program || !program->OK() || !Rodo_Banks::Holds(bank, slot) || (answer != 1 && answer != 2)) return;
  auto stored = std::make_shared<Rodo_Program>();
  stored->Cat = program->Cat;
  stored->setDataStr(Rodo_UnPack_Module::SetCategory(program->getDataStr(), program->Cat));
  stored->Name = program->Name;
  StoreInSlot(stored, bank, slot, answer == 1);
}

bool Send_Write_Program(const std::shared_ptr<Rodo_Program>& program, int64_t bank, int64_t slot) {
  if (!program || !program->OK() || !Rodo_Banks::Holds(bank, slot)) return false;
  auto stored = std::make_shared<Rodo_Program>();
  stored->setDataStr(program->getDataStr());
  stored->Name = program->Name;
  stored->Cat = program->Cat;
  Rodo_Banks::Put(bank, slot, stored);
  EnsureBankSelected();
  ZZZZA.Transmit_Preset(stored, slot);
  return true;
}

}  // namespace Rodo_Bank_Module
