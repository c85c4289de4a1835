#pragma once
// Everything that arrives from the instrument's input enters through
// SysexFilter; requests for dumps leave through Dump_Reqest; and the computer
// keyboard plays notes through PlayNoteON.

#include <array>
#include <cstdint>
#include <string>

namespace Midi_Duvedid_Module {

// Controller number of the last control change received (99 at start).
extern int64_t PreCnt;

// One block of incoming bytes, as the port delivered it: passes notes and
// controllers thru when the switches say so, queues bank selects and program
// changes, hands panel controllers on, and assembles SysEx until F7.
void SysexFilter(const std::string& block);

// The longest SysEx message collected before it is given up.
constexpr size_t kMaxSysex = 65536;

// Type 5: the panel request; type 6: program n of the instrument's current
// bank, entered in the ledger of requests in flight (AnswerLedger) for the
// bank the instrument will answer from (Midi_Module::InstrumentBank: the last
// bank select sent), as the bank receive's while A_____A.Receive_ON and as a
// pick's otherwise; any other type sends nothing.
void Dump_Reqest(int64_t type, int64_t n);

// --- the computer-keyboard note player
// True while the key (a macOS virtual key code, 0-256) holds a note.
extern std::array<bool, 257> notes_key;
// The note each held key sent, -1 when it sent none.
extern std::array<int64_t, 257> notes_sent;

void PlayNoteON(const std::string& key);
void Trigger_Note_ON(int64_t semitone);
void Trigger_Note_OFF(int64_t keyCode);
int64_t getKeyCode(int64_t semitone);  // 100 for no key
int64_t getKeyNumb(int64_t keyCode);   // 100 for no semitone
// One tick of the release polling: sends the note-offs of released keys and
// answers whether any key from 0 to 50 is still down (the timer stops when not).
bool TimerNote_Action();

void reset();

}  // namespace Midi_Duvedid_Module
