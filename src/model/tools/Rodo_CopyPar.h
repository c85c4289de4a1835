#pragma once
// The section tools of the edit buffer: the section clipboard (copy and paste of
// one front-panel section), the section randomiser and the preset morph.

#include <cstdint>
#include <string>
#include <vector>

namespace Rodo_CopyPar {

// The parameter indices of clipboard section 0-7, in slot order (empty outside).
const std::vector<int64_t>& CopySection(int64_t section);
// The parameter indices the randomiser rolls for section 0-5, in order (empty outside).
const std::vector<int64_t>& RandomSection(int64_t section);

// Stores the current values of section 0-7 in its clipboard row
// (A_____A.COPYPAR). Sends nothing. Any other section does nothing.
void CopyPar_FUN(int64_t section);
// Writes the section's snapshot back into the edit buffer and sends the whole
// panel as one dump (redrawing every view). Nothing at all when the section
// holds no snapshot or lies outside 0-7.
void PastePar_FUN(int64_t section);

// Rolls every parameter of randomiser section 0-5; any other section does
// nothing. Only the parameter table changes: nothing is sent or redrawn.
void RandomPar_FUN(int64_t section);
// Rolls one parameter: with an even chance it keeps its value, else it takes a
// uniform value of its whole range (A_____A.SlidMin..SlidMax).
void RandomPar(int64_t index);

// Blends the edit buffer (A) towards program `row` of bank `bank` (B) by p
// percent, keeps the blend as a 149-byte panel dump in A_____A.nanoMstr, sends
// it with RODO_Midi_Module::Send_Preset and returns it. The blend carries B's
// category. The edit buffer's parameters 0-110 and its name are put back to A
// afterwards. A B outside the banks or without 149 bytes of data: nothing
// happens and the result is empty.
std::string MorthPar(int64_t p, int64_t bank, int64_t row);
// As MorthPar for the controller parameters only (17-35, 37-68); the blend goes
// out as control changes (SendAllCCPar), the category is left as it was.
std::string MorthCC(int64_t p, int64_t bank, int64_t row);

// The value one morph step gives between a and b at p percent, before clamping.
int64_t MorphValue(int64_t a, int64_t b, int64_t p);

// Sends the controller parameters of the edit buffer (0-100 that have a
// controller) as control changes on A_____A.Midi_CH, in index order.
void SendAllCCPar();

}  // namespace Rodo_CopyPar
