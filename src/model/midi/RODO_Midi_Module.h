#pragma once
// Edits sent to the instrument, and whole programs received from it.

#include <cstdint>
#include <string>

namespace RODO_Midi_Module {

// Stores value (truncated toward zero) as parameter index of the edit buffer,
// sends it on A_____A.Midi_CH (a controller pair, one switch controller or the
// whole panel as a 149-byte dump) and redraws the views whose flags are set.
// Index 128 with redrawAll sends the whole edit buffer and redraws every view.
// An index outside 0-199 throws std::out_of_range before anything is stored.
void ChangeParam(int64_t index, float value, bool redrawAll);

// Sends a stored program (149 bytes, panel or bank form) as a panel dump and
// loads it into the edit buffer. Any other length is refused: nothing happens.
void Send_Preset(const std::string& data);

// One complete incoming SysEx message. Echoes it when both SysEx thru switches
// are on, then dispatches manufacturer 04 by command: 02 panel dump, 03 bank
// program. A bank program is matched to the request it answers
// (AnswerLedger): one a receive or pick that has ended still owed, or a repeat
// of a program that came already, is dropped (and the receive or pick under
// way asks again at once when it may have been its own), a pick's is filed in
// the bank it was asked for (ReceiveRules::Pick), and one no request waits for
// is an ordinary program message. Never throws; an error drops the message.
void MidiExclRec(const std::string& msg);

// Loads a 149-byte panel dump or stored program into the edit buffer and
// redraws the open views; any other length is ignored. Sends nothing.
void Panel_Dump(const std::string& msg);

// Files a 154-byte bank program (slot 0-127) in the current bank; outside a
// bulk receive also loads it into the editor, during one drives the receive
// window. Ignored while a bank is transmitted and at any other length.
void Bank_Receive(const std::string& msg);

// Switches the Expert view's automatic panel polling.
void TurnAutoPanel(int64_t on);

// Makes bank the editor's current bank (Rodo_Banks::SetCurrentBank: a bank
// outside 0-8 leaves it) and selects it on the instrument with controller
// 0 = 0 then controller 32 = bank, on A_____A.Midi_CH.
void SelectBank(int64_t bank);

// The model's own wiring: ChangeParam into the parameter table's seam
// (ParamSink) and Send_Preset / Panel_Dump into the program record's hooks.
// Midi_Module::SetOutput calls it when an output is attached.
void InstallSeams();

}  // namespace RODO_Midi_Module
