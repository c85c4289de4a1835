#pragma once
// What the MIDI layer asks of the windows. The UI fills these in when its
// windows exist; tests fill them with recorders. Every hook may be left empty:
// an empty hook does nothing (or answers false / 0).

#include <cstdint>
#include <functional>
#include <string>

struct Midi_Hooks_Set {
  // --- activity lamps of the Classic view's indicator
  std::function<void()> flashIn, flashOut, flashKbd;

  // --- the bank window: its 20 ms single-shot timer that drains the queue of
  // incoming values, its miniature panel and its program grid
  std::function<void()> startParMidiTimer;
  std::function<bool()> parMidiTimerRunning;
  std::function<void(int64_t index)> bankSmallDisplayControl;
  std::function<void()> bankSmallShowRodo;
  std::function<void(int64_t slot)> bankDisplayItem;  // grid row of slot from the current bank
  std::function<void(int64_t row, const std::string& name, const std::string& category)> bankGridSetRow;

  // --- the editing views and the small panel window
  std::function<void()> expertDisplayRodo;
  std::function<void(int64_t index)> expertDisplayControl;
  std::function<void(bool on)> expertAutoPanel;  // lamp picture and 1000 ms polling timer
  std::function<void()> smallPanelShowRodo;
  std::function<void(int64_t index)> smallPanelDisplayControl;
  std::function<void()> classicDisplayRodo;
  std::function<void(int64_t index)> classicDisplayControl;
  std::function<bool()> classicAdvPanelVisible;
  std::function<void(int64_t index)> classicDrawEnvF;  // filter envelope graph, 37-40
  std::function<void(int64_t index)> classicDrawEnvV;  // volume envelope graph, 41-44

  // --- the MIDI set-up window
  std::function<void()> setOnLine;
  std::function<void()> setOffLine;     // POLL: "Not Connected"; empty when the window is closed
  std::function<void()> showMidiSetup;  // shows the window, created on first use
  // The system's ports or the editor's connections to them changed by
  // themselves (a port went or came back): the set-up window lists them again.
  std::function<void()> portsChanged;
  // The MIDI system's server went away (onLine false: MIDI is off line until a
  // server runs again) or runs again with the editor's client open on it
  // (true); text says so to the user. Told once for each change.
  std::function<void(bool onLine, const std::string& text)> midiServer;
  std::function<void()> startNoteTimer;  // 10 ms repeating release polling
  std::function<void()> stopNoteTimer;
  std::function<bool(int64_t keyCode)> isKeyDown;  // macOS virtual key codes of the US layout

  // --- the bank-receive window (a bulk receive)
  std::function<int64_t()> recNPBN;  // the bank current when the receive started
  std::function<void(const std::string& text)> recSetStatus;
  std::function<void(int64_t value)> recSetProgress;
  std::function<void(int64_t request, int64_t hh, int64_t ll)> recFireReq;
  // True when the answer for slot is the one the receive awaits (it is then
  // taken); false leaves the answer alone: not stored, nothing moves. Empty:
  // every answer is taken.
  std::function<bool(int64_t slot)> recTakeAnswer;
  // Makes bank current, selects it on the instrument and asks for its first
  // program (the receive window: once the MIDI server has vouched for the
  // select). Empty: the MIDI layer does it itself at once
  // (RODO_Midi_Module::SelectBank, then the request).
  std::function<void(int64_t bank)> recChangeCurBank;
  std::function<void()> recClose;

  // --- the server's account of the requests of the receive or pick under way
  // True when an answer coming now to the bank receive (receive) or to the
  // pick in the bank list may be another bank's: the MIDI server may have
  // lost the bank select before its request, or the request itself. Empty:
  // never.
  std::function<bool(bool receive)> answerInDoubt;
  // The receive's answer for slot was dropped for that doubt: it asks again,
  // after its bank select.
  std::function<void(int64_t slot)> recAnswerDropped;

  // --- the update window, shown modally with A_____A.SYSEXSTR loaded
  std::function<void()> showUpdateWindow;

  // --- status strip and speech
  std::function<void(const std::string& text)> showStatus;  // StatWin for about a second
  std::function<void(int64_t index)> parTalk;

  // --- the bank transfer windows' openers (the receive window modally or not)
  std::function<void(bool modal)> showReceiveWindow;
  std::function<void()> showTransmitWindow;
  // The update chooser's edition windows, by tag ("KBD", "RME").
  std::function<void(const std::string& tag)> closeUpdateEdition;
  std::function<void(const std::string& tag)> showUpdateEdition;

  void reset() { *this = Midi_Hooks_Set{}; }
};

extern Midi_Hooks_Set MidiHooks;
