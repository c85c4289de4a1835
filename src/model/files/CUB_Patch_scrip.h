#pragma once
// The sequencer exports of the current bank's program names: a Cubase
// patch-name script (146 lines) and a Cakewalk instrument definition file (145
// lines). Every line ends with CR alone.

#include <string>

namespace CUB_Patch_scrip {

// The builders: each returns its text and touches nothing.
std::string CreateCubScr();   // the whole Cubase script
std::string CubPSHead();      // its lines 1-12
std::string DuvedidBnk1();    // its lines 13-145
std::string CreateCakeScr();  // the whole Cakewalk file
std::string CakePresetBn();   // its lines 5-136
std::string CAKEBRAKE();      // the separator line with its CR
std::string CakeInsDefBnk();  // its lines 140-144

// Builds the Cubase script of bank Rodo_Banks::Cur_PBN() into text and writes it to
// A_____A.CubasePatchFileName; a path shorter than 10 bytes is refused with a
// message. False when nothing was written (a failed write is told with its reason).
bool CreateCubFile(std::string& text, bool flag);
// The same for the Cakewalk file and A_____A.CakePatchFileName; a written file is confirmed.
bool CreateCakeFile(std::string& text);

}  // namespace CUB_Patch_scrip
