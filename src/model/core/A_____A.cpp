#include "model/core/A_____A.h"

#include "model/core/ZZZZA.h"

#include <memory>

A_____A_Globals A_____A;
ZZZZA_Globals ZZZZA;

// The struct is large (the program stores hold 40,000 references), so the
// fresh copy is built on the heap.
void A_____A_Globals::reset() { *this = std::move(*std::make_unique<A_____A_Globals>()); }

void ZZZZA_Globals::reset() { *this = ZZZZA_Globals{}; }
