#pragma once
// Whether the text a transfer or a pick ended with is true, judged by what
// the test saw: the dropouts the server told meanwhile and what the
// instrument got and answered. Over a real JACK server a busy machine may
// rightly keep a transfer from getting through; what it must never do is make
// the editor say something false. Each check returns "" for a true text, else
// why it is not.

#include <cstdint>
#include <functional>
#include <string>

#include "model/transfer/Transfer_Rules.h"
#include "support/Pump.h"

namespace zidtest {

// What the test saw of a receive or a pick that gave up on one program.
struct GiveUpFacts {
  uint64_t xruns = 0;          // dropouts the server told while it ran
  bool serverStopped = false;  // the server went away meanwhile
  int asked = 0;               // its requests that reached the instrument, on that bank
  int answered = 0;            // answers to them that left the instrument
  bool linkLost = false;       // the server lost or held back a request or an answer without a word
};

// A give-up is true for its cause. "The MIDI server dropped out ..." where
// the server told of dropouts (or went away). "No answer from Duvedid ..."
// where the instrument was asked and did not answer, or the server lost its
// answer on the way; a give-up on a link that lost nothing, whose instrument
// answered or was never asked, is said falsely either way.
inline std::string GiveUpFault(bool saysDroppedOut, const GiveUpFacts& f) {
  const bool droppedOut = f.xruns > 0 || f.serverStopped;
  if (saysDroppedOut)
    return droppedOut ? "" : "it says the MIDI server dropped out, but the server told no dropout";
  if (f.linkLost || (f.asked > 0 && f.answered == 0)) return "";
  if (f.asked == 0) return "it says the instrument did not answer, but nothing was lost and it was never asked";
  return "it says the instrument did not answer, but it answered " + std::to_string(f.answered) +
         " times and nothing was lost";
}

// The program (1 to 128) of the bank (0 to 6) a receive's stop text names,
// and whether it blames the server's dropouts; false for any other text.
inline bool ParseReceiveStop(const std::string& text, int& bank, int& program, bool& droppedOut) {
  for (bank = 0; bank < 7; ++bank)
    for (program = 1; program <= 128; ++program) {
      if (text == Transfer_Rules::ReceiveTimeoutStatus(bank, program)) {
        droppedOut = false;
        return true;
      }
      if (text == Transfer_Rules::ReceiveDroppedOutStatus(bank, program)) {
        droppedOut = true;
        return true;
      }
    }
  return false;
}

// The same for a pick's give-up in the bank window's status line: its slot
// (0 to 127).
inline bool ParsePickGiveUp(const std::string& text, int& bank, int& slot, bool& droppedOut) {
  for (bank = 0; bank < 7; ++bank)
    for (slot = 0; slot < 128; ++slot) {
      if (text == Transfer_Rules::PickTimeoutStatus(bank, slot)) {
        droppedOut = false;
        return true;
      }
      if (text == Transfer_Rules::PickDroppedOutStatus(bank, slot)) {
        droppedOut = true;
        return true;
      }
    }
  return false;
}

// A receive that stopped: its text names a program it gave up on, truly
// (factsOf(bank, program) tells what the test saw of it).
inline std::string ReceiveStopFault(const std::string& text,
                                    const std::function<GiveUpFacts(int bank, int program)>& factsOf) {
  int bank = 0, program = 0;
  bool droppedOut = false;
  if (!ParseReceiveStop(text, bank, program, droppedOut))
    return "\"" + text + "\" is no text a receive that gave up says";
  const std::string fault = GiveUpFault(droppedOut, factsOf(bank, program));
  return fault.empty() ? "" : "\"" + text + "\": " + fault;
}

// A pick that gave up (slot 0 to 127).
inline std::string PickGiveUpFault(const std::string& text,
                                   const std::function<GiveUpFacts(int bank, int slot)>& factsOf) {
  int bank = 0, slot = 0;
  bool droppedOut = false;
  if (!ParsePickGiveUp(text, bank, slot, droppedOut)) return "\"" + text + "\" is no text a pick that gave up says";
  const std::string fault = GiveUpFault(droppedOut, factsOf(bank, slot));
  return fault.empty() ? "" : "\"" + text + "\": " + fault;
}

// A bank transmit that ended: done ("Bank Sent!" or "Banks Sent!") only when
// the instrument holds every program as sent; the dropped-out text only where
// the server told of dropouts (or went away).
inline std::string TransmitEndFault(const std::string& text, const std::string& done, const std::string& droppedOut,
                                    bool holdsAll, uint64_t xruns, bool serverStopped = false) {
  if (text == done) return holdsAll ? "" : "\"" + text + "\", but the instrument does not hold every program as sent";
  if (text == droppedOut)
    return xruns > 0 || serverStopped ? "" : "\"" + text + "\", but the server told no dropout";
  return "\"" + text + "\" is no text a transmit ends with";
}

// judge() with the dropouts told so far; where it finds a fault, once more
// after a moment for a dropout the editor heard of to reach the test's own
// client too (dropoutTold() true once one has).
inline std::string JudgedOnceTold(const std::function<std::string()>& judge,
                                  const std::function<bool()>& dropoutTold) {
  if (judge().empty()) return "";
  pumpUntil(dropoutTold, 2000);
  return judge();
}

}  // namespace zidtest
