// Keeps the order: down into program, written from the source root.
#include "model/program/Record.h"
// Breaks it: out of the model.
#include "../../ui/Window.h"
