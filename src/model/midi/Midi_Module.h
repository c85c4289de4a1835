#pragma once
// The door through which every MIDI message leaves for the instrument, and the
// MIDI state shared by the transport: chosen ports, port lists, thru switches,
// and the buffer in which incoming SysEx is assembled. Saved in "quenmid.ini".

#include <array>
#include <cstdint>
#include <string>

class MidiOut;

namespace Midi_Module {

// --- ports: numbers are indices into the port lists (0-based), -1 for none
extern int64_t MIDI_IN_NUMBER, MIDI_OUT_NUMBER, MIDI_KBD_NUMBER;
extern std::string MIDI_IN_STRING, MIDI_KBD_STRING, MIDI_OUT_STRING;
extern int64_t MIDIPORT_IN_COUNT, MIDIPORT_OUT_COUNT;
// Entry i + 1 holds the display name of port i (at most 64 ports named).
extern std::array<std::string, 65> MIDIPORT_IN_NAME, MIDIPORT_OUT_NAME;

// --- switches
extern bool VFO_MidiINOn, VFO_NoteOn, VFO_CCOn, VFO_SysexOn, MI_ClockOn, VFO_ClockOn;
extern bool VF_CCOn, VF_ClockOn, VF_NoteOn, VF_PRGOn;
extern bool MC_CCOn, MC_PrgOn, MC_ClockOn, MC_NoteOn, MC_SysexOn, VF_Update;
extern bool MC_Enabled;      // not saved
extern int64_t Win_MIDI_IO;  // 1 while the MIDI set-up window is open; not saved
// True while the port layer waits for the MIDI system's server: it has gone
// (it stopped or crashed), or it ran at the start but did not take the
// editor's client (a busy server); not saved.
extern bool ServerGone;

// --- SysEx assembly: the message being collected and whether one is open
extern std::string MidiMes;
extern bool MidiMesOpen;

// The output the door writes to; nullptr (the default) drops every message.
// Attaching an output also wires the model's own doors to it
// (RODO_Midi_Module::InstallSeams).
void SetOutput(MidiOut* out);
MidiOut* Output();

// One complete SysEx message, sent as one unit: the first byte (F0) and the last
// (F7) stay, every byte between them is masked to 7 bits, F0 and F7 included,
// so that data never ends the message early. Bytes that do not begin with F0
// and end with F7 are sent as a slice (Send_slice). An empty message is not
// sent. The flag is not used. True when the message was handed to an output
// that has not failed (see SendFailed).
bool Send_sysex(bool flag, const std::string& msg);

// A slice of an update file (raw SysEx data cut at fixed offsets, so it may
// hold the ends of several messages): F0 and F7 stay; every other byte is
// masked to 7 bits.
bool Send_slice(const std::string& slice);

// One channel message. Status 80-EF only (anything else is not sent); the data
// bytes are masked to 7 bits; program change (C0-CF) and channel pressure
// (D0-DF) go out as two bytes, the others as three. The flag is not used.
// True as for Send_sysex.
bool Send_CC(bool flag, int64_t status, int64_t data1, int64_t data2);

// An echo of an incoming message (the thru of the instrument's notes and
// controllers, the SysEx thru): checked and masked as Send_sysex and Send_CC,
// but handed to the output as an echo, which the output drops rather than
// queue when much is waiting (see MidiOut::SendEcho). What the user does never
// goes this way.
bool Echo_sysex(const std::string& msg);
bool Echo_CC(int64_t status, int64_t data1, int64_t data2);

// True once the output could not send a message (its port vanished, the driver
// refused it); what was waiting to leave is then dropped, so a transfer stops
// and says so instead of reporting success. Cleared when the output is
// connected again, or by ClearSendFailure at the start of a transfer.
bool SendFailed();
void ClearSendFailure();
// The failures recorded so far (see MidiOut::SendFailures); 0 without an output.
uint64_t SendFailures();

// The bank the instrument answers a program request from: the last bank
// select (controller 32) that left through the door on the instrument's
// channel, whatever sent it (a pick, a transfer, the controller keyboard's
// playing passed through), or the last bank the instrument said it went to
// (NoteInstrumentBank); -1 before either. A select the MIDI server lost
// still counts here: what waits for one waits until it is vouched for.
int64_t InstrumentBank();
void NoteInstrumentBank(int64_t bank);

// Channel messages from the controller keyboard's port, passed on unchanged
// apart from the 7-bit mask on their data bytes and a cut to the length of
// their status; a block that does not begin with a channel status (80-EF) is
// dropped. Handed to the output as the keyboard's playing (see
// MidiOut::SendKeyboard): it goes ahead of a long transfer and is dropped
// rather than queued when the keyboard sends more than the cable carries.
// Flashes the OUT and KBD lamps.
void Kbd_Thru(const std::string& block);

// All notes off (controller 123, value 0) on channels 1 to 16, in that order.
void Set_Silence();

// Asks whether the instrument answers: the set-up window goes off line, then
// the panel request leaves. Its answer puts the window on line again.
void POLL();
// Shows the MIDI set-up window (created on first use).
void Show_Midi_Setup();

// "R" reads "quenmid.ini" from the preferences folder, "W" writes it; any other
// mode does nothing. Letter case does not matter. Returns true when the file
// was read or written; false when there is no preferences folder, the file
// could not be read, or the write failed (the previous file is then kept).
// When a write fails and error is given, a short reason is stored there.
bool ReadWriteMidi(const std::string& mode, std::string* error = nullptr);
// The file's full path, or "" when there is no preferences folder.
std::string SettingsPath();

// Back to the start values (tests).
void reset();

}  // namespace Midi_Module
