#pragma once
// The editor's account of what its JACK output wrote (WireStamps), held
// against what a NumberedSink really received: a stream of numbered messages
// through the editor's output queue at the cable's pace, then, once the
// server's account has told every message's fate, the count of each fate
// and of the messages lost. Shared by the end-to-end tests, which judge that
// nothing lost is vouched for, and a benchmark, which prints how much the
// account vouches for.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "model/transfer/WireStamps.h"
#include "port/Midi_OSX_Module.h"
#include "port/MidiOutputQueue.h"
#include "support/JackInstrument.h"
#include "support/NumberedSink.h"
#include "support/Pump.h"

namespace zidtest {

struct AccountCounts {
  size_t sent = 0, lost = 0, doubted = 0, vouched = 0;
  // Messages lost that the account vouched for (it must never): how many, and
  // the first few numbers.
  size_t lostVouched = 0;
  std::vector<uint32_t> lostVouchedFirst;
  uint64_t stalls = 0, xruns = 0;
  // What went wrong with the run itself ("" when nothing did): the stream
  // did not drain, or the account never told every fate.
  std::string failure;

  void add(const AccountCounts& o) {
    sent += o.sent, lost += o.lost, doubted += o.doubted, vouched += o.vouched, lostVouched += o.lostVouched;
    stalls += o.stalls, xruns += o.xruns;
    for (uint32_t k : o.lostVouchedFirst)
      if (lostVouchedFirst.size() < 10) lostVouchedFirst.push_back(k);
    if (failure.empty()) failure = o.failure;
  }
  std::string text() const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "%llu stalls, %llu xruns, %zu of %zu messages lost, %zu held in doubt, %zu vouched for (%.0f %%)",
                  static_cast<unsigned long long>(stalls), static_cast<unsigned long long>(xruns), lost, sent, doubted,
                  vouched, sent > 0 ? 100.0 * static_cast<double>(vouched) / static_cast<double>(sent) : 0.0);
    return line;
  }
};

// Messages next to next + count - 1 (numbered from the editor's account's
// base, the messages handed before the first) through the editor's output,
// while during() runs between sends (a sink's stall is armed before and
// disarmed after by the caller); then the event loop runs until the server's
// account has told the fate of each.
inline AccountCounts StreamNumbered(NumberedSink& sink, const XrunCounter& xruns, uint32_t& next, uint64_t base,
                                    uint32_t count, const std::function<void()>& during = {},
                                    const std::function<void()>& after = {}) {
  AccountCounts c;
  const uint32_t first = next, end = next + count;
  const uint64_t stallsBefore = sink.stalls(), xrunsBefore = xruns.count();
  if (!pumpUntil(
          [&] {
            while (next < end && Midi_OSX_Module::Output()->pending() < 64)
              Midi_OSX_Module::Output()->Send(NumberedSink::Numbered(next++));
            if (during) during();
            return next == end && Midi_OSX_Module::OutputDrained();
          },
          120000))
    c.failure = "the stream did not leave within two minutes";
  if (after) after();
  c.stalls = sink.stalls() - stallsBefore;
  c.xruns = xruns.count() - xrunsBefore;
  if (!pumpUntil(
          [&] {
            const WireStamps* w = Midi_OSX_Module::Wire();
            for (uint64_t n = base + first + 1; n <= base + end; ++n)
              if (w->FateOf(n) == WireStamps::Fate::Waiting) return false;
            return true;
          },
          60000) &&
      c.failure.empty())
    c.failure = "the server's account never heard past every message";
  const WireStamps* w = Midi_OSX_Module::Wire();
  const std::vector<bool> got = sink.received(end);
  for (uint32_t k = first; k < end; ++k) {
    ++c.sent;
    const WireStamps::Fate f = w->FateOf(base + k + 1);
    if (f == WireStamps::Fate::MayBeLost) ++c.doubted;
    if (f == WireStamps::Fate::Arrived) ++c.vouched;
    if (got[k]) continue;
    ++c.lost;
    if (f != WireStamps::Fate::MayBeLost) {
      ++c.lostVouched;
      if (c.lostVouchedFirst.size() < 10) c.lostVouchedFirst.push_back(k);
    }
  }
  return c;
}

}  // namespace zidtest
