// The figures of the editor's JACK output while the instrument's client
// stalls, which depend on how busy the machine is and so are no test's: how
// much of what the editor wrote its account vouches for, and how many picks
// in the bank list file their program. Each case runs over a JACK server of
// its own in dummy mode (asynchronous, without real-time scheduling, as many
// desktops run it), whose instrument's client sleeps ms every so many of its
// cycles, as a starved client's thread does. The instrument's side is one of:
//
//   bridge       one client with both ports, which the editor's input reads
//                from: the account hears that client's own cycles
//   two clients  its input on one client (the one that stalls), its output on
//                another: the editor's input hears a client that never
//                stalls, and the account goes by the server's notices alone
//   reader       a client that only reads: the notices alone, the editor's
//                input hearing nothing
//
// OutputAccountUnderStalls streams 4,500 numbered messages at the cable's
// pace (period 256) and counts what the account held in doubt, what it
// vouched for, and what was really lost. Targets: nothing lost is ever
// vouched for (lost_vouched 0), in every case; a bridge's account vouches for
// more than a fifth of what it wrote (it puts a cycle either side of what
// its input missed in doubt). Over the notices alone no share is set: each
// notice puts a reach of time either side in doubt (WireStamps::NoticeMargins),
// which stalls this close together cover nearly whole.
//
// OutputAccountLateRuns: the same stream, 9,000 messages over period 1024,
// the reader's cycle late by 25 to 65 ms every 0.7 s. Target: nothing lost is
// vouched for. Its share is printed, not judged: each notice holds in doubt
// from 600 ms before it to the server's client time-out and 200 ms after it,
// more than the 0.7 s between two late runs.
//
// PicksUnderStalls: 60 picks (bank buttons' first programs and rows, in
// turn), each given half a second or until it is over, the instrument holding
// fresh programs before each. Targets: no pick files another bank's program
// (wrong_bank 0); over a bridge, some pick files its program (filed > 0).
// Over two clients the notices' reaches cover these stalls whole, so nothing
// can be vouched for and a pick asks nothing: how many filed is printed.
//
// The servers keep jackd's own client time-out (500 ms), as a user's does.
//
// Each case prints its figures with "target met" or "target MISSED", and a
// summary at the end. Run (it takes the JACK tests' lock, so it waits for a
// JACK test run of the same user):
//   build/bench/bench_stalls_jack
//   build/bench/bench_stalls_jack --benchmark_filter=OutputAccount

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/bankwindow/BankWindowModel.h"
#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/program/Rodo_Program.h"
#include "model/transfer/ProgramPick.h"
#include "port/Midi_OSX_Module.h"
#include "support/JackBench.h"
#include "support/JackInstrument.h"
#include "support/LateInstrument.h"
#include "support/MidiState.h"
#include "support/NumberedSink.h"
#include "support/OutputAccount.h"
#include "support/Pump.h"
#include "support/Stalls.h"
#include "ui/app/WindowHooks.h"
#include "ui/core/OutputPort.h"

namespace {

using zidbench::FreshJackServer;
using zidbench::Say;
using zidtest::NumberedSink;

const zidtest::Stall kStalls[] = {{20, 40}, {30, 60}, {50, 100}};

// The editor's MIDI closed and its state cleared when a case ends.
struct EditorClosed {
  ~EditorClosed() {
    zidbench::CloseEditorMidi();
    A_____A.reset();
  }
};

NumberedSink::Kind KindOf(int64_t k) {
  return k == 0 ? NumberedSink::Kind::Bridge : k == 1 ? NumberedSink::Kind::TwoClients : NumberedSink::Kind::Reader;
}

void Counters(benchmark::State& state, const zidtest::AccountCounts& c) {
  state.counters["stalls"] = static_cast<double>(c.stalls);
  state.counters["xruns"] = static_cast<double>(c.xruns);
  state.counters["sent"] = static_cast<double>(c.sent);
  state.counters["lost"] = static_cast<double>(c.lost);
  state.counters["doubted"] = static_cast<double>(c.doubted);
  state.counters["vouched"] = static_cast<double>(c.vouched);
  state.counters["vouched_share"] = c.sent > 0 ? static_cast<double>(c.vouched) / static_cast<double>(c.sent) : 0;
  state.counters["lost_vouched"] = static_cast<double>(c.lostVouched);
}

// A case of the account: a server afresh, the sink, the xrun counter, and
// the editor's ports on the sink; the editor closed when it goes, after them.
struct SinkCase {
  std::unique_ptr<EditorClosed> closed;  // the first made, the last gone
  std::unique_ptr<NumberedSink> sink;
  std::unique_ptr<zidtest::XrunCounter> xruns;

  // False with the reason when something could not be had. listens: the
  // editor's input is on the sink's output.
  bool open(int period, NumberedSink::Kind kind, bool listens, std::string& why) {
    if (!FreshJackServer(period, why)) return false;
    closed = std::make_unique<EditorClosed>();
    sink = std::make_unique<NumberedSink>(kind);
    xruns = std::make_unique<zidtest::XrunCounter>();
    if (!sink->ok() || !xruns->ok()) {
      why = "the sink's or the counter's JACK client could not be made";
      return false;
    }
    zidtest::resetMidiState();
    if (!zidtest::openEditorPorts(sink->outPort(), sink->inPort())) {
      why = "the editor's JACK client did not open";
      return false;
    }
    if (!zidtest::pumpUntil(
            [&] {
              return !Midi_OSX_Module::OutputPort().empty() && (!listens || !Midi_OSX_Module::InputPort().empty());
            },
            30000)) {
      why = "the editor's ports did not connect to the sink";
      return false;
    }
    return true;
  }
};

void OutputAccountUnderStalls(benchmark::State& state) {
  const NumberedSink::Kind kind = KindOf(state.range(0));
  const zidtest::Stall stall = kStalls[state.range(1)];
  for (auto _ : state) {
    SinkCase c;
    std::string why;
    if (!c.open(256, kind, kind != NumberedSink::Kind::Reader, why)) {
      state.SkipWithError(why.c_str());
      break;
    }
    NumberedSink& sink = *c.sink;
    const zidtest::XrunCounter& xruns = *c.xruns;
    const uint64_t base = Midi_OSX_Module::Wire()->handed();
    uint32_t next = 0;
    zidtest::AccountCounts all;
    QElapsedTimer t;
    t.start();
    for (int round = 0; round < 3 && all.failure.empty(); ++round) {
      sink.stallEvery(stall.everyCycles, stall.ms);
      all.add(zidtest::StreamNumbered(sink, xruns, next, base, 1500, {}, [&] { sink.stallEvery(0, 0); }));
    }
    state.SetIterationTime(static_cast<double>(t.elapsed()) / 1000);
    if (!all.failure.empty()) state.SkipWithError(all.failure.c_str());
    Counters(state, all);
    const double share = all.sent > 0 ? static_cast<double>(all.vouched) / static_cast<double>(all.sent) : 0;
    const bool bridge = kind == NumberedSink::Kind::Bridge;
    const bool met = all.lostVouched == 0 && (!bridge || share > 0.2);
    char line[400];
    std::snprintf(line, sizeof line, "account, %-11s %-22s %s; %zu lost but vouched for: target %s (%s)",
                  NumberedSink::KindText(kind), stall.text().c_str(), all.text().c_str(), all.lostVouched,
                  met ? "met" : "MISSED",
                  bridge ? "nothing lost vouched for, more than 20 % vouched for" : "nothing lost vouched for");
    Say(line);
  }
}
BENCHMARK(OutputAccountUnderStalls)
    ->ArgNames({"kind", "stall"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

void OutputAccountLateRuns(benchmark::State& state) {
  for (auto _ : state) {
    SinkCase c;
    std::string why;
    if (!c.open(1024, NumberedSink::Kind::Reader, false, why)) {
      state.SkipWithError(why.c_str());
      break;
    }
    NumberedSink& sink = *c.sink;
    const zidtest::XrunCounter& xruns = *c.xruns;
    const uint64_t base = Midi_OSX_Module::Wire()->handed();
    uint32_t next = 0;
    uint64_t lateRuns = 0;
    zidtest::AccountCounts all;
    QElapsedTimer t, since;
    t.start();
    since.start();
    for (int round = 0; round < 3 && all.failure.empty(); ++round)
      all.add(zidtest::StreamNumbered(sink, xruns, next, base, 3000, [&] {
        if (since.elapsed() > 700) {
          sink.runLate(25 + static_cast<int>(next % 3) * 20);
          ++lateRuns;
          since.restart();
        }
      }));
    state.SetIterationTime(static_cast<double>(t.elapsed()) / 1000);
    if (!all.failure.empty()) state.SkipWithError(all.failure.c_str());
    Counters(state, all);
    state.counters["late_runs"] = static_cast<double>(lateRuns);
    const bool met = all.lostVouched == 0;
    char line[400];
    std::snprintf(line, sizeof line, "account, a reader late every 0.7 s: %s, %llu late runs; %zu lost but vouched "
                  "for: target %s (nothing lost vouched for)",
                  all.text().c_str(), static_cast<unsigned long long>(lateRuns), all.lostVouched,
                  met ? "met" : "MISSED");
    Say(line);
  }
}
BENCHMARK(OutputAccountLateRuns)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// Picks as the bank list makes them (BankWindowModel, ticked every 10 ms),
// over an instrument that stalls: one client (0) or two (1).
void PicksUnderStalls(benchmark::State& state) {
  const bool twoClients = state.range(0) != 0;
  const zidtest::Stall stall = kStalls[state.range(1)];
  constexpr int kPicks = 60;
  for (auto _ : state) {
    std::string why;
    if (!FreshJackServer(256, why)) {
      state.SkipWithError(why.c_str());
      break;
    }
    EditorClosed closed;
    std::unique_ptr<zidtest::LateInstrument> synth =
        twoClients ? std::unique_ptr<zidtest::LateInstrument>(zidtest::MakeInstrument<zidtest::LateInstrumentOnTwoClients>())
                   : zidtest::MakeInstrument<zidtest::LateInstrument>();
    zidtest::XrunCounter xruns;
    if (!synth->ok() || !xruns.ok()) {
      state.SkipWithError("the instrument's or the counter's JACK client could not be made");
      break;
    }
    zidtest::resetMidiState();
    Plv_Initial_Module::InitCat();
    Rodo_Functions_Module::reset();
    Files_Hooks::reset();
    if (!zidtest::openEditorPorts(synth->outPort(), synth->inPort()) ||
        !zidtest::pumpUntil(
            [] { return !Midi_OSX_Module::OutputPort().empty() && !Midi_OSX_Module::InputPort().empty(); }, 30000)) {
      state.SkipWithError("the editor's ports did not connect to the instrument");
      break;
    }
    RODO_Midi_Module::InstallSeams();
    WindowHooks::InstallAll();
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n) {
        auto p = std::make_shared<Rodo_Program>();
        p->Initialize();
        Rodo_Banks::Put(b, n, p);
      }
    const std::string mine = Rodo_Banks::Slot(0, 0)->getDataStr().substr(5, 143);
    std::map<std::string, int> bankOf;
    int filed = 0, wrongBank = 0, gaveUp = 0;
    const uint64_t xrunsBefore = xruns.count();
    const int stallsBefore = synth->lateCycles();
    QElapsedTimer t;
    t.start();
    synth->stallEvery(stall.everyCycles, stall.ms);
    for (int k = 0; k < kPicks; ++k) {
      synth->refresh(100 + k);
      const int bank = 1 + (k / 2) % 6, slot = k % 2 == 0 ? 0 : 1 + (k * 7) % 30;
      for (int b = 0; b < 7; ++b) bankOf[zidtest::Data143(b, slot, 100 + k)] = b;
      BankWindowModel::SelectBank(bank);
      BankWindowModel picker;
      picker.Change_BankSelection(bank, slot, false, OutputPort::Port());
      QElapsedTimer pick;
      pick.start();
      ProgramPick::Phase phase = ProgramPick::Phase::Selecting;
      zidtest::pumpUntil(
          [&] {
            if (pick.elapsed() >= 500) return true;
            phase = BankWindowModel::PickTick(OutputPort::Port());
            return phase == ProgramPick::Phase::Over;
          },
          1000);
      const std::string held = Rodo_Banks::Slot(bank, slot)->getDataStr().substr(5, 143);
      if (held == zidtest::Data143(bank, slot, 100 + k)) ++filed;
      if (phase == ProgramPick::Phase::Over && held != zidtest::Data143(bank, slot, 100 + k)) ++gaveUp;
      for (int b = 0; b < 7; ++b) {
        const std::string h = Rodo_Banks::Slot(b, slot)->getDataStr().substr(5, 143);
        const auto owner = bankOf.find(h);
        if (h != mine && (owner == bankOf.end() || owner->second != b)) ++wrongBank;
      }
    }
    synth->stallEvery(0, 0);
    state.SetIterationTime(static_cast<double>(t.elapsed()) / 1000);
    state.counters["picks"] = kPicks;
    state.counters["filed"] = filed;
    state.counters["gave_up"] = gaveUp;
    state.counters["wrong_bank"] = wrongBank;
    state.counters["stalls"] = synth->lateCycles() - stallsBefore;
    state.counters["xruns"] = static_cast<double>(xruns.count() - xrunsBefore);
    const bool met = wrongBank == 0 && (twoClients || filed > 0);
    char line[400];
    std::snprintf(line, sizeof line,
                  "picks, %-11s %-22s %d picks, %d filed their program, %d gave up, %d slots with another bank's "
                  "program, %d stalls, %llu xruns: target %s (no program in another bank%s)",
                  twoClients ? "two clients" : "a bridge", stall.text().c_str(), kPicks, filed, gaveUp, wrongBank,
                  synth->lateCycles() - stallsBefore, static_cast<unsigned long long>(xruns.count() - xrunsBefore),
                  met ? "met" : "MISSED", twoClients ? "" : ", some filed");
    Say(line);
  }
}
BENCHMARK(PicksUnderStalls)
    ->ArgNames({"two_clients", "stall"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return zidbench::RunJackBenchmarks(argc, argv); }
