#pragma once
// The rules of the bank transfers and the update sender that do not depend on
// a window: pauses, captions and status texts.

#include <cstdint>
#include <string>
#include <vector>

namespace Transfer_Rules {

// Slider value of the receive window: 0 to 100; each activation raises a
// stored value below 4 to 4.
constexpr int64_t kReceiveMinStored = 4;
// Slider value of the transmit window: 1 to 100.
constexpr int64_t kTransmitMinStored = 1;
// The transmit window's period before its slider first moves.
constexpr int kTransmitInitialPeriodMs = 10;
// How long past the pause a receive, or a pick in the bank list, waits for an
// answer before it asks again.
constexpr int kReceiveAnswerGraceMs = 3000;

// 10 x v + 1 milliseconds: the pause of the receive window and the tick of the
// transmit window for slider value v.
int PauseMs(int64_t v);
// "40 mS" for v = 4: the slider's caption.
std::string PauseCaption(int64_t v);
// How long the receive waits for a program before it stops (pause + 3 s).
int ReceiveTimeoutMs(int64_t v);

// "Transmiting Preset C-001  name" for slot 0 of bank C.
std::string TransmitStatus(int64_t bank, int64_t slot, const std::string& name);
// "No answer from Duvedid - receive stopped at User Bank C Preset: 006", where
// program is the number (1-128) of the one that did not come.
std::string ReceiveTimeoutStatus(int64_t bank, int64_t program);
// "No answer from Duvedid - A-008": the bank list's label of the picked
// program (slot 7 of bank A) whose request went unanswered.
std::string PickTimeoutStatus(int64_t bank, int64_t slot);
// True for a text that begins "No answer from Duvedid - ".
bool IsNoAnswer(const std::string& text);
// Where the MIDI server's dropouts, not the instrument, stopped a receive:
// "The MIDI server dropped out at User Bank C Preset: 006 - receive again",
// where program is the number (1-128) of the one it stopped at.
std::string ReceiveDroppedOutStatus(int64_t bank, int64_t program);
// Where they made a pick give up: "The MIDI server dropped out - pick A-008
// again" for slot 7 of bank A.
std::string PickDroppedOutStatus(int64_t bank, int64_t slot);
// True for a text that begins "The MIDI server dropped out".
bool IsDroppedOut(const std::string& text);
// Where the output held a pick's messages and never let them leave: "MIDI Out
// failed - pick A-008 again, see MIDI Setup" for slot 7 of bank A.
std::string PickSendFailedStatus(int64_t bank, int64_t slot);
// True for each text a pick that gave up leaves in the bank window's status
// line (PickTimeoutStatus, PickDroppedOutStatus, PickSendFailedStatus).
bool IsPickFailure(const std::string& text);

// Why a receive or a pick gave up, and so what its text says:
// - NoAnswer: the instrument did not answer a request the MIDI server vouched
//   for, within the grace and the retries;
// - DroppedOut: the server's dropouts, or a server that stood still, kept the
//   answer from it (a select never vouched for, answers dropped because they
//   came while their select or request was in doubt, requests never vouched
//   for);
// - Output: what it handed to the output never left the paced queue.
enum class Cause { NoAnswer, DroppedOut, Output };
// The receive window's text for a receive that stopped at program (1-128) of
// bank for why.
std::string ReceiveStoppedStatus(Cause why, int64_t bank, int64_t program);
// The bank window's text for a pick of slot of bank that gave up for why.
std::string PickStoppedStatus(Cause why, int64_t bank, int64_t slot);

inline const char* kRequesting = "Requesting User Preset Bank";
inline const char* kBankSent = "Bank Sent!";
inline const char* kBanksSent = "Banks Sent!";
inline const char* kNoOutput = "No MIDI Out port - see MIDI Setup";
inline const char* kSendFailed = "MIDI Out failed - transfer stopped, see MIDI Setup";
inline const char* kUpdateSending = "Transmiting... DO NOT TURN OFF YOUR Duvedid!";
// An update cannot be sent again in part: a slice written in a cycle that a
// dropout of the MIDI server can have touched means it has to be sent again
// whole.
inline const char* kUpdateDroppedOut = "The MIDI server dropped out - send the update again";
// A bank transmit over a server that kept dropping out, ended before
// everything could be known to have arrived: the bank (or all banks, for
// type 7) has to be sent again.
std::string TransmitDroppedOut(int64_t type);

// The banks a transmit of kind type writes, in order: the current one for 1,
// A to G for 7, n for a phantom dump 1000 + n; none for any other kind.
std::vector<int64_t> TransmitBanks(int64_t type, int64_t curBank);
// The bank a receive of kind type selects at Start, or -1.
int64_t ReceiveStartBank(int64_t type, int64_t curBank);
// True for a phantom dump into a user bank (1000 to 1006).
bool IsPhantomDump(int64_t type);

}  // namespace Transfer_Rules
