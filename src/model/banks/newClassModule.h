#pragma once
// The small shared operations that name banks and programs on screen. Every
// window that shows a program number or a "A-001" label takes it from here.
// The current bank is changed by the banks' owner, Rodo_Banks.

#include <cstdint>
#include <string>

namespace newClassModule {

// The category whose name the bank window's rename field edits (0 at start).
extern int64_t RenTxTNo;

// n written with at least three digits, zero-padded: 1 "001", 128 "128", 1000 "1000".
std::string ThreeDigits(int64_t n);
// The label of program slot 0-127 of a bank: the bank letter, "-" and slot + 1
// in three digits ("A-001", "G-128").
std::string SlotLabel(int64_t bank, int64_t slot);

// The bank's letter: "A" to "J" for banks 0-9, "" for any other.
std::string Get_Bank_Name_sp(int64_t bank);
// "Bank A" to "Bank H" for banks 0-7, "" for any other.
std::string FormatBank(int64_t bank);
// The program label: for banks 0-7 the letter, ": " and program + 1 in three
// digits ("A: 001", "H: 128"); for any other bank the number alone ("005").
std::string FormatPrg(int64_t bank, int64_t program);

void reset();

}  // namespace newClassModule
