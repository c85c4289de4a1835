#pragma once
// The generators' shared record and small value routines.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Rodo_Program;

namespace New_Generat_Module {

// The generators' and the morpher's audition record: the chosen child or
// morph step is copied into it. Start-up stores a new, empty record here.
extern std::shared_ptr<Rodo_Program> EVL_EDIT;

// minimum when value is below minimum, otherwise the smaller of value and
// maximum (so when minimum > maximum, a value of at least minimum gives maximum).
int64_t AssertSize(int64_t value, int64_t minimum, int64_t maximum);

// The morph steps: entry j (0-100) is the program j % of the way from A to B;
// 101-127 are not used by the morph.
extern std::array<std::shared_ptr<Rodo_Program>, 128> Morphers;

// text cut to its first n bytes, or blank-padded to exactly n bytes.
std::string AssertString(const std::string& text, size_t n);

}  // namespace New_Generat_Module
