#pragma once
// The editor's MIDI connection: opened at start-up from the saved port names,
// changed from the MIDI set-up window, closed at quit. One binding for every
// platform, over RtMidi (see RtMidiBackend); tests give it a fake connection.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "port/MidiBackend.h"

class MidiOutputQueue;
class WireStamps;

namespace Midi_OSX_Module {

using BackendFactory = std::function<std::unique_ptr<MidiBackend>()>;

// The connection Initialize_Midi_OSX opens; empty restores the platform's.
void SetBackendFactory(BackendFactory factory);

// Start-up: reads "quenmid.ini", opens the client and its ports, lists the
// sources and destinations, and reconnects the ports whose saved names are
// listed (output, then instrument input, then keyboard input). Installs the
// parameter seam. Without any MIDI system it runs on without MIDI and says
// "Couldn't create a MIDI Client..." once. When the system's server runs but
// does not take the client (a busy JACK server), it says the same and then
// waits for that server as for one that has gone (see RefreshPorts): every two
// seconds it tries again, and once the client opens the saved ports are
// connected by name.
void Initialize_Midi_OSX();
// Quit: writes "quenmid.ini", lets queued output leave, closes everything.
void KillMidi_OSX();
// Lets queued output leave and closes everything, without writing the settings
// (the quit has written them already).
void CloseMidi();
// The close at the editor's end, once its files are saved: as CloseMidi, but
// the MIDI system's server is waited for kEndWaitMs at most. A server that
// lets go of none of the editor's clients in that time (a JACK server
// stopped where it stands answers no request) is not waited for any longer:
// the clients are left as they are, with everything their library's threads
// may still use, to go with the process, and standard error says so.
constexpr int kEndWaitMs = 2000;
void EndMidi();

// Lists the destinations, then the sources, into Midi_Module's counts and names.
void GetDeviceNamesOSX();

// Lists the ports again and puts each connection right by its saved name: a
// connection whose port has gone is dropped (the name stays saved, and a
// failure is recorded on the output, so that a transfer under way stops), and
// a saved port that is listed but not connected (it came back, or came late,
// or refused before) is connected again. The numbers follow the rows of the new
// lists; a saved port that is not listed has number -1. Only the connections
// that change are touched, so a SysEx arriving on an input that stays is kept.
// True when a list, a connection or a number changed.
// The port layer runs this by itself: over JACK shortly after the server's
// notice of a port or client that came or went, elsewhere once a second; the
// set-up window runs it each time it lists the ports.
//
// When the MIDI system's server has gone (Midi_Module::ServerGone: the JACK
// server stopped or crashed, or did not take the client at the start), every
// connection went with it: the lists are
// empty, a failure is recorded on the output, the names stay saved, and the
// windows are told once (MidiHooks.midiServer). Then RefreshPorts looks
// whether a server runs again, and if one does opens the editor's client on
// it and connects the saved ports (true); the port layer itself looks every
// two seconds.
bool RefreshPorts();
void MSBSetupDestinations();
void MSBSetupSources();

// Connect the port whose number Midi_Module holds (MIDI_IN_NUMBER, ...), after
// dropping the previous one; -1 chooses none and empties the saved name.
void MIDI_IN_OSX_ACTIVATE();
void MIDI_KBD_OSX_ACTIVATE();
void MIDI_OUT_OSX_ACTIVATE();
void MIDI_IN_OSX_DEACTIVATE();
void MIDI_KBD_OSX_DEACTIVATE();
void MIDI_OUT_OSX_DEACTIVATE();

// The two sends of the door (Midi_Module::Send_sysex and Send_CC).
void MSBMidiActionOutSYX(const std::string& msg);
void MSBMidiActionOutCC(int status, int data1, int data2);

// State, for the set-up window and tests.
MidiBackend* Backend();
MidiOutputQueue* Output();
bool ClientOK();
// True while the controller keyboard's input is really connected (not while
// it is held back because the instrument's input has the same source).
bool KeyboardConnected();
// The listed name of the port the output (the instrument's input) is connected
// to while that connection stands, else "".
std::string OutputPort();
std::string InputPort();
// True when nothing sent waits in the output queue or inside the platform port.
bool OutputDrained();
// The server's account of what the output wrote (see MidiBackend::wire:
// where its dropouts fell among the messages; nullptr where the system tells
// nothing of its cycles, or without a connection).
WireStamps* Wire();
// Incoming bytes waiting to be handed to the GUI thread, and the incoming
// events dropped so far because too much was waiting (see MidiInputRelay).
size_t InputWaitingBytes();
uint64_t InputDropped();
// The pace of large sends in bytes per second (about 3,125, a MIDI cable).
void SetPace(double bytesPerSecond);
// What the MIDI system said the last time the editor's client did not open
// or was let go (over JACK: which client, the status bits, the server's
// reason); "" when it has said nothing of the kind since the start. Written
// to standard error too, with "Couldn't create a MIDI Client..." and when the
// server goes.
std::string ClientFailure();

}  // namespace Midi_OSX_Module
