// Breaks it: a relative include up into program.
#include "../program/Record.h"
