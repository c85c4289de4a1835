#pragma once
// The bank window's program grid kept in step with the bank array: a whole
// refill from the current bank, or one row after one program changed. The grid
// is the window's; these ask it through the hooks, and do nothing without it.

#include <cstdint>
#include <memory>
#include <string>

class Rodo_Program;

namespace Rodo_Bank_Module {

// The slot 0-127 of the program last selected in the grid.
extern int64_t Cur_InBank;

// Refills the whole grid from programs 0-127 of the current bank Rodo_Banks::Cur_PBN().
void Bank_DisplayAll();
// Refreshes the name and category of the row whose key is slot; a slot no row
// holds changes nothing.
void Bank_DisplayItem(int64_t slot);

// The grid's cells for (bank, slot), as the grid shows them (the label is
// newClassModule::SlotLabel). The program's name, all of it as stored; "" without a program.
std::string RowName(int64_t bank, int64_t slot);
// The name of the category held in the program's data (never its Cat); "" without one.
std::string RowCategory(int64_t bank, int64_t slot);

// --- writing programs into the current bank (and the instrument)

// Asks "Write -name- to / 010 old / in the Duvedid Bank?" for a program bound
// for slot of the current bank: OK stores a copy there and sends it, NO only
// stores it, Cancel changes nothing. A slot below 0 or an invalid program
// does nothing.
void Bank_PasteWrite(const std::shared_ptr<Rodo_Program>& program, int64_t slot);
// Acts on the answer already in A_____A.OKselect (1 store and send, 2 store):
// a copy carrying the program's Cat in its data goes into slot of the current
// bank. A slot outside 0-127 or an invalid program does nothing.
void Bank_PasteWriteMulti(const std::shared_ptr<Rodo_Program>& program, int64_t slot);
// Stores a copy of the program (data, Name, Cat) at (bank, slot) and writes it
// into that slot of the instrument's current bank. A program that is not a
// whole 149-byte record is neither stored nor sent; false then.
bool Send_Write_Program(const std::shared_ptr<Rodo_Program>& program, int64_t bank, int64_t slot);

// True once a bank select has gone to the instrument or come from it this run.
extern bool BankSelectKnown;
// Sends the bank select (controllers 0 and 32) for bank on the MIDI channel
// and remembers that the instrument's bank is known.
void SendBankSelect(int64_t bank);
// Before the first program write of a run: selects the bank shown on the
// instrument when no bank select has been sent or received yet, so that the
// write lands in the bank the user sees.
void EnsureBankSelected();

void reset();

}  // namespace Rodo_Bank_Module
