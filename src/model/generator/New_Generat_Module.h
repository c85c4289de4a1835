#pragma once
// The generators' shared record and small value routines.

#include <cstdint>
#include <memory>

class Rodo_Program;

namespace New_Generat_Module {

// The generators' and the morpher's audition record: the chosen child or
// morph step is copied into it. Start-up stores a new, empty record here.
extern std::shared_ptr<Rodo_Program> EVL_EDIT;

// minimum when value is below minimum, otherwise the smaller of value and
// maximum (so when minimum > maximum, a value of at least minimum gives maximum).
int64_t AssertSize(int64_t value, int64_t minimum, int64_t maximum);

}  // namespace New_Generat_Module
