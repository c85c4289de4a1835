// The bank transmit over a real JACK server in dummy mode (period 1024 at
// 48 kHz, asynchronous and without real-time scheduling, as many desktops run
// it, so that what is written near a dropped period may be lost): the real
// transmit window, the editor's own JACK output at the cable's pace, and a
// second JACK client playing the instrument, which keeps every program written
// into the bank selected. A third client stalls the server 25 ms once or five
// times a second while the transmit runs, so that the server drops periods as
// on a busy desktop; the programs written near a dropout are written again
// after the last, and a bank select near one goes out again before its
// programs. Each case is one transmit, on a server of its own:
//
//   banks:1 / banks:7    the current bank, or all seven
//   stalls_per_s:0/1/5   no stall, one a second, five a second
//   bridge:0 / bridge:1  the instrument as two clients, one reading and one
//                        answering (the editor's account then goes by the
//                        server's notices alone), or as one client with both
//                        ports, as a MIDI bridge is (the account hears that
//                        client's own cycles through the editor's input)
//
// The one-pass time is the wire bound: 128 x 154 B / 3,125 B/s = 6.31 s a
// bank. Limits: without stalls and with one a second, 1.3 x that (8.2 s, all
// banks 57.4 s) with every program on the instrument and the success text;
// with five a second, 3 x, and every program on the instrument or the
// dropped-out text said. An instrument of two clients, stalled once a second,
// may also end with the dropped-out text, within 3 x: the account goes by the
// server's notices, and on an asynchronous server each holds in doubt what is
// written until the server's client time-out has run out (printed with each
// case), past which a stall still going is told again; on a server with a
// long time-out the transmit can then only stop and say so. The servers here
// keep jackd's own time-out (500 ms), as a user's server does. Each case prints
// "target met" or "target MISSED" with its limit, and a summary at the end.
//
// Counters: seconds (Start to the final text), x_wire (seconds / the wire
// bound), first_pass_s (Start to the last program of the first pass handed
// to the port) and x_first, dropouts (the server's, told during the transmit),
// stalls, writes (program writes the editor handed to the port), rewrites
// (writes after the first pass) and rounds of them, lost (writes that never
// reached the instrument), holds_all (1: the instrument holds every program
// sent), met (1: within the target). The label is the final text.
//
// Run (it takes the JACK tests' lock, so it waits for a JACK test run of the
// same user):
//   build/bench/bench_transmit_jack
//   build/bench/bench_transmit_jack --benchmark_filter='banks:1/'   one bank only
// ZID_BENCH_VERBOSE=1 also prints each round of rewrites: when it began, its
// writes by bank, the dropouts told before it, and how far each bank select
// left from the nearest stall.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "model/banks/Rodo_Banks.h"
#include "model/core/A_____A.h"
#include "model/files/Files_Hooks.h"
#include "model/files/Plv_Initial_Module.h"
#include "model/midi/Midi_Hooks.h"
#include "model/midi/Midi_Module.h"
#include "model/midi/RODO_Midi_Module.h"
#include "model/midi/Rodo_Functions_Module.h"
#include "model/midi/Rodo_Sysex.h"
#include "model/program/Rodo_Program.h"
#include "model/transfer/Transfer_Rules.h"
#include "port/JackMidiInput.h"
#include "port/JackMidiOutput.h"
#include "port/JackServerSettings.h"
#include "port/MidiBackend.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "port/RtMidiBackend.h"
#include "support/JackBench.h"
#include "support/ForwardingBackend.h"
#include "support/JackInstrument.h"
#include "support/JackStaller.h"
#include "support/LateInstrument.h"
#include "support/MidiState.h"
#include "support/Pump.h"
#include "support/SevenBankInstrument.h"
#include "ui/app/WindowHooks.h"
#include "ui/transfer/M_TRN.h"
#include "support/TransferWindowsClosed.h"

namespace {

constexpr double kWire = MidiOutputQueue::kWireBytesPerSecond;
constexpr int kProgramBytes = 154;
// One bank's programs on the wire: the one-pass time a bank.
constexpr double kOnePassSeconds = 128 * kProgramBytes / kWire;
constexpr int kStallMs = 25;

bool Verbose() {
  static const bool on = std::getenv("ZID_BENCH_VERBOSE") != nullptr;
  return on;
}

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The editor's programs; the instrument starts with others.
std::string Mine(int b, int n) {
  return zidtest::Data143(b, n, 2);
}

bool IsBankSelect(const std::string& m) {
  return m.size() == 3 && (static_cast<unsigned char>(m[0]) & 0xF0) == 0xB0 && m[1] == 0x20;
}
bool IsProgramWrite(const std::string& m) {
  return m.size() == kProgramBytes && m[4] == 0x03;
}

// What the editor handed to its port: every bank select and program write,
// when, and the server's dropouts told by then.
struct Handed {
  enum Kind { Select, Write };
  Kind kind;
  int value;  // the bank of a select, the slot of a write
  int64_t ns;
  uint64_t dropouts;
};
std::vector<Handed> g_handed;  // GUI thread only (the output queue sends there)

// The server's dropouts as a client of the bench's own hears them (every
// client is told of each xrun).
std::unique_ptr<zidtest::XrunCounter> g_xruns;
uint64_t Xruns() {
  return g_xruns ? g_xruns->count() : 0;
}

// The platform's backend, unchanged, noting what the editor hands to it.
class NotingBackend : public zidtest::ForwardingBackend {
 public:
  using ForwardingBackend::ForwardingBackend;
  bool send(const std::string& b) override {
    if (IsBankSelect(b)) g_handed.push_back({Handed::Select, b[2], NowNs(), Xruns()});
    if (IsProgramWrite(b)) g_handed.push_back({Handed::Write, static_cast<unsigned char>(b[5]), NowNs(), Xruns()});
    return ForwardingBackend::send(b);
  }
};

// The server, the instrument, the staller and the editor's ports of one case;
// everything is closed in order when it goes, the server last.
class Rig {
 public:
  ~Rig() {
    zidtest::closeTransferWindows();
    zidbench::CloseEditorMidi();
    staller.reset();
    synth.reset();
    bridge.reset();
    g_xruns.reset();
    A_____A.reset();
  }

  // False with the reason when something could not be had.
  bool open(int stallsPerSecond, bool asBridge, std::string& why) {
    if (!zidbench::FreshJackServer(1024, why)) return false;
    zidtest::resetMidiState();
    Plv_Initial_Module::InitCat();
    Rodo_Functions_Module::reset();
    Files_Hooks::reset();
    if (asBridge) {
      bridge = zidtest::MakeInstrument<zidtest::LateInstrument>();
      if (!bridge->ok()) return fail(why, "the instrument's JACK client could not be made");
    } else {
      synth = zidtest::MakeInstrument<zidtest::SevenBankInstrument>();
      if (!synth->ok()) return fail(why, "the instrument's JACK ports could not be made");
    }
    g_xruns = std::make_unique<zidtest::XrunCounter>();
    if (!g_xruns->ok()) return fail(why, "the xrun counter's JACK client could not be opened");
    if (stallsPerSecond > 0) {
      staller = std::make_unique<zidtest::JackStaller>(stallsPerSecond, kStallMs);
      if (!staller->ok()) return fail(why, "the staller's JACK client could not be opened");
    }
    // The editor's ports by name, as a previous run saved them, through the
    // noting backend.
    Midi_Module::MIDI_IN_STRING = asBridge ? "Late Synth:midi-out" : "Synth Out:midi-out";
    Midi_Module::MIDI_OUT_STRING = asBridge ? "Late Synth:midi-in" : "Synth In:midi-in";
    Midi_Module::ReadWriteMidi("W");
    Midi_Module::reset();
    Midi_OSX_Module::SetBackendFactory([]() -> std::unique_ptr<MidiBackend> {
      auto b = RtMidiBackend::createForPlatform();
      if (!b) return nullptr;
      return std::make_unique<NotingBackend>(std::move(b));
    });
    Midi_OSX_Module::Initialize_Midi_OSX();
    if (!zidtest::pumpUntil(
            [] {
              return Midi_OSX_Module::ClientOK() && !Midi_OSX_Module::OutputPort().empty() &&
                     !Midi_OSX_Module::InputPort().empty();
            },
            60000))
      return fail(why, "the editor's JACK client did not open on the instrument's ports");
    RODO_Midi_Module::InstallSeams();
    WindowHooks::InstallAll();
    for (int b = 0; b < 7; ++b)
      for (int n = 0; n < 128; ++n) {
        auto p = std::make_shared<Rodo_Program>();
        const std::string d = Rodo_Sysex::BankProgram(0, n, Mine(b, n));
        p->setDataStr(std::string("\xF0\x04\x01\x00\x02", 5) + d.substr(6, 143) + "\xF7");
        Rodo_Banks::Put(b, n, p);
      }
    if (!arrived(60000)) return fail(why, "nothing the editor sent reached the instrument");
    return true;
  }

  // Runs the event loop until everything the editor sent so far has reached
  // the instrument: an arrival mark sent after it has (sent again every half
  // second, as a dropout can take one).
  bool arrived(int timeoutMs) {
    MidiOutputQueue* out = Midi_OSX_Module::Output();
    if (out == nullptr) return false;
    const int before = marks();
    out->Send(zidtest::kArrivalMark);
    return zidtest::pumpUntil([&] { return marks() > before; }, [&] { out->Send(zidtest::kArrivalMark); },
                              timeoutMs);
  }

  // The instrument, whichever plays it.
  int marks() const { return bridge ? bridge->marks() : synth->marks(); }
  size_t writes() const { return bridge ? static_cast<size_t>(bridge->writes()) : synth->writes(); }
  std::string program(int b, int n) const { return bridge ? bridge->program(b, n) : synth->program(b, n); }

  std::unique_ptr<zidtest::SevenBankInstrument> synth;
  std::unique_ptr<zidtest::LateInstrument> bridge;
  std::unique_ptr<zidtest::JackStaller> staller;

 private:
  static bool fail(std::string& why, const char* text) {
    why = text;
    return false;
  }
};

// A round of writes after the first pass.
struct Round {
  double startS = 0;
  size_t writes = 0;
  uint64_t dropoutsBefore = 0;
  size_t selects = 0;  // the banks it selected
  size_t perBank[7] = {};
  std::vector<Handed> selectsHanded;
};

// What the handed log says of one transmit begun at t0 (ns) of so many banks.
struct Passes {
  double firstPassS = -1;
  size_t writes = 0;
  std::vector<Handed> firstPassSelects;
  std::vector<Round> rounds;
};

// The first pass is the first 128 writes a bank; a round of rewrites starts at
// a select after it (each round's programs follow a select of their own; in
// a round the banks ascend, and rounds are a settle apart). Only selects
// followed by a write count: the one after the last bank is no round.
Passes Analyse(int64_t t0, int banks) {
  Passes p;
  const size_t firstPass = 128 * static_cast<size_t>(banks);
  constexpr int64_t kSettleGapNs = 110'000'000;
  int lastBank = -1;
  int selected = -1;
  int64_t lastNs = t0;
  bool newRound = false;
  Round next;
  for (const Handed& h : g_handed) {
    if (h.ns < t0) continue;
    const double s = (h.ns - t0) / 1e9;
    if (h.kind == Handed::Write) {
      ++p.writes;
      if (p.writes == firstPass) p.firstPassS = s;
      if (p.writes > firstPass) {
        if (newRound || p.rounds.empty()) {
          p.rounds.push_back(next);
          newRound = false;
        }
        ++p.rounds.back().writes;
        if (selected >= 0 && selected < 7) ++p.rounds.back().perBank[selected];
      }
    } else {
      selected = h.value;
      if (p.writes >= firstPass) {
        if (p.rounds.empty() || h.value <= lastBank || h.ns - lastNs > kSettleGapNs) {
          newRound = true;
          next = Round{s, 0, h.dropouts, 0, {}, {}};
        }
        Round& r = newRound ? next : p.rounds.back();
        ++r.selects;
        r.selectsHanded.push_back(h);
        lastBank = h.value;
      } else {
        p.firstPassSelects.push_back(h);
      }
    }
    lastNs = h.ns;
  }
  return p;
}

// One transmit: banks 1 (bank F) or 7, stallsPerSecond 0, 1 or 5.
void TransmitOverJack(benchmark::State& state) {
  const int banks = static_cast<int>(state.range(0));
  const int stallsPerSecond = static_cast<int>(state.range(1));
  const bool asBridge = state.range(2) != 0;
  const double wireS = banks * kOnePassSeconds;
  // An instrument of two clients, stalled, may stop with the dropped-out text
  // once the transmit gives up, within three times its first pass.
  const bool mayDropOut = stallsPerSecond >= 5 || (stallsPerSecond > 0 && !asBridge);
  const double limitX = mayDropOut ? 3.0 : 1.3;
  const std::string sentText = banks == 7 ? Transfer_Rules::kBanksSent : Transfer_Rules::kBankSent;
  const std::string droppedText = Transfer_Rules::TransmitDroppedOut(banks == 7 ? 7 : 1);
  const std::string name =
      "banks:" + std::to_string(banks) + " stalls:" + std::to_string(stallsPerSecond) + "/s" +
      (asBridge ? " bridge" : " 2 clients");
  for (auto _ : state) {
    Rig rig;
    std::string why;
    if (!rig.open(stallsPerSecond, asBridge, why)) {
      state.SkipWithError(why.c_str());
      break;
    }
    const int first = banks == 7 ? 0 : 5;
    Rodo_Banks::SetCurrentBank(5);
    Rodo_Functions_Module::TRANSMITBANK(banks == 7 ? 99 : 0);
    QApplication::processEvents();
    QPointer<M_TRN> w = M_TRN::current();
    if (w == nullptr) {
      state.SkipWithError("no transmit window");
      break;
    }
    const uint64_t dropoutsBefore = Xruns();
    const uint64_t handedBefore = Midi_OSX_Module::Wire() ? Midi_OSX_Module::Wire()->handed() : 0;
    const size_t receivedBefore = rig.writes();
    g_handed.clear();
    if (rig.staller) rig.staller->arm();
    const int64_t t0 = NowNs();
    QTest::mouseClick(w->StartCom, Qt::LeftButton);
    // Start and Stop both end with the button enabled again and the final text.
    const bool ended = zidtest::pumpUntil([&] { return w && w->StartCom->isEnabled(); }, banks * 30000 + 60000);
    const double seconds = (NowNs() - t0) / 1e9;
    if (rig.staller) rig.staller->disarm();
    const std::string text = w ? w->Stat->text().toStdString() : std::string();
    const uint64_t dropouts = Xruns() - dropoutsBefore;
    const uint64_t stalls = rig.staller ? rig.staller->stalls() : 0;
    const uint64_t handed = (Midi_OSX_Module::Wire() ? Midi_OSX_Module::Wire()->handed() : 0) - handedBefore;
    const Passes passes = Analyse(t0, banks);
    // What left has crossed the server before the instrument is read.
    const bool settled = rig.arrived(30000);
    bool holdsAll = settled;
    for (int b = first; b < first + banks && holdsAll; ++b)
      for (int n = 0; n < 128 && holdsAll; ++n) holdsAll = rig.program(b, n) == Mine(b, n);
    const size_t received = rig.writes() - receivedBefore;
    const size_t lost = passes.writes > received ? passes.writes - received : 0;
    const size_t firstPassWrites = 128 * static_cast<size_t>(banks);
    const size_t rewrites = passes.writes > firstPassWrites ? passes.writes - firstPassWrites : 0;

    state.SetIterationTime(seconds);
    if (!ended) state.SkipWithError("the transmit did not end");
    state.SetLabel(text);
    state.counters["seconds"] = seconds;
    state.counters["x_wire"] = seconds / wireS;
    state.counters["first_pass_s"] = passes.firstPassS;
    state.counters["x_first"] = passes.firstPassS > 0 ? seconds / passes.firstPassS : 0;
    state.counters["dropouts"] = static_cast<double>(dropouts);
    state.counters["stalls"] = static_cast<double>(stalls);
    state.counters["writes"] = static_cast<double>(passes.writes);
    state.counters["handed"] = static_cast<double>(handed);
    state.counters["rewrites"] = static_cast<double>(rewrites);
    state.counters["rounds"] = static_cast<double>(passes.rounds.size());
    state.counters["lost"] = static_cast<double>(lost);
    state.counters["holds_all"] = holdsAll ? 1 : 0;
    const int64_t timeoutMs = JackServerSettingsNow().timeoutMs;
    state.counters["timeout_ms"] = static_cast<double>(timeoutMs);

    const bool inTime = ended && seconds <= limitX * wireS;
    const bool whole = mayDropOut ? holdsAll || text == droppedText : holdsAll && text == sentText;
    const bool met = inTime && whole;
    state.counters["met"] = met ? 1 : 0;

    char line[768];
    std::snprintf(line, sizeof line,
                  "%-28s %6.2f s = %4.2f x one pass (%.2f s; first pass %.2f s), %llu dropouts, %llu stalls, "
                  "%zu writes (%zu again in %zu rounds, %zu lost), %s, \"%s\", server time-out %lld ms: target %s "
                  "(%.1f x = %.1f s, %s)",
                  name.c_str(), seconds, seconds / wireS, wireS, passes.firstPassS,
                  static_cast<unsigned long long>(dropouts), static_cast<unsigned long long>(stalls), passes.writes,
                  rewrites, passes.rounds.size(), lost,
                  holdsAll ? "every program on the instrument" : "programs MISSING on the instrument", text.c_str(),
                  static_cast<long long>(timeoutMs), met ? "met" : "MISSED", limitX, limitX * wireS,
                  mayDropOut ? "every program on the instrument or the dropped-out text said"
                             : "every program on the instrument");
    zidbench::Say(line);
    if (Verbose()) {
      // Each bank select, and how far (ms) from the nearest stall it was handed
      // to the port: a select in the cycles a dropout puts in doubt goes out
      // again before its programs.
      const std::vector<int64_t> stallsAt = rig.staller ? rig.staller->stallTimesNs() : std::vector<int64_t>();
      auto nearStalls = [&](const std::vector<Handed>& selects) {
        std::string out;
        for (const Handed& h : selects) {
          out += " " + std::string(1, static_cast<char>('A' + h.value));
          if (stallsAt.empty()) continue;
          int64_t best = stallsAt.front() - h.ns;
          for (int64_t at : stallsAt)
            if (std::llabs(h.ns - at) < std::llabs(best)) best = h.ns - at;
          out += (best >= 0 ? "+" : "") + std::to_string(best / 1000000);
        }
        return out;
      };
      std::printf("    first pass: bank selects (ms from the nearest stall):%s\n",
                  nearStalls(passes.firstPassSelects).c_str());
      for (size_t i = 0; i < passes.rounds.size(); ++i) {
        const Round& r = passes.rounds[i];
        std::string banksOf;
        for (int b = 0; b < 7; ++b)
          if (r.perBank[b] > 0) banksOf += " " + std::string(1, static_cast<char>('A' + b)) + ":" + std::to_string(r.perBank[b]);
        std::printf("    round %zu at %.2f s: %zu writes after %zu bank selects (%s ), %llu dropouts told before it\n",
                    i + 1, r.startS, r.writes, r.selects, banksOf.c_str(),
                    static_cast<unsigned long long>(r.dropoutsBefore));
        std::printf("      bank selects (ms from the nearest stall):%s\n", nearStalls(r.selectsHanded).c_str());
      }
    }
    std::fflush(stdout);
  }
}
BENCHMARK(TransmitOverJack)
    ->ArgNames({"banks", "stalls_per_s", "bridge"})
    ->ArgsProduct({{1, 7}, {0, 1, 5}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return zidbench::RunJackBenchmarks(argc, argv); }
