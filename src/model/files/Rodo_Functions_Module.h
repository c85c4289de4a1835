#pragma once
// The editing views' Copy, Paste and Initialize commands on the edit buffer.

namespace Rodo_Functions_Module {

// Replaces the clipboard by the edit buffer as one panel program (Cat 0, the
// name of A_____A.MV_Name) and enables the bank window's Paste items.
void COPYPANELFUN();
// Sends clipboard entry 0 to the instrument's edit buffer when it is a valid program.
void PASTEPANELFUN();
// Sends the built-in default program to the instrument's edit buffer.
void INITIALPANELFUN();

}  // namespace Rodo_Functions_Module
