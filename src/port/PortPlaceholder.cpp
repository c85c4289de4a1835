// The MIDI port layer lives in this folder.
