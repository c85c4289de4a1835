/*
 * Defines the one shared hook set that the MIDI layer calls.
 */
#include "model/midi/Midi_Hooks.h"

// Every std::function member starts empty until the UI or tests assign it.
Midi_Hooks_Set MidiHooks;
