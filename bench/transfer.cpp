// The bank transfers at the speed of a MIDI cable: the real receive and
// transmit windows, the real paced output queue and timers, against a fake
// instrument that answers a program request once its answer would have
// crossed the cable. Each run is one whole transfer; the counters give its
// time and the limit it must stay under (5 % over the cable and pause bound):
//   receive of 128 at v = 4: 1.05 x (128 x 161 B / 3,125 B/s + 127 x 41 ms) = 12.4 s
//   receive of 128 at v = 4 with one answer lost: the lossless receive (run
//                            just before) + the grace (3 s) + one request and
//                            its answer (161 B / 3,125 B/s)
//   transmit of 128 at v:    1.05 x max(129 x (10v + 1) ms, 128 x 154 B / 3,125 B/s)
//                            (6.6 s at v = 1, wire-bound; 13.7 s at v = 10)
//   a receive whose instrument stops answering at program 41 stops with its
//   message three graces after the last answer, and within 1.5 s more

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <algorithm>
#include <deque>
#include <memory>
#include <random>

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
#include "port/FakeMidiBackend.h"
#include "port/MidiOutputQueue.h"
#include "port/Midi_OSX_Module.h"
#include "support/MidiState.h"
#include "ui/app/WindowHooks.h"
#include "ui/resources/ResourcePath.h"
#include "ui/transfer/M_REC.h"
#include "ui/transfer/M_TRN.h"
#include "support/TransferWindowsClosed.h"
#include "support/BenchMain.h"

namespace {

constexpr double kWire = MidiOutputQueue::kWireBytesPerSecond;

std::string Data143(int b, int n) {
  std::mt19937 rng(static_cast<unsigned>(b * 1000 + n));
  std::string d(143, '\0');
  for (char& c : d) c = static_cast<char>(rng() & 0x7F);
  return d;
}

// The instrument at the end of the cable: it sees what left the queue and
// answers each program request when its 154-byte answer has crossed the cable.
struct FakeInstrument {
  FakeMidiBackend* port = nullptr;
  size_t seen = 0;
  int64_t bank = 0;
  struct Due {
    qint64 atNs;
    std::string msg;
  };
  std::deque<Due> answers;
  QElapsedTimer clock;
  int64_t loseOnce = -1;  // the first answer to this program is lost on the cable
  int64_t silentFrom = 128;  // no answer to this program or a later one

  void pump() {
    const qint64 now = clock.nsecsElapsed();
    const std::vector<std::string> sent = port->sent();
    for (; seen < sent.size(); ++seen) {
      const std::string& m = sent[seen];
      if (m.size() == 3 && (static_cast<unsigned char>(m[0]) & 0xF0) == 0xB0 && m[1] == 0x20) bank = m[2];
      if (m.size() == 7 && m[4] == 0x06) {
        const int n = static_cast<unsigned char>(m[5]);
        std::string a = Rodo_Sysex::BankProgram(A_____A.Dev_ID, n, Data143(static_cast<int>(bank), n));
        if (n == loseOnce) {
          loseOnce = -1;
          continue;
        }
        if (n >= silentFrom) continue;
        answers.push_back({now + static_cast<qint64>(a.size() / kWire * 1e9), std::move(a)});
      }
    }
    while (!answers.empty() && answers.front().atNs <= now) {
      port->inject(MidiBackend::InstrumentIn, answers.front().msg);
      answers.pop_front();
    }
  }
};

FakeInstrument g_synth;

void openFake() {
  Midi_OSX_Module::KillMidi_OSX();
  zidtest::resetMidiState();
  Plv_Initial_Module::InitCat();
  Rodo_Functions_Module::reset();
  Files_Hooks::reset();
  Midi_OSX_Module::SetBackendFactory([] {
    auto f = std::make_unique<FakeMidiBackend>();
    f->destinationNames = {"Synth:in"};
    f->sourceNames = {"Synth:out"};
    g_synth = FakeInstrument{};
    g_synth.port = f.get();
    return f;
  });
  Midi_Module::MIDI_OUT_STRING = "Synth:in";
  Midi_Module::MIDI_IN_STRING = "Synth:out";
  Midi_Module::ReadWriteMidi("W");
  Midi_OSX_Module::Initialize_Midi_OSX();
  Midi_OSX_Module::SetPace(kWire);
  RODO_Midi_Module::InstallSeams();
  WindowHooks::InstallAll();
  for (int b = 0; b < 7; ++b)
    for (int n = 0; n < 128; ++n) {
      auto p = std::make_shared<Rodo_Program>();
      p->setDataStr(std::string("\xF0\x04\x01\x00\x02", 5) + Data143(b + 10, n) + "\xF7");
      Rodo_Banks::Put(b, n, p);
    }
}

// Runs the editor's own event loop (which sleeps until its next timer, as the
// application does) while the instrument looks at the cable every millisecond.
template <typename F>
bool runUntil(F done, int timeoutMs) {
  QEventLoop loop;
  QTimer cable;
  cable.setTimerType(Qt::PreciseTimer);
  cable.setInterval(1);
  QObject::connect(&cable, &QTimer::timeout, &loop, [&] {
    g_synth.pump();
    if (done()) loop.quit();
  });
  QTimer::singleShot(timeoutMs, &loop, [&] { loop.quit(); });
  cable.start();
  loop.exec();
  return done();
}

// One receive of bank C at pause setting v, the first answer to program
// lose (if any) lost on the cable: its time in seconds, or a negative number
// when it did not complete with every program.
double ReceiveBankC(int v, int64_t lose) {
  openFake();
  Rodo_Banks::SetCurrentBank(2);
  A_____A.TimeIntRP = v;
  Rodo_Functions_Module::RECEIVEALLFUN(0);
  QApplication::processEvents();
  M_REC* w = M_REC::current();
  if (w == nullptr) return -1;
  w->HScroll1->setValue(v);
  g_synth.loseOnce = lose;
  g_synth.clock.start();
  QElapsedTimer t;
  t.start();
  w->StartCom->click();
  const bool done = runUntil([] { return M_REC::current() == nullptr; }, 60000);
  const double seconds = t.nsecsElapsed() / 1e9;
  bool whole = true;
  for (int n = 0; n < 128; ++n)
    whole = whole && Rodo_Banks::Slot(2, n)->getDataStr().substr(5, 143) == Data143(2, n);
  zidtest::closeTransferWindows();
  return done && whole ? seconds : -1;
}

void ReceiveBankAtCableSpeed(benchmark::State& state) {
  const int v = static_cast<int>(state.range(0));
  const double limit = 1.05 * (128 * 161 / kWire + 127 * (10 * v + 1) / 1000.0);
  for (auto _ : state) {
    const double seconds = ReceiveBankC(v, -1);
    state.SetIterationTime(std::max(seconds, 0.0));
    if (seconds < 0) state.SkipWithError("the receive did not complete");
    state.counters["seconds"] = seconds;
    state.counters["limit_s"] = limit;
    state.counters["within"] = seconds >= 0 && seconds <= limit ? 1 : 0;
  }
}
BENCHMARK(ReceiveBankAtCableSpeed)->Arg(4)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same receive with the answer to program 64 lost once: it costs no more
// than the grace and one more request with its answer.
void ReceiveBankWithOneLostAnswer(benchmark::State& state) {
  const int v = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const double lossless = ReceiveBankC(v, -1);
    const double seconds = ReceiveBankC(v, 64);
    const double limit = lossless + Transfer_Rules::kReceiveAnswerGraceMs / 1000.0 + 161 / kWire;
    state.SetIterationTime(std::max(seconds, 0.0));
    if (lossless < 0 || seconds < 0) state.SkipWithError("the receive did not complete");
    state.counters["seconds"] = seconds;
    state.counters["lossless_s"] = lossless;
    state.counters["limit_s"] = limit;
    state.counters["within"] = lossless >= 0 && seconds >= 0 && seconds <= limit ? 1 : 0;
  }
}
BENCHMARK(ReceiveBankWithOneLostAnswer)->Arg(4)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void ReceiveStopsAfterThreeUnansweredRequests(benchmark::State& state) {
  const double grace = Transfer_Rules::kReceiveAnswerGraceMs / 1000.0;
  const double limit = 3 * grace + 1.5;
  for (auto _ : state) {
    openFake();
    Rodo_Banks::SetCurrentBank(2);
    A_____A.TimeIntRP = 0;
    Rodo_Functions_Module::RECEIVEALLFUN(0);
    QApplication::processEvents();
    M_REC* w = M_REC::current();
    if (w == nullptr) {
      state.SkipWithError("no receive window");
      break;
    }
    w->HScroll1->setValue(0);
    g_synth.silentFrom = 40;
    g_synth.clock.start();
    w->StartCom->click();
    QElapsedTimer t;
    const bool done = runUntil(
        [&] {
          if (!t.isValid() && w->PBar->value() == 40) t.start();
          return !A_____A.Receive_ON;
        },
        60000);
    const double seconds = t.isValid() ? t.nsecsElapsed() / 1e9 : -1;
    const bool said = w->Stat->text() == "No answer from Duvedid - receive stopped at User Bank C Preset: 041";
    state.SetIterationTime(std::max(seconds, 0.0));
    if (!done || !said) state.SkipWithError("the receive did not stop with its message");
    state.counters["seconds"] = seconds;
    state.counters["at_least_s"] = 3 * grace;
    state.counters["limit_s"] = limit;
    state.counters["within"] = seconds >= 3 * grace && seconds <= limit ? 1 : 0;
    zidtest::closeTransferWindows();
  }
}
BENCHMARK(ReceiveStopsAfterThreeUnansweredRequests)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void TransmitBankAtCableSpeed(benchmark::State& state) {
  const int v = static_cast<int>(state.range(0));
  const double limit = 1.05 * std::max(129 * (10 * v + 1) / 1000.0, 128 * 154 / kWire);
  for (auto _ : state) {
    openFake();
    Rodo_Banks::SetCurrentBank(3);
    A_____A.TimeIntTP = v;
    Rodo_Functions_Module::TRANSMITBANK(0);
    QApplication::processEvents();
    M_TRN* w = M_TRN::current();
    if (w == nullptr) {
      state.SkipWithError("no transmit window");
      break;
    }
    // Moved away and back, so the tick follows the slider.
    w->HScroll1->setValue(v == 1 ? 2 : 1);
    w->HScroll1->setValue(v);
    QElapsedTimer t;
    t.start();
    w->StartCom->click();
    const bool done = runUntil([w] { return w->Stat->text() == "Bank Sent!"; }, 60000);
    const double seconds = t.nsecsElapsed() / 1e9;
    state.SetIterationTime(seconds);
    size_t writes = 0;
    for (const std::string& m : g_synth.port->sent())
      if (m.size() == 154) ++writes;
    if (!done || writes != 128) state.SkipWithError("the transmit did not complete");
    state.counters["seconds"] = seconds;
    state.counters["limit_s"] = limit;
    state.counters["within"] = seconds <= limit ? 1 : 0;
    w->close();
  }
  zidtest::closeTransferWindows();
}
BENCHMARK(TransmitBankAtCableSpeed)->Arg(1)->Arg(10)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return zidbench::RunWindowBenchmarks(
      argc, argv, [] { ResourcePath::setFolder(QStringLiteral(ZID_RESOURCES_DIR)); },
      [] {
        WindowHooks::UninstallAll();
        Midi_OSX_Module::KillMidi_OSX();
        Midi_OSX_Module::SetBackendFactory(nullptr);
      });
}
