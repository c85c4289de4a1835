/*
 * Holds the generator's shared group names and the X-Y pad flag; reset returns them to empty and
 * false.
 */
#include "model/generator/GenConstModule.h"

namespace GenConstModule {

std::array<std::string, 100> GrpName{};
std::array<std::string, 100> GrpNameS{};
bool MousePad_ON = false;

std::string INI_File_Name() { return "rodozv.ini"; }

void reset() {
  GrpName.fill({});
  GrpNameS.fill({});
  MousePad_ON = false;
}

}  // namespace GenConstModule
