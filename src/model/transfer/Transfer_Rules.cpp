/*
 * Computes the transfer windows' pauses and timeouts from slider values, builds their status texts
 * and maps transfer kinds to the banks they touch.
 */
#include "model/transfer/Transfer_Rules.h"

#include "model/banks/newClassModule.h"

namespace Transfer_Rules {

// Clamps v to 0..100 before scaling: 4 gives 41 ms, 150 gives 1001 and -3 gives 1.
int PauseMs(int64_t v) {
  if (v < 0) v = 0;
  if (v > 100) v = 100;
  return static_cast<int>(10 * v + 1);
}

std::string PauseCaption(int64_t v) {
  return std::to_string(10 * v) + " mS";
}

// For v = 4: 41 + 3000 = 3041 ms.
int ReceiveTimeoutMs(int64_t v) {
  return PauseMs(v) + kReceiveAnswerGraceMs;
}

std::string TransmitStatus(int64_t bank, int64_t slot, const std::string& name) {
  return "Transmiting Preset " + newClassModule::SlotLabel(bank, slot) + "  " + name;
}

namespace {
const std::string kNoAnswer = "No answer from Duvedid - ";
const std::string kDroppedOut = "The MIDI server dropped out";
// Built on kDroppedOut, so IsDroppedOut also holds for a pick's dropped-out text.
const std::string kPickDroppedOut = kDroppedOut + " - pick ";
const std::string kPickSendFailed = "MIDI Out failed - pick ";
}

std::string ReceiveTimeoutStatus(int64_t bank, int64_t program) {
  return kNoAnswer + "receive stopped at User Bank " + newClassModule::Get_Bank_Name_sp(bank) + " Preset: " +
         newClassModule::ThreeDigits(program);
}

std::string PickTimeoutStatus(int64_t bank, int64_t slot) {
  return kNoAnswer + newClassModule::SlotLabel(bank, slot);
}

bool IsNoAnswer(const std::string& text) {
  return text.starts_with(kNoAnswer);
}

std::string ReceiveDroppedOutStatus(int64_t bank, int64_t program) {
  return kDroppedOut + " at User Bank " + newClassModule::Get_Bank_Name_sp(bank) + " Preset: " +
         newClassModule::ThreeDigits(program) + " - receive again";
}

std::string PickDroppedOutStatus(int64_t bank, int64_t slot) {
  return kPickDroppedOut + newClassModule::SlotLabel(bank, slot) + " again";
}

bool IsDroppedOut(const std::string& text) {
  return text.starts_with(kDroppedOut);
}

std::string PickSendFailedStatus(int64_t bank, int64_t slot) {
  return kPickSendFailed + newClassModule::SlotLabel(bank, slot) + " again, see MIDI Setup";
}

// IsNoAnswer also matches a receive's timeout text, which shares the same prefix.
bool IsPickFailure(const std::string& text) {
  return IsNoAnswer(text) || text.starts_with(kPickDroppedOut) || text.starts_with(kPickSendFailed);
}

std::string ReceiveStoppedStatus(Cause why, int64_t bank, int64_t program) {
  switch (why) {
    case Cause::DroppedOut:
      return ReceiveDroppedOutStatus(bank, program);
    case Cause::Output:
      // This text names neither bank nor program.
      return kSendFailed;
    case Cause::NoAnswer:
      break;
  }
  return ReceiveTimeoutStatus(bank, program);
}

std::string PickStoppedStatus(Cause why, int64_t bank, int64_t slot) {
  switch (why) {
    case Cause::DroppedOut:
      return PickDroppedOutStatus(bank, slot);
    case Cause::Output:
      return PickSendFailedStatus(bank, slot);
    case Cause::NoAnswer:
      break;
  }
  return PickTimeoutStatus(bank, slot);
}

std::vector<int64_t> TransmitBanks(int64_t type, int64_t curBank) {
  if (type == 1) return {curBank};
  if (type == 7) return {0, 1, 2, 3, 4, 5, 6};
  // Type 1003, for instance, writes bank 3.
  if (IsPhantomDump(type)) return {type - 1000};
  return {};
}

std::string TransmitDroppedOut(int64_t type) {
  // Type 7 reads "send the banks again", any other type "send the bank again".
  return kDroppedOut + " - send the " + (type == 7 ? "banks" : "bank") + " again";
}

int64_t ReceiveStartBank(int64_t type, int64_t curBank) {
  if (type == 1) return curBank;
  if (type == 7) return 0;
  // -1 for every other kind, phantom dumps included.
  return -1;
}

bool IsPhantomDump(int64_t type) {
  // Both ends are included: 1000 and 1006 each count.
  return type >= 1000 && type <= 1006;
}

}  // namespace Transfer_Rules
