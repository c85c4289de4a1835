// Breaks it: an include up into banks, written from the source root.
#include "model/banks/Owner.h"
