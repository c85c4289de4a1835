// Keeps the order: a relative include down into core.
#include "../core/Floor.h"
