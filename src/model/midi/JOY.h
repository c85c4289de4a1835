#pragma once
// The notes the on-screen pianos play (the V-Piano and the Expert view's
// performance strip).

#include <cstdint>

namespace JOY {

// Note on for one note on the global channel; nothing for a note above 127.
void FirePiano(int64_t note, int64_t velocity);

}  // namespace JOY
