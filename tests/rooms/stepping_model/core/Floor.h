// Keeps the order: a file of its own room, written from its own folder.
#include "Shared.h"
