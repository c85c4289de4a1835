/*
 * Add writes at slot Count. Remove shifts both arrays down one slot, costing Count - 1 moves.
 */
#include "model/midi/ColClass.h"

#include <algorithm>

bool ColClass::Add(int64_t a, int64_t b) {
  if (Count < 0 || Count >= kCapacity) return false;
  A[Count] = a;
  B[Count] = b;
  ++Count;
  return true;
}

void ColClass::Remove() {
  if (Count <= 0) return;
  std::copy(A.begin() + 1, A.begin() + Count, A.begin());
  std::copy(B.begin() + 1, B.begin() + Count, B.begin());
  --Count;
}
