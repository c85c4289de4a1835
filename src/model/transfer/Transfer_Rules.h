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

inline const char* kRequesting = "Requesting User Preset Bank";
inline const char* kBankSent = "Bank Sent!";
inline const char* kBanksSent = "Banks Sent!";
inline const char* kNoOutput = "No MIDI Out port - see MIDI Setup";
inline const char* kSendFailed = "MIDI Out failed - transfer stopped, see MIDI Setup";
inline const char* kUpdateSending = "Transmiting... DO NOT TURN OFF YOUR Duvedid!";
// An update cannot be sent again in part: a dropout of the MIDI server while
// its slices left means it has to be sent again whole.
inline const char* kUpdateDroppedOut = "The MIDI server dropped out - send the update again";

// The bank a transmit of kind type selects at Start (the current one for 1,
// A for 7, n for a phantom dump 1000 + n), or -1 for no bank change.
int64_t TransmitStartBank(int64_t type, int64_t curBank);
// The bank a receive of kind type selects at Start, or -1.
int64_t ReceiveStartBank(int64_t type, int64_t curBank);
// True for a phantom dump into a user bank (1000 to 1006).
bool IsPhantomDump(int64_t type);

// A bank transmit over a MIDI server that may drop a period (a JACK xrun):
// what was leaving in that period never arrives, every send still succeeds,
// and the server tells of the dropout a little later. Each step of a transmit,
// a bank select or a program write, notes the server's count of dropouts read
// just before the step was handed to the output; each step waits until the
// one before has left.
struct TransmitStep {
  int64_t bank = 0;
  int64_t slot = -1;  // -1: the select of bank
  uint64_t dropoutsBefore = 0;
};
// A program to write again: slot of bank.
struct Rewrite {
  int64_t bank = 0;
  int64_t slot = 0;
  bool operator==(const Rewrite& o) const { return bank == o.bank && slot == o.slot; }
};
// A dropout told while step i was the last handed over may have taken step i
// or, told late, one of the kRewriteBefore steps before it; the step after is
// written again too, to be safe.
constexpr int kRewriteBefore = 2;
constexpr int kRewriteAfter = 1;
// On a server that drops out often each round of rewrites is smaller than the
// last, as a rule. A transmit whose rounds stop getting smaller (this many
// rounds in a row write no fewer programs than the smallest round before
// them) gives up, as over a failed link.
constexpr int kMaxRoundsWithoutProgress = 5;
// The programs to write again once the last step has left and the server has
// had time to tell of a dropout (dropoutsAfter: the count read then). Each
// program write near a dropout is written again. A bank select near one may
// have been lost, so that the programs after it went into the bank selected
// before (bankBefore for the first select; -1 when not known): the programs
// written after it are written again into both banks (the other bank's own
// programs put back). Grouped by bank in ascending order, slots ascending,
// each once; empty when no dropout was told.
std::vector<Rewrite> ProgramsToRewrite(const std::vector<TransmitStep>& steps, uint64_t dropoutsAfter,
                                       int64_t bankBefore);

}  // namespace Transfer_Rules
