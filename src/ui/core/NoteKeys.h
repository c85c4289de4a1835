#pragma once
// The computer keyboard as a note player, shared by every window that plays
// notes from the keys: the set of keys held down (by macOS virtual key codes of
// the US layout, which the note player keys its state by), one application-wide
// watch on key releases and on the editor losing the focus, and the call each
// window's keyPressEvent makes. The letter typed decides the key code, so other
// keyboard layouts play their letters.

#include <cstdint>

class QKeyEvent;

namespace NoteKeys {

// The US-layout virtual key code of the key that typed this event (by its Qt
// key), or -1 for a key outside codes 0-50.
int64_t keyCode(const QKeyEvent* event);

// Installs the release watch on the application (the start-up's installer
// does, with the note player's key-state hook). Idempotent.
void install();

// The call every playing window makes from keyPressEvent: records the key as
// held (auto-repeats do not add again) and hands the typed text to the note
// player. Returns true when the key is one of the player's (accepted).
bool keyPress(QKeyEvent* event);

// True while the key with this code is held.
bool isKeyDown(int64_t code);
// Forgets every held key (the editor lost the focus; tests).
void clear();

}  // namespace NoteKeys
